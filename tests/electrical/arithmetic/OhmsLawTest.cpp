/*
 * Checks Ohm's law in its three modes, from the shown texts down to the last bit of each number.
 * One call gives a chain of values: r1 from the inputs, r2 from r1 and r3 from r2, each a factor
 * of 1000 apart, with only r3 rounded to a float. The unit scales the impedance before it is used,
 * in the current and voltage modes. Any zero input or any step that leaves the range makes the
 * whole result empty, so no partial set of values is returned.
 */
#include "electrical/OhmsLaw.h"
#include "tests/electrical/QStringPrint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace voltaric {
namespace {

using M = OhmsMode;
using U = OhmsUnit;

// ao5, ao4 and ao3 are the expected texts of r1, r2 and r3, in that order.
struct TextCase {
    const char *what;
    OhmsMode mode;
    OhmsUnit unit;
    double x1, x2;
    const char *ao5, *ao4, *ao3;
};

TEST(OhmsLawTexts, ShowsTheResultInThreeUnits)
{
    // Current and voltage go up by 1000 at each step, resistance goes down. 2 with 3 kilo-ohms is
    // 2 × 3000 = 6000, then 6000000 and 6000000000; 1000 ÷ 0.5 = 2000, then 2 and 0.002. Current
    // through 2 mega-ohms is 5 ÷ 2000000 = 2.5E-6, then 0.0025 and 2.5.
    const TextCase cases[] = {
        {"current", M::Current, U::Ohm, 5, 2, "2.5", "2500", "2500000"},
        {"r3 single-rounded", M::Current, U::Ohm, 1, 3, "0.333333333333333", "333.333333333333", "333333.3"},
        {"voltage kilo-ohms", M::Voltage, U::KiloOhm, 2, 3, "6000", "6000000", "6000000000"},
        {"resistance", M::Resistance, U::Ohm, 1000, 0.5, "2000", "2", "0.002"},
        {"r3 exactly 1E9", M::Current, U::Ohm, 1000, 1, "1000", "1000000", "1000000000"},
        {"resistance ignores the unit", M::Resistance, U::MegaOhm, 1000, 0.5, "2000", "2", "0.002"},
        {"negative input", M::Voltage, U::Ohm, -2, 3, "-6", "-6000", "-6000000"},
        {"current mega-ohms", M::Current, U::MegaOhm, 5, 2, "2.5E-6", "0.0025", "2.5"},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.what);
        const auto texts = ohmsLawTexts(c.mode, c.unit, c.x1, c.x2);
        ASSERT_TRUE(texts);
        EXPECT_EQ(texts->ao5, QString::fromUtf8(c.ao5));
        EXPECT_EQ(texts->ao4, QString::fromUtf8(c.ao4));
        EXPECT_EQ(texts->ao3, QString::fromUtf8(c.ao3));
    }
}

// Each formula in its own grouping: the impedance scaled first, r2 from r1, r3 from r2.
// GroupingsDifferForTheChosenInputs shows that these inputs tell the groupings apart. The
// expected values are worked out in exact arithmetic on the inputs' 64-bit values, each step
// rounded to the nearest double and r3 at the end to the nearest float.
struct FormulaCase {
    OhmsMode mode;
    OhmsUnit unit;
    double x1, x2;
    double r1, r2;
    float r3;
};

// The groupings differ only in the last bits, and only for some inputs. Other values here need new
// expected numbers and must still pass GroupingsDifferForTheChosenInputs.
constexpr double a = 0.1, b = 6.8, c = 7;

TEST(OhmsLaw, EveryModeAndUnitInItsGrouping)
{
    const FormulaCase cases[] = {
        {M::Current, U::Ohm, 5, 4.7, 1.0638297872340425, 1063.8297872340424, 1063829.8f},
        {M::Voltage, U::Ohm, a, b, 0.68, 680, 680000.0f},
        {M::Current, U::KiloOhm, a, b, 1.4705882352941177e-05, 0.014705882352941176, 14.705882f},
        // a × a × 1000 would give 10.000000000000002
        {M::Voltage, U::KiloOhm, a, a, 10, 10000, 10000000.0f},
        {M::Current, U::MegaOhm, a, c, 1.4285714285714286e-08, 1.4285714285714285e-05, 0.014285714f},
        {M::Voltage, U::MegaOhm, a, a, 10000, 10000000, 1e10f},
        // r2 from r1: a ÷ (b × 1000) would give 1.4705882352941177e-05
        {M::Resistance, U::Ohm, a, b, 0.014705882352941178, 1.4705882352941179e-05, 1.4705883e-08f},
    };
    for (const FormulaCase &fc : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(fc.mode) << " unit " << int(fc.unit));
        const auto r = ohmsLaw(fc.mode, fc.unit, fc.x1, fc.x2);
        ASSERT_TRUE(r);
        // Exact equality on purpose: a tolerance would hide the last-bit differences that tell one
        // grouping from another.
        EXPECT_EQ(r->r1, fc.r1);
        EXPECT_EQ(r->r2, fc.r2);
        EXPECT_EQ(r->r3, fc.r3);
    }
}

