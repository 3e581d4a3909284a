// Reading a box and showing a number.
#include "forms/Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>
#include <string>

using forms::Str;
using forms::Val;

namespace {

// text is UTF-8, so full-width digits can stand among the cases.
struct ReadCase {
    const char *text;
    double value;
};

// Leading blanks and tabs are skipped, then the longest start that forms a number counts and the
// rest is ignored: "1.2.3" gives 1.2. A comma ends the number, and without digits the result is 0.
// An exponent counts only when digits follow it, so "1e+" is 1.
TEST(Val, ReadsTheLeadingNumber)
{
    const double inf = std::numeric_limits<double>::infinity();
    const ReadCase cases[] = {
        {"", 0},          {"12.5", 12.5},     {"12.5 V", 12.5},   {"-3", -3},         {"1,5", 1},
        {"abc", 0},       {".", 0},           {"0", 0},           {"   7", 7},        {"\t7", 7},
        {"+4", 4},        {"-.5", -0.5},      {"5.", 5},          {"1.2.3", 1.2},     {"--1", 0},
        {"- 1", 0},       {"-", 0},           {"1 2", 1},         {"0x10", 0},        {"１２", 0},
        {"1e3", 1000},    {"1E-6", 1e-6},     {"1.5E20", 1.5e20}, {"2e+3x", 2000},    {".5e1", 5},
        {"1e", 1},        {"1e+", 1},         {"1E-", 1},         {"1ex", 1},         {"1e 3", 1},
        {"1e999", inf},   {"-1e999", -inf},   {"1e-999", 0},      {"007", 7},
        {"0.333333333333333", 0.333333333333333},
    };
    for (const ReadCase &c : cases)
        EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

struct ShowCase {
    double value;
    const char *text;
};

// A value is first rounded to 15 digits, then trailing zeros go, so 0.1 + 0.2 shows as 0.3. Plain
// notation runs from 1E-4 up to below 1E15; outside that range the exponent form is used, without
// a plus sign.
TEST(Str, Shows64BitValuesWithUpTo15Digits)
{
    const ShowCase cases[] = {
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {3184.7133757961783, "3184.71337579618"},
        {3.1847133757961783, "3.18471337579618"},
        {6000000000.0, "6000000000"},
        {0.1 + 0.2, "0.3"},
        {100, "100"},
        {-2.5, "-2.5"},
        {0.5, "0.5"},
        {0, "0"},
        {-0.0, "0"},
        {1e-4, "0.0001"},
        {9.99999999999999e-5, "9.99999999999999E-5"},
        {1e-6, "1E-6"},
        {-1.25e-7, "-1.25E-7"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E15"},   // rounding to 15 digits reaches the exponent form
        {1e15, "1E15"},
        {1.5e20, "1.5E20"},
        {1.7976931348623157e308, "1.79769313486232E308"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const ShowCase &c : cases)
        EXPECT_EQ(Str(c.value).toStdString(), c.text) << c.text;
}

struct ShowFloatCase {
    float value;
    const char *text;
};

// The same form with 7 digits: 16777217 has no 32-bit value and is stored as 16777216, which
// rounds to 16777220.
TEST(Str, Shows32BitValuesWithUpTo7Digits)
{
    const ShowFloatCase cases[] = {
        {1.0f / 3, "0.3333333"},
        {333333.3f, "333333.3"},
        {6e9f, "6000000000"},
        {float(0.0031847133757961783), "0.003184713"},
        {1e-5f, "1E-5"},
        {88000.01f, "88000.01"},
        {9400.001f, "9400.001"},
        {4.52f, "4.52"},
        {-0.1f, "-0.1"},
        {16777217.0f, "16777220"},
        {3.4028235e38f, "3.402823E38"},
        {1e15f, "1E15"},   // 999999986991104 rounds up to the exponent form
    };
    for (const ShowFloatCase &c : cases)
        EXPECT_EQ(Str(c.value).toStdString(), c.text) << c.text;
}

TEST(Str, SingleRoundingShowsThe32BitValue)
{
    const double third = 1.0 / 3;
    EXPECT_NE(Str(third), Str(float(third)));
    // Val reads the seven decimal digits as a double, so the result is 0.3333333 and not the
    // 32-bit value nearest to a third.
    EXPECT_EQ(Val(Str(float(third))), 0.3333333);
}

TEST(Str, NonFiniteValuesHaveAText)
{
    EXPECT_EQ(Str(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(Str(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(Str(std::numeric_limits<double>::quiet_NaN()), "nan");
    // The smallest short has no positive counterpart in its type, so its sign needs care.
    EXPECT_EQ(Str(short(-32768)), "-32768");
    EXPECT_EQ(Str(5), "5");
}

// Qt applications run in the user's locale; a decimal point of more than one byte
// (Pashto's U+066B) must not reach the text.
TEST(Str, ShowsThePointWhateverTheLocale)
{
    const std::string dir = ::testing::TempDir() + "forms-locales";
    std::filesystem::create_directories(dir);
    const std::string build = "localedef -i ps_AF -f UTF-8 " + dir + "/ps_AF.UTF-8 >/dev/null 2>&1";
    // The locale is built in a temporary directory; a machine without localedef or its sources
    // skips the test.
    if (std::system(build.c_str()) != 0)
        GTEST_SKIP() << "localedef cannot build ps_AF.UTF-8";
    const char *oldPath = std::getenv("LOCPATH");
    // Copied, because the setenv call below may invalidate the pointer from getenv.
    const std::string previousPath = oldPath ? oldPath : "";
    setenv("LOCPATH", dir.c_str(), 1);
    // Also a copy: the next setlocale call may overwrite the returned string.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char *set = std::setlocale(LC_NUMERIC, "ps_AF.UTF-8");
    // Results are only collected here. The checks and the second skip come after locale and
    // LOCPATH are restored, so leaving early cannot affect later tests.
    const std::string third = Str(1.0 / 3).toStdString(), small = Str(-1.25e-7).toStdString(),
                      single = Str(2.5f).toStdString();
    const double back = Val(QStringLiteral("0.25"));
    std::setlocale(LC_NUMERIC, before.c_str());
    if (oldPath)
        setenv("LOCPATH", previousPath.c_str(), 1);
    else
        unsetenv("LOCPATH");
    if (!set)
        GTEST_SKIP() << "ps_AF.UTF-8 is not available";
    EXPECT_EQ(third, "0.333333333333333");
    EXPECT_EQ(small, "-1.25E-7");
    EXPECT_EQ(single, "2.5");
    EXPECT_EQ(back, 0.25);
}

// Shown numbers typed back into a box read as the same number to the precision of their type.
TEST(Str, ShownNumbersReadBack)
{
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937_64 random(20060117);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-300, 300);
    std::uniform_int_distribution<int> small(-8, 18);
    for (int i = 0; i < 20000; ++i) {
        const double sign = (i % 2) ? -1 : 1;
        // Two thirds of the values have exponents from -8 to 18, around both changes of notation
        // at 1E-4 and 1E15; the rest spread over most of the range of a double.
        const double x = sign * mantissa(random) * std::pow(10.0, i % 3 ? small(random) : exponent(random));
        const QString shown = Str(x);
        const double back = Val(shown);
        // Rounding to 15 digits is off by at most half a unit in the last one, relatively worst
        // for a mantissa near 1: 5e-15.
        ASSERT_LE(std::fabs(back - x), 5e-15 * std::fabs(x)) << shown.toStdString();
        ASSERT_EQ(Str(back), shown);

        // Doubling gives even exponents from -16 to 36, which stay within the range of a float.
        const float f = float(sign * mantissa(random) * std::pow(10.0, small(random) * 2));
        const QString shownFloat = Str(f);
        const double backFloat = Val(shownFloat);
        ASSERT_LE(std::fabs(backFloat - f), 5e-7 * std::fabs(f)) << shownFloat.toStdString();
        // backFloat is a double, but its text has at most 7 digits, so showing it with 15 must
        // give the same string.
        ASSERT_EQ(Str(backFloat), shownFloat);
        ASSERT_FALSE(shownFloat.contains(u',') || shownFloat.contains(u'+'));
    }
}

} // namespace
