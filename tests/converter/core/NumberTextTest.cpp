#include "tests/converter/core/Support.h"

#include <cfloat>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <filesystem>
#include <cmath>
#include <limits>

namespace {

struct FormatCase {
    double value;
    const char *text;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// FormatCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const FormatCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }

class FormatFloatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatFloatTest, GeneralFormatWithFifteenDigits)
{
    // The separator is passed in, so these cases need no guard.
    EXPECT_EQ(numtext::FormatFloat(GetParam().value, u'.'), QString::fromLatin1(GetParam().text));
}

// Rounding to fifteen digits comes before the choice of notation: 999999999999999.9 becomes 1E15
// and then counts as too large for fixed notation, which runs from 0.0001 to below 1E15. Trailing
// zeros are dropped, so 0.1 + 0.2, a little over 0.3, gives 0.3. The exponent has no plus sign and
// no padding, and a negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(Examples, FormatFloatTest, testing::Values(
    FormatCase{1.0 / 3, "0.333333333333333"},
    FormatCase{2.0 / 3, "0.666666666666667"},
    FormatCase{1000.0 / 7, "142.857142857143"},
    FormatCase{1234.5, "1234.5"},
    FormatCase{-1234.5, "-1234.5"},
    FormatCase{123456789012345.0, "123456789012345"},
    FormatCase{999999999999999.9, "1E15"},
    FormatCase{1e15, "1E15"},
    FormatCase{1e16, "1E16"},
    FormatCase{123456789012345678.0, "1.23456789012346E17"},
    FormatCase{0.0001, "0.0001"},
    FormatCase{0.00001, "1E-5"},
    FormatCase{-1.5e-7, "-1.5E-7"},
    FormatCase{0.1 + 0.2, "0.3"},
    FormatCase{DBL_MAX, "1.79769313486232E308"},
    FormatCase{0.0, "0"},
    FormatCase{-0.0, "0"},
    FormatCase{1000.0, "1000"},
    FormatCase{100000000000000.0, "100000000000000"},
    FormatCase{1e100, "1E100"}));

// Digits are rounded twice, to 18 and then to 15. The double nearest 2.421072493769445 lies about
// 1.4e-19 below it; the first rounding lifts it to the exact half and the second goes up to ...45,
// where a single rounding would give ...44.
INSTANTIATE_TEST_SUITE_P(Rounding, FormatFloatTest, testing::Values(
    // the carry runs through every digit
    FormatCase{0.9999999999999996, "1"},
    // a carry that crosses 1E14 pads with zeros; one below 0.0001 reaches fixed notation
    FormatCase{99999999999999.99, "100000000000000"},
    FormatCase{9.999999999999999e-5, "0.0001"},
    // below 5 at the 16th digit only after rounding to 18 digits first
    FormatCase{2.421072493769445, "2.42107249376945"},
    FormatCase{7.123857119660995, "7.123857119661"}));