TEST(OhmsLaw, GroupingsDifferForTheChosenInputs)
{
    // These are plain double expressions, without a call to ohmsLaw: they show that the inputs are
    // able to reveal a wrong grouping, not that the function is right.
    EXPECT_NE(a / (b * 1000), a / b / 1000);
    EXPECT_NE(a / (c * 1000000), a / c / 1000000);
    EXPECT_NE(a * (a * 1000), a * a * 1000);
    EXPECT_NE(a * (a * 1000000), a * a * 1000000);
    EXPECT_NE(a / b / 1000, a / (b * 1000));   // resistance: r2 from r1, not from the inputs
}

TEST(OhmsLaw, R3IsRoundedToFloatOnlyAtTheEnd)
{
    // In 32-bit steps 0.1 / 4.7 would end at 21276.59375.
    const auto current = ohmsLaw(M::Current, U::Ohm, 0.1, 4.7);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->r3, 21276.595703125f);
    const auto resistance = ohmsLaw(M::Resistance, U::Ohm, 0.1, 4.7);
    ASSERT_TRUE(resistance);
    EXPECT_EQ(resistance->r3, 2.1276596e-08f);
    EXPECT_NE(resistance->r3, 2.1276595e-08f) << "r2 rounded to 32 bits, then divided";
    // 1/3 single-rounded differs from the 64-bit value from the eighth digit on.
    const auto third = ohmsLaw(M::Resistance, U::Ohm, 1000000, 3);
    ASSERT_TRUE(third);
    // Widened back to double, the float shows its own rounding error, which proves that r3 really
    // went through 32 bits.
    EXPECT_EQ(static_cast<double>(third->r3), 0.3333333432674408);
}

TEST(OhmsLaw, ZeroInputIsInvalid)
{
    // Both signs of zero in both places. A zero is refused even as the dividend, where the
    // quotient itself would be a valid 0.
    const double zeros[][2] = {{0, 5}, {5, 0}, {0, 0}, {-0.0, 5}, {5, -0.0}};
    for (const auto &z : zeros)
        for (OhmsMode mode : {M::Current, M::Voltage, M::Resistance}) {
            SCOPED_TRACE(testing::Message() << z[0] << ", " << z[1] << " mode " << int(mode));
            EXPECT_FALSE(ohmsLaw(mode, U::KiloOhm, z[0], z[1]));
        }
}

struct RangeCase {
    const char *what;
    OhmsMode mode;
    OhmsUnit unit;
    double x1, x2;
    bool shown;
};

TEST(OhmsLaw, ValuesThatCannotBeShownAreInvalid)
{
    const double inf = std::numeric_limits<double>::infinity();
    // r3 is r1 changed by 1000 twice, so 4e32 ends at 4e38, beyond the largest float of about
    // 3.4028e38, and 3.4e32 just fits. For resistance 1.5e-39 ends at 1.5e-45, which rounds to the
    // smallest subnormal float, while 1e-40 ends at 1e-46 and becomes 0. A scaled impedance of
    // 1e309 is infinite, and dividing by it would give a finite but false 0, so the divisor has to
    // be checked as well as the quotient.
    const RangeCase cases[] = {
        {"r1 overflows", M::Current, U::Ohm, 1e300, 1e-300, false},
        {"voltage overflows", M::Voltage, U::MegaOhm, 1e300, 1e10, false},
        {"r2 overflows", M::Voltage, U::Ohm, 1e300, 1e6, false},
        {"scaled impedance overflows", M::Current, U::MegaOhm, 1, 1e303, false},
        {"input read as infinity", M::Resistance, U::Ohm, inf, 2, false},
        {"both inputs infinite", M::Resistance, U::Ohm, inf, inf, false},
        {"r3 beyond float", M::Current, U::Ohm, 4e32, 1, false},
        {"r3 beyond float, negative", M::Current, U::Ohm, -4e32, 1, false},
        {"r3 just inside float", M::Current, U::Ohm, 3.4e32, 1, true},
        // Underflow to 0 from inputs that are not 0 would show a false 0.
        {"r1 underflows to 0", M::Resistance, U::Ohm, 1e-300, 1e300, false},
        {"current underflows to 0", M::Current, U::Ohm, 1e-200, 1e200, false},
        {"r3 underflows to 0", M::Resistance, U::Ohm, 1e-320, 1, false},
        {"r3 single-rounds to 0", M::Resistance, U::Ohm, 1e-40, 1, false},
        {"r3 a subnormal float", M::Resistance, U::Ohm, 1.5e-39, 1, true},
    };
    for (const RangeCase &c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = ohmsLaw(c.mode, c.unit, c.x1, c.x2);
        EXPECT_EQ(r.has_value(), c.shown);
        // The values are looked at only when there is a result, since reading an empty optional is
        // undefined.
        if (r) {
            EXPECT_TRUE(std::isfinite(r->r1) && std::isfinite(r->r2) && std::isfinite(r->r3));
        }
    }
}

} // namespace
} // namespace voltaric
