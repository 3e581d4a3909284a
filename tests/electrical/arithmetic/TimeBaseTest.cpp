/*
 * Checks the conversion between screen divisions and frequency. One direction computes 1 / ((a ×
 * t) / k) and scales the Hz to kHz and MHz, the other computes (n / f) / t as a float with two
 * warning flags. The frequency direction gives nothing when an input is refused or a result does
 * not fit, while the divisions direction still reports its flags when there is no value to show.
 * Limits are tested on the boundary and one representable step past it.
 */
#include "electrical/TimeBase.h"
#include "tests/electrical/QStringPrint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace voltaric {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

struct FrequencyCase {
    const char *what;
    double a, t, k;
    const char *hz, *khz, *mhz;
};

TEST(FrequencyTexts, ShowsTheFrequencyInThreeUnits)
{
    // With 5 divisions at 0.2 and k = 1000, (5 × 0.2) / 1000 = 0.001, and its reciprocal is 1000
    // Hz; k = 10000 makes that ten times higher. A negative count is accepted and gives a negative
    // frequency.
    const FrequencyCase cases[] = {
        {"5 divisions at 0.2 ms", 5, 0.2, 1000, "1000", "1", "0.001"},
        {"tenfold", 5, 0.2, 10000, "10000", "10", "0.01"},
        {"10 divisions are still accepted", 10, 0.2, 1000, "500", "0.5", "0.0005"},
        {"negative divisions", -5, 0.2, 1000, "-1000", "-1", "-0.001"},
        {"MHz single-rounded", 3, 0.1, 1000, "3333.33333333333", "3.33333333333333", "0.003333333"},
        {"0.2 µs per division", 2.5, 0.0002, 10000, "20000000", "20000", "20"},
    };
    for (const FrequencyCase &c : cases) {
        SCOPED_TRACE(c.what);
        const auto texts = frequencyTexts(c.a, c.t, c.k);
        ASSERT_TRUE(texts);
        EXPECT_EQ(texts->hz, c.hz);
        EXPECT_EQ(texts->khz, c.khz);
        EXPECT_EQ(texts->mhz, c.mhz);
    }
}

// 1 / ((0.9 × 0.1) / 1000) in exact arithmetic on the inputs' 64-bit values, each step
// rounded to the nearest double, MHz at the end to the nearest float.
TEST(Frequency, EachStepInItsGroupingAndMHzRoundedOnlyAtTheEnd)
{
    const auto r = frequency(0.9, 0.1, 1000);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->hz, 11111.111111111111);
    EXPECT_NE(r->hz, 11111.11111111111) << "1000 / (0.9 × 0.1): the inputs must tell the groupings apart";
    EXPECT_EQ(r->khz, 11.11111111111111);
    EXPECT_EQ(r->mhz, 0.011111111f);
    EXPECT_NE(r->mhz, 0.01111111f) << "kHz rounded to 32 bits, then divided";
}

struct RefusedCase {
    const char *what;
    double a, t;
};

TEST(Frequency, RefusedOrUnshowableDivisionsGiveNothing)
{
    // nextafter gives the first double above 10, which shows that the limit has no tolerance.
    // Large negative counts pass that limit, so they are caught later: -1e307 × 200 overflows to
    // minus infinity, whose reciprocal would be a zero.
    const RefusedCase cases[] = {
        {"no divisions", 0, 0.2},
        {"negative zero", -0.0, 0.2},
        {"just above 10", std::nextafter(10.0, 11.0), 0.2},
        {"far above 10: a × t would overflow", 1e307, 200},
        {"an input read as an infinity", inf, 0.2},
        {"an input read as minus infinity", -inf, 0.2},
        {"a × t overflows below -10: would show 0 Hz", -1e307, 200},
        {"a × t underflows to 0: would show an infinity", -1e-320, 0.0002},
        {"1 / q overflows", 1e-300, 0.0002},
        {"MHz beyond the 32-bit range", 1e-39, 0.0002},
    };
    for (const RefusedCase &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(frequency(c.a, c.t, 1000));
        EXPECT_FALSE(frequency(c.a, c.t, 10000));
    }
    EXPECT_TRUE(divisionsInvalid(0));
    EXPECT_TRUE(divisionsInvalid(10.5));
    EXPECT_FALSE(divisionsInvalid(10));
    // The check on the count alone accepts this value, though frequency() refused it above with t
    // = 200: the two checks are separate.
    EXPECT_FALSE(divisionsInvalid(-1e307));
    // Still within range: 5E36 MHz.
    const auto tiny = frequency(1e-36, 0.0002, 1000);
    ASSERT_TRUE(tiny);
    EXPECT_EQ(tiny->mhz, 5e36f);
}

struct DivisionsCase {
    const char *what;
    double n, f, t;
    // Empty when the quotient does not fit a float, which differs from a shown 0.
    std::optional<float> shown;
    bool aboveTen, belowHalf;
};

TEST(Divisions, SingleRoundedAndComparedWithTenAndAHalf)
{
    // Ten and a half are themselves inside the limits: (1 / 0.5) / 0.2 = 10 sets no flag. The
    // flags follow the quotient's sign even without a shown value: 1e-36 gives 5e39, too large for
    // a float but above ten, and its negative counts as below a half.
    const DivisionsCase cases[] = {
        {"38 kHz at 5 µs: 100/19", 1, 38, 0.005, 5.263158f, false, false},
        {"tenfold: 1000/19", 10, 38, 0.005, 52.63158f, true, false},
        {"exactly 10", 1, 0.5, 0.2, 10.0f, false, false},
        {"12.5", 1, 0.4, 0.2, 12.5f, true, false},
        {"100 MHz at 0.2 µs", 1, 100000, 0.0002, 0.05f, false, true},
        {"exactly a half", 10, 100000, 0.0002, 0.5f, false, false},
        {"negative", 1, -5, 0.2, -1.0f, false, true},
        {"beyond the 32-bit range", 1, 1e-36, 0.0002, std::nullopt, true, false},
        {"beyond the 32-bit range, negative", 1, -1e-36, 0.0002, std::nullopt, false, true},
        {"an infinity", 1, 1e-320, 0.0002, std::nullopt, true, false},
        {"f read as an infinity", 1, inf, 0.2, 0.0f, false, true},
    };
    for (const DivisionsCase &c : cases) {
        SCOPED_TRACE(c.what);
        const Divisions d = divisions(c.n, c.f, c.t);
        EXPECT_EQ(d.shown, c.shown);
        EXPECT_EQ(d.aboveTen, c.aboveTen);
        EXPECT_EQ(d.belowHalf, c.belowHalf);
    }
    // (1 / 3) / 0.7 single-rounded: 10/21.
    EXPECT_EQ(divisions(1, 3, 0.7).shown, 0.47619048f);
}

TEST(Divisions, FrequencyLimitIs100MHz)
{
    // The argument is in kHz, so 100000 is the limit itself and is still allowed.
    EXPECT_FALSE(frequencyTooHigh(100000));
    EXPECT_TRUE(frequencyTooHigh(std::nextafter(100000.0, 200000.0)));
    EXPECT_TRUE(frequencyTooHigh(inf));
    EXPECT_FALSE(frequencyTooHigh(-inf));
}

} // namespace
} // namespace voltaric
