/*
 * Follows a conversion from text to text: ValueOf reads the value box, Convert works out value *
 * factor / current, and ResultLine writes the number with the unit's name. The fixture puts a full
 * stop in force before each test body, so the expected texts don't hang on the user's locale.
 * Errors are expected as typed exceptions with an exact message.
 */
#include "converter/core/Conversion.h"
#include "tests/converter/core/Support.h"

#include <cfloat>
#include <cmath>

namespace {

class ConversionTest : public testing::Test {
protected:
    SeparatorGuard separator{u'.'};
};

TEST_F(ConversionTest, ValueOfReadsTheValueBoxOrCountsOne)
{
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"2", 2}, {" 2 ", 2}, {"1e3", 1000}, {".", 0}, {"-0.5", -0.5},
        {"", 1}, {"abc", 1}, {"2,5", 1}, {"1 000", 1}, {"1e5000", 1},
        {"1e-400", 0}, {"1.7976931348623157e308", DBL_MAX},
    };
    // 1e5000 counts as one, like text that is no number, while 1e309 in the next test is read and
    // then throws.
    for (const auto &c : cases)
        EXPECT_EQ(conv::ValueOf(QString::fromLatin1(c.text)), c.value) << c.text;
    // Equality can't tell -0 from 0, so the sign bit is checked by itself.
    EXPECT_TRUE(std::signbit(conv::ValueOf(QStringLiteral("-0"))));
}

TEST_F(ConversionTest, ValueOfOverflowsBeyondADouble)
{
    // 1.8e308 lies just past DBL_MAX, about 1.7977e308, so the limit is tested close by as well as
    // far off.
    for (const char *text : {"1e309", "-1e309", "1e500", "1.8e308"})
        ExpectError<EOverflow>([&] { conv::ValueOf(QString::fromLatin1(text)); },
                               QStringLiteral("Floating point overflow"));
}

TEST_F(ConversionTest, ConvertsWithTheProductFirstInExtendedPrecision)
{
    const struct {
        double value, factor, current, result;
    } cases[] = {
        {2, 1000, 1, 2000},
        {1, 1, 1000, 0.001},
        {2, -3, 1, -6},
        {-2, -3, 1, 6},
        {5, 0, 1, 0},                 // another unit's factor 0
        {0.1, 3, 3, 0.1},             // in doubles this would give 0.10000000000000002
        {3, 0.1, 0.3, 1},             // and this 1.0000000000000002
        {1e300, 1e300, 1e300, 1e300}, // the product stays finite in extended range
        {1, 1e-200, 1e200, 0},        // underflow is no error
    };
    // The comparison is exact, so a single extra rounding fails a row. 1 * 1e-200 / 1e200 is
    // 1e-400, which becomes 0 as a double.
    for (const auto &c : cases)
        EXPECT_EQ(conv::Convert(c.value, c.factor, c.current), c.result)
            << c.value << " * " << c.factor << " / " << c.current;
}

TEST_F(ConversionTest, FailuresCarryTheClassLibraryMessages)
{
    // A nonzero product over zero is a division by zero whatever its sign; 0 / 0 is an invalid
    // operation, whether the value or the factor made the product zero.
    ExpectError<EZeroDivide>([] { conv::Convert(2, 1000, 0); }, QStringLiteral("Floating point division by zero"));
    ExpectError<EZeroDivide>([] { conv::Convert(-2, 1, 0); }, QStringLiteral("Floating point division by zero"));
    ExpectError<EInvalidOp>([] { conv::Convert(0, 1000, 0); }, QStringLiteral("Invalid floating point operation"));
    ExpectError<EInvalidOp>([] { conv::Convert(2, 0, 0); }, QStringLiteral("Invalid floating point operation"));
    ExpectError<EOverflow>([] { conv::Convert(1e300, 1e300, 1); }, QStringLiteral("Floating point overflow"));
    // 1 * 2 / 1e-308 is 2e308, so here the quotient overflows and not the product.
    ExpectError<EOverflow>([] { conv::Convert(1, 2, 1e-308); }, QStringLiteral("Floating point overflow"));
    ExpectError<EOverflow>([] { conv::Convert(DBL_MAX, -2, 1); }, QStringLiteral("Floating point overflow"));
}

TEST_F(ConversionTest, ResultLineIsNumberTextTwoSpacesAndName)
{
    EXPECT_EQ(conv::ResultLine(conv::Convert(2, 1000, 1), QStringLiteral("克")), QStringLiteral("2000  克"));
    // The result is a negative zero, which must be shown without its sign.
    EXPECT_EQ(conv::ResultLine(conv::Convert(-0.0, 1000, 1), QStringLiteral("克")), QStringLiteral("0  克"));
    EXPECT_EQ(conv::ResultLine(conv::Convert(1, -1.5, 1), QStringLiteral("x")), QStringLiteral("-1.5  x"));
    // An empty name still leaves the two spaces at the end.
    EXPECT_EQ(conv::ResultLine(1.0 / 3, QString()), QStringLiteral("0.333333333333333  "));
    SeparatorGuard comma(u',');
    // The separator in force serves both ends: 2,5 is read as 2.5 and written as 2,5 again. Under
    // the fixture's full stop the same text would count as one.
    EXPECT_EQ(conv::ResultLine(conv::Convert(conv::ValueOf(QStringLiteral("2,5")), 1, 1), QStringLiteral("米")),
              QStringLiteral("2,5  米"));
}

} // namespace
