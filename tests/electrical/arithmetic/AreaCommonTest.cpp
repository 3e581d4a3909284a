/*
 * Checks the arithmetic helpers that notice when a value can no longer be shown truly. A
 * Calculation carries out one step after another, returns each plain result and remembers a
 * failure: an infinity, a NaN, or a 0 that came from operands that are not 0. The failure stays
 * for the rest of that object's life, so callers can run a whole formula and ask once at the end.
 * singleRound is tested apart, as it reports only what leaves the float range.
 */
#include "electrical/AreaCommon.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

namespace voltaric {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

struct CalculationCase {
    const char *what;
    std::function<void(Calculation &)> steps;
    bool fails;
};

TEST(Calculation, FailsOnlyWhereAValueCannotBeShownTruly)
{
    // A zero is fine when it is the true result, as in 0 × 5 or 5 - 5, and a failure when it comes
    // from underflow. The smallest float above 0 is about 1.4e-45, so 1e-40 survives single
    // rounding while 1e-50 turns into 0.
    const CalculationCase cases[] = {
        {"ordinary steps", [](Calculation &c) { c.single(c.div(c.mul(c.input(2), 3), 4)); }, false},
        {"a true zero input times a value", [](Calculation &c) { c.mul(c.input(0), 5); }, false},
        {"zero divided", [](Calculation &c) { c.div(0, 5); }, false},
        {"operands that cancel exactly", [](Calculation &c) { c.add(5, -5); c.sub(1e-310, 1e-310); }, false},
        {"subnormal result", [](Calculation &c) { c.mul(1e-300, 1e-10); }, false},
        {"single rounding of 0", [](Calculation &c) { c.single(0); }, false},
        {"single rounding to a subnormal float", [](Calculation &c) { c.single(1e-40); }, false},
        {"input that reads as an infinity", [](Calculation &c) { c.input(inf); }, true},
        {"input that is not a number", [](Calculation &c) { c.input(std::nan("")); }, true},
        {"product that overflows", [](Calculation &c) { c.mul(1e200, 1e200); }, true},
        {"product that underflows to 0", [](Calculation &c) { c.mul(1e-200, 1e-200); }, true},
        {"quotient that underflows to 0", [](Calculation &c) { c.div(1e-320, 1e10); }, true},
        {"division by an overflowed divisor", [](Calculation &c) { c.div(1, 1e300 * 1e10); }, true},
        {"division by 0", [](Calculation &c) { c.div(1, 0); }, true},
        {"0 divided by 0", [](Calculation &c) { c.div(0, 0); }, true},
        {"sum that overflows", [](Calculation &c) { c.add(1.7e308, 1.7e308); }, true},
        {"single rounding beyond the 32-bit range", [](Calculation &c) { c.single(1e39); }, true},
        {"single rounding of a value that is not 0 to 0", [](Calculation &c) { c.single(1e-50); }, true},
        {"a failure stays after good steps", [](Calculation &c) { c.div(1, 0); c.mul(2, 3); }, true},
    };
    for (const CalculationCase &k : cases) {
        SCOPED_TRACE(k.what);
        // A new object for each case, because one failure would mark all the cases after it.
        Calculation c;
        k.steps(c);
        EXPECT_EQ(c.failed(), k.fails);
        EXPECT_EQ(c.ok(), !k.fails);
    }
}

TEST(Calculation, StepsReturnTheirPlainResults)
{
    // Compared for exact equality: each step must return the very double that the plain operator
    // gives, with no extra rounding.
    Calculation c;
    EXPECT_EQ(c.mul(0.1, 3), 0.1 * 3);
    EXPECT_EQ(c.div(1, 3), 1.0 / 3);
    EXPECT_EQ(c.add(0.1, 0.2), 0.1 + 0.2);
    EXPECT_EQ(c.sub(0.3, 0.1), 0.3 - 0.1);
    EXPECT_EQ(c.single(1.0 / 3), 1.0f / 3);
    EXPECT_TRUE(c.ok());
}

TEST(SingleRound, KeepsTheFloatRangeOnly)
{
    const double maxFloat = FLT_MAX;
    EXPECT_EQ(singleRound(maxFloat), FLT_MAX);
    EXPECT_EQ(singleRound(-maxFloat), -FLT_MAX);
    EXPECT_EQ(singleRound(0x1.fffffefffffffp127), FLT_MAX);   // rounds down to the largest float
    EXPECT_FALSE(singleRound(0x1.ffffffp127));                // halfway rounds to even: infinity
    EXPECT_FALSE(singleRound(1e39));
    EXPECT_FALSE(singleRound(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(singleRound(-std::numeric_limits<double>::infinity()));
    // A value of 0, not an empty result: singleRound accepts the underflow that
    // Calculation::single reports as a failure.
    EXPECT_EQ(singleRound(1e-50), 0.0f);
    EXPECT_EQ(singleRound(0.1), 0.1f);
}

} // namespace
} // namespace voltaric
