/*
 * Checks the power formulas at three levels: the shown texts, the exact numbers and the inputs
 * that give no result. Each mode computes a 64-bit result from two inputs, then a second value
 * scaled by 1000 from that result and rounded to a float once, at the end. A zero input, or a step
 * that overflows or falls to 0, leaves the returned optional empty. Inputs in the exact tests are
 * picked so that a different order of steps changes the last digits.
 */
#include "electrical/LoadPower.h"
#include "tests/electrical/QStringPrint.h"

#include <gtest/gtest.h>

#include <cmath>

namespace voltaric {
namespace {

using M = PowerMode;

// aw3 is the expected text of the result, with up to 15 digits, and aw4 that of the scaled float,
// with up to 7.
struct TextCase {
    PowerMode mode;
    double x1, x2;
    const char *aw3, *aw4;
};

TEST(LoadPowerTexts, ShowsTheResultAndItsScaledForm)
{
    // Powers and impedance are scaled down, current and voltage up: 220 × 5 = 1100 gives 1.1,
    // while 100 ÷ 200 = 0.5 gives 500.
    const TextCase cases[] = {
        {M::PowerFromCurrent, 220, 5, "1100", "1.1"},
        {M::PowerFromImpedance, 220, 484, "100", "0.1"},
        {M::Current, 100, 200, "0.5", "500"},
        {M::Voltage, 60, 0.5, "120", "120000"},
        {M::Impedance, 220, 100, "484", "0.484"},
        {M::PowerFromCurrent, -220, 5, "-1100", "-1.1"},
        // The square first, then the division: 0.2 × (0.2 ÷ 9) would show ...444444.
        {M::PowerFromImpedance, 0.2, 9, "0.00444444444444445", "4.444445E-6"},
        {M::Impedance, 0.2, 9, "0.00444444444444445", "4.444445E-6"},
        {M::Current, 1, 3, "0.333333333333333", "333.3333"},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << ": " << c.x1 << ", " << c.x2);
        const auto texts = loadPowerTexts(c.mode, c.x1, c.x2);
        ASSERT_TRUE(texts);
        EXPECT_EQ(texts->aw3, QString::fromUtf8(c.aw3));
        EXPECT_EQ(texts->aw4, QString::fromUtf8(c.aw4));
    }
}

// Values worked out in exact arithmetic on the inputs' 64-bit values, each step rounded to
// the nearest double, the scaled one then to the nearest float.
TEST(LoadPower, ScaledFromTheWideResultThenSingleRounded)
{
    // 0.3 × 1.3 ÷ 1000 rounded once differs from the product rounded to 32 bits first.
    const auto power = loadPower(M::PowerFromCurrent, 0.3, 1.3);
    ASSERT_TRUE(power);
    EXPECT_EQ(power->result, 0.39);
    // The float literal must equal the returned float bit for bit. The value in the next check is
    // a different float, so rounding too early cannot pass.
    EXPECT_EQ(power->scaled, 0.00039f);
    EXPECT_NE(power->scaled, 0.00038999997f) << "the product rounded to 32 bits, then divided";
    const auto current = loadPower(M::Current, 0.1, 4.7);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->scaled, 21.276596f);
    EXPECT_NE(current->scaled, 21.276594f) << "the quotient rounded to 32 bits, then multiplied";
    const auto square = loadPower(M::Impedance, 0.2, 9);
    ASSERT_TRUE(square);
    EXPECT_EQ(square->result, 0.004444444444444445);
    EXPECT_NE(square->result, 0.0044444444444444444) << "0.2 × (0.2 ÷ 9)";
}

TEST(LoadPower, ZeroInputIsInvalid)
{
    // -0.0 compares equal to 0, so a negative zero has to be refused too, on either side.
    const double zeros[][2] = {{0, 5}, {5, 0}, {0, 0}, {-0.0, 5}, {5, -0.0}};
    for (const auto &z : zeros)
        for (PowerMode mode : {M::PowerFromCurrent, M::PowerFromImpedance, M::Current, M::Voltage, M::Impedance}) {
            SCOPED_TRACE(testing::Message() << z[0] << ", " << z[1] << " mode " << int(mode));
            EXPECT_FALSE(loadPower(mode, z[0], z[1]));
        }
}

struct RangeCase {
    const char *what;
    PowerMode mode;
    double x1, x2;
    bool shown;
};

TEST(LoadPower, ValuesThatCannotBeShownTrulyAreInvalid)
{
    const double inf = HUGE_VAL;
    // The largest float is about 3.4e38. 4e41 ÷ 1000 = 4e38 is beyond it and 3e38 still fits. At
    // the lower end 1e-50 ÷ 1000 rounds to 0 as a float and is refused, while 1e-40 ÷ 1000 = 1e-43
    // remains as a subnormal.
    const RangeCase cases[] = {
        {"input 1 read as an infinity", M::PowerFromCurrent, inf, 5, false},
        {"divisor read as an infinity", M::Current, 5, inf, false},
        {"product overflows", M::PowerFromCurrent, 1e200, 1e200, false},
        {"square overflows", M::PowerFromImpedance, 1e200, 1, false},
        {"square underflows to 0", M::PowerFromImpedance, 1e-200, 5, false},
        {"square underflows to 0, impedance", M::Impedance, -1e-200, 5, false},
        {"quotient overflows", M::Voltage, 1e300, 1e-10, false},
        {"quotient underflows to 0", M::Voltage, 1e-300, 1e100, false},
        {"milliamperes overflow", M::Current, 1e306, 1, false},
        {"kilowatts beyond float", M::PowerFromCurrent, 4e41, 1, false},
        {"kilowatts beyond float, negative", M::PowerFromCurrent, -4e41, 1, false},
        {"kilowatts just inside float", M::PowerFromCurrent, 3e41, 1, true},
        {"millivolts beyond float", M::Voltage, 1e36, 1, false},
        {"kilowatts single-round to 0", M::PowerFromCurrent, 1e-30, 1e-20, false},
        {"kilowatts a subnormal float", M::PowerFromCurrent, 1e-30, 1e-10, true},
    };
    for (const RangeCase &c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = loadPower(c.mode, c.x1, c.x2);
        EXPECT_EQ(r.has_value(), c.shown);
        if (r) {
            EXPECT_TRUE(std::isfinite(r->result) && std::isfinite(r->scaled));
            // Zero inputs are refused, so a scaled 0 here could only be an underflow shown as a
            // result.
            EXPECT_NE(r->scaled, 0);
        }
    }
}

} // namespace
} // namespace voltaric