// Fifteen digits are written even where a subnormal holds far fewer bits. DBL_MIN shows fourteen
// because its fifteenth is a zero and is dropped.
INSTANTIATE_TEST_SUITE_P(Subnormals, FormatFloatTest, testing::Values(
    FormatCase{std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    FormatCase{DBL_MIN, "2.2250738585072E-308"},
    FormatCase{-DBL_MIN / 4, "-5.562684646268E-309"}));

TEST(FormatFloat, WritesTheSeparatorGiven)
{
    EXPECT_EQ(numtext::FormatFloat(0.5, u','), QStringLiteral("0,5"));
    EXPECT_EQ(numtext::FormatFloat(-1.5e-7, u','), QStringLiteral("-1,5E-7"));
    // With a single digit there is no fraction, so no separator appears.
    EXPECT_EQ(numtext::FormatFloat(1e-5, u','), QStringLiteral("1E-5"));
    SeparatorGuard comma(u',');
    EXPECT_EQ(numtext::FormatFloat(1234.5), QStringLiteral("1234,5"));
}

// The program runs under the user's C locale, whose decimal point may be several bytes
// long (U+066B in ps_AF); it must not reach the digits of number text.
TEST(FormatFloat, IgnoresTheProcessLocale)
{
    const std::string dir = ::testing::TempDir() + "mensoray-locales";
    std::filesystem::create_directories(dir);
    if (std::system(("localedef -i ps_AF -f UTF-8 " + dir + "/ps_AF.UTF-8 >/dev/null 2>&1").c_str()) != 0)
        GTEST_SKIP() << "localedef cannot build ps_AF.UTF-8";
    // The old value is copied because setenv may invalidate the pointer. Afterwards the pointer
    // only tells an unset variable from an empty one.
    const char *oldPath = std::getenv("LOCPATH");
    const std::string previousPath = oldPath ? oldPath : "";
    // The C library looks in LOCPATH when setlocale runs, so this must come first.
    setenv("LOCPATH", dir.c_str(), 1);
    // A later setlocale call may overwrite the returned string, hence the copy.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const bool set = std::setlocale(LC_NUMERIC, "ps_AF.UTF-8") != nullptr;
    // Results are only collected while the foreign locale is set. A fatal check or a skip here
    // would return early and leave the locale and LOCPATH changed for later tests.
    const QString third = numtext::FormatFloat(1.0 / 3, u'.'), tiny = numtext::FormatFloat(-1.5e-7, u'.'),
                  big = numtext::FormatFloat(DBL_MAX, u'.');
    const auto back = numtext::ReadNumber(QStringLiteral("2.5"), u'.');
    std::setlocale(LC_NUMERIC, before.c_str());
    oldPath ? setenv("LOCPATH", previousPath.c_str(), 1) : unsetenv("LOCPATH");
    if (!set)
        GTEST_SKIP() << "ps_AF.UTF-8 is not available";
    EXPECT_EQ(third, QStringLiteral("0.333333333333333"));
    EXPECT_EQ(tiny, QStringLiteral("-1.5E-7"));
    EXPECT_EQ(big, QStringLiteral("1.79769313486232E308"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, 2.5L);
}

TEST(DecimalSeparator, FollowsTheSystemLocaleAndCanBeSet)
{
    numtext::LoadSystemDecimalSeparator();
    const QString point = QLocale::system().decimalPoint();
    // The system's separator is a string: its first character counts, or a full stop if it is
    // empty.
    EXPECT_EQ(numtext::DecimalSeparator(), point.isEmpty() ? QChar(u'.') : point.at(0));
    SeparatorGuard comma(u',');
    EXPECT_EQ(numtext::DecimalSeparator(), QChar(u','));
}

// ---- reading ----

struct ReadCase {
    const char *text;
    QChar separator;
    // Empty means that the text must be refused, which is not the same as reading 0.
    std::optional<long double> value;
};

void PrintTo(const ReadCase &c, std::ostream *os) { *os << '"' << c.text << "\" sep " << char(c.separator.unicode()); }

class ReadNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsWithAnExtendedSignificand)
{
    const auto value = numtext::ReadNumber(QString::fromUtf8(GetParam().text), GetParam().separator);
    // Fatal, because the expected value is dereferenced below whenever a number was read.
    ASSERT_EQ(value.has_value(), GetParam().value.has_value());
    if (value) {
        // Compared as long double: where that type is wider than double, reading 0.1 by way of a
        // double would miss 0.1L.
        EXPECT_EQ(*value, *GetParam().value);
        EXPECT_EQ(std::signbit(*value), std::signbit(*GetParam().value));
    }
}

const std::nullopt_t None = std::nullopt;

// A lone separator counts as zero, with or without a sign. An exponent mark without digits is
// accepted and ignored, so 1E- is 1. Leading zeros in an exponent don't bring it nearer its limit.
INSTANTIATE_TEST_SUITE_P(Numbers, ReadNumberTest, testing::Values(
    ReadCase{"1", u'.', 1.0L},
    ReadCase{"  2  ", u'.', 2.0L},
    ReadCase{"+.5", u'.', 0.5L},
    ReadCase{"-.5", u'.', -0.5L},
    ReadCase{"5.", u'.', 5.0L},
    ReadCase{".", u'.', 0.0L},
    ReadCase{"+.", u'.', 0.0L},
    ReadCase{"-0", u'.', -0.0L},
    ReadCase{"1e3", u'.', 1000.0L},
    ReadCase{"1E+3", u'.', 1000.0L},
    ReadCase{"-1.5E-7", u'.', -1.5e-7L},
    ReadCase{"0.1", u'.', 0.1L},
    ReadCase{"1e", u'.', 1.0L},
    ReadCase{"1E-", u'.', 1.0L},
    ReadCase{".e7", u'.', 0.0L},
    ReadCase{"1e0000000000003", u'.', 1000.0L},
    ReadCase{"2,5", u',', 2.5L},
    ReadCase{",", u',', 0.0L}));

// Exponent digits are taken until the exponent reaches 500. In 1e4931 it stands at 493 before the
// last digit, so that digit is still taken; in 1e5000 it is already 500 and the last zero is left
// over, which spoils even 0e5000. Range is judged on the whole number: 0.00001e4937 is 1e4932 and
// fits, though 1e4937 would not.
INSTANTIATE_TEST_SUITE_P(Exponents, ReadNumberTest, testing::Values(
    ReadCase{"1e499", u'.', 1e499L},
    ReadCase{"1e500", u'.', 1e500L},
    ReadCase{"1e-500", u'.', 1e-500L},
    ReadCase{"1e4931", u'.', 1e4931L},
    ReadCase{"1e5000", u'.', None},      // a digit left over once the exponent reached 500
    ReadCase{"0e5000", u'.', None},
    ReadCase{"1e-5000", u'.', None},
    ReadCase{"1e4999", u'.', None},      // beyond the extended range
    ReadCase{"0.00001e4937", u'.', 1e4932L},
    ReadCase{"1e-4999", u'.', 0.0L},     // too small: 0
    ReadCase{"-1e-4999", u'.', -0.0L}));

// Only spaces are trimmed, so a tab spoils the number. The other separator is refused, not
// skipped. strtold by itself would take 0x10 as hexadecimal, and the full-width digit shows that
// only ASCII digits count.
INSTANTIATE_TEST_SUITE_P(NoNumber, ReadNumberTest, testing::Values(
    ReadCase{"", u'.', None},
    ReadCase{"   ", u'.', None},
    ReadCase{"abc", u'.', None},
    ReadCase{"2,5", u'.', None},
    ReadCase{"2.5", u',', None},
    ReadCase{"1 000", u'.', None},
    ReadCase{"1.5.2", u'.', None},
    ReadCase{"\t1", u'.', None},
    ReadCase{"1\t", u'.', None},
    ReadCase{"+-1", u'.', None},
    ReadCase{"+", u'.', None},
    ReadCase{"e5", u'.', None},
    ReadCase{"1e5x", u'.', None},
    ReadCase{"0x10", u'.', None},
    ReadCase{"１", u'.', None},
    ReadCase{"1.0e1.5", u'.', None}));

TEST(ReadNumber, SubnormalExtendedValuesStay)
{
    const auto value = numtext::ReadNumber(QStringLiteral("1e-4940"), u'.');
    ASSERT_TRUE(value);
    EXPECT_GT(*value, 0.0L);
    EXPECT_LT(*value, std::numeric_limits<long double>::min());
}

// Short numbers take a shortcut past strtold; it must give the very value strtold gives.
TEST(ReadNumber, AgreesWithStrtoldOnEveryShape)
{
    // Made once and passed to strtold_l, so the expected values don't follow the process locale.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    std::uint64_t seed = 20240611;
    const auto next = [&seed](std::uint32_t bound) {
        // The unsigned product wraps by design. The low bits of such a generator repeat quickly,
        // so the result is taken from the top 31; bound must not be zero.
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        return std::uint32_t(seed >> 33) % bound;
    };
    const auto digits = [&](std::uint32_t most) {
        std::string text;
        const std::uint32_t count = next(most + 1);
        // At least one first digit in four is a zero, so leading zeros come up often.
        for (std::uint32_t k = 0; k < count; ++k)
            text += char('0' + (k == 0 && next(4) == 0 ? 0 : next(10)));
        return text;
    };
    for (int round = 0; round < 200000; ++round) {
        std::string text = next(3) == 0 ? "-" : next(2) ? "" : "+";
        // Up to 24 digits in all, more than the 19 or so that a 64-bit significand holds, so both
        // short and long numbers occur.
        std::string whole = digits(12), fraction = digits(12);
        // strtold makes no conversion of a text without digits, while ReadNumber accepts a lone
        // point, so such texts are kept out.
        if (whole.empty() && fraction.empty())
            whole = "0";
        text += whole;
        if (!fraction.empty() || next(2))
            text += "." + fraction;
        if (next(3) != 0) {
            text += next(2) ? 'e' : 'E';
            text += next(2) ? "-" : next(2) ? "+" : "";
            // Exponents stay below 400, short of the limit of 500, so each text must be read.
            text += std::to_string(next(next(4) == 0 ? 400 : 40));
        }
        const long double expected = strtold_l(text.c_str(), nullptr, c);
        const auto read = numtext::ReadNumber(QString::fromLatin1(text.c_str()), u'.');
        ASSERT_TRUE(read) << text;
        ASSERT_EQ(*read, expected) << text;
        ASSERT_EQ(std::signbit(*read), std::signbit(expected)) << text;
    }
}

TEST(ReadNumber, UsesTheSeparatorInForce)
{
    SeparatorGuard comma(u',');
    EXPECT_EQ(numtext::ReadNumber(QStringLiteral("2,5")), 2.5L);
    EXPECT_FALSE(numtext::ReadNumber(QStringLiteral("2.5")));
}

TEST(ReadStoredNumber, TakesFullStopAndCommaUnderEitherLocale)
{
    for (QChar separator : {QChar(u'.'), QChar(u',')}) {
        SeparatorGuard guard(separator);
        EXPECT_EQ(numtext::ReadStoredNumber(QStringLiteral("0.5")), 0.5L);
        EXPECT_EQ(numtext::ReadStoredNumber(QStringLiteral("0,5")), 0.5L);
        // One mark is allowed, as the decimal separator; thousands marks are refused, whether they
        // differ from it or not.
        EXPECT_FALSE(numtext::ReadStoredNumber(QStringLiteral("1.000,5")));
        EXPECT_FALSE(numtext::ReadStoredNumber(QStringLiteral("1,000,5")));
    }
}

TEST(ToDouble, OverflowsOnlyWhenTheValueRoundsBeyondTheLargestDouble)
{
    // The largest doubles are 2^971 apart, so half a step is 2^970. DBL_MAX plus that lies midway
    // to 2^1024, and the tie rounds away from DBL_MAX, so the limit itself overflows while the
    // long double just below it does not.
    const long double halfUlp = std::ldexp(1.0L, 970);
    const long double limit = static_cast<long double>(DBL_MAX) + halfUlp;
    EXPECT_EQ(numtext::ToDouble(static_cast<long double>(DBL_MAX)), DBL_MAX);
    EXPECT_EQ(numtext::ToDouble(std::nextafter(limit, 0.0L)), DBL_MAX);
    EXPECT_EQ(numtext::ToDouble(-std::nextafter(limit, 0.0L)), -DBL_MAX);
    ExpectError<EOverflow>([&] { numtext::ToDouble(limit); }, QStringLiteral("Floating point overflow"));
    ExpectError<EOverflow>([] { numtext::ToDouble(-1e309L); }, QStringLiteral("Floating point overflow"));
    EXPECT_EQ(numtext::ToDouble(1e-400L), 0.0);
    // 4e-324 is more than half of the smallest subnormal, about 4.94e-324, so it rounds up to it
    // and not to 0.
    EXPECT_EQ(numtext::ToDouble(4e-324L), std::numeric_limits<double>::denorm_min());
}

TEST(NumberText, FactorsSurviveWritingAndReading)
{
    for (double value : {1000.0, 0.001, 1.0 / 3, 1e-5, 1e15, -2.5, 1.7976931348623e308, 5e-324}) {
        for (QChar separator : {QChar(u'.'), QChar(u',')}) {
            const QString text = numtext::FormatFloat(value, separator);
            const auto back = numtext::ReadNumber(text, separator);
            ASSERT_TRUE(back) << text.toStdString();
            const double held = numtext::ToDouble(*back);
            // Fifteen digits may not restore every bit, hence the margin. For 5e-324 the margin
            // underflows to 0, so that value must come back exactly.
            EXPECT_NEAR(held, value, std::fabs(value) * 1e-14) << text.toStdString();
            // Writing the value again must give the same text, so repeated saving and loading
            // doesn't make a factor drift.
            EXPECT_EQ(numtext::FormatFloat(held, separator), text);
        }
    }
    // rounded to 15 digits, the largest double's text lies beyond the largest double
    const auto largest = numtext::ReadNumber(numtext::FormatFloat(DBL_MAX, u'.'), u'.');
    ASSERT_TRUE(largest);
    EXPECT_THROW(numtext::ToDouble(*largest), EOverflow);
}

} // namespace
