/*
 * Checks the conversions between a component's value, a frequency and its reactance, in both
 * directions. The text tests fix the digits a user sees, while the numeric tests compare exact
 * doubles and floats, so a change in the order of multiplications fails even where the shown text
 * stays the same. Each result comes in three scales: two held as doubles and the last rounded to a
 * float. Inputs or results that are zero, infinite or outside those types' ranges must give an
 * empty result. The expected tables hold only for their inputs, so values and inputs change
 * together.
 */
#include "electrical/Reactance.h"
#include "tests/electrical/QStringPrint.h"

#include <gtest/gtest.h>

#include <limits>

namespace voltaric {
namespace {

using U = ComponentUnit;
using F = FrequencyUnit;

// One row: the inputs in the units named, then the texts for Ω, kΩ and MΩ. The first two carry up
// to 15 significant digits, the MΩ text up to 7 because that value is a float.
struct ReactanceTextCase {
    const char *what;
    ComponentUnit unit;
    FrequencyUnit frequency;
    double v, f;
    const char *ac3, *ac4, *ac5;
};

TEST(ReactanceTexts, ShowsTheReactanceInThreeUnits)
{
    // Capacitors divide and inductors multiply: 1 uF at 50 Hz gives 1 / (6.28 × 50 × 1E-6) =
    // 3184.71… Ω, and 1 H at 50 Hz gives 6.28 × 50 × 1 = 314 Ω. The last rows also fix where the
    // exponent form begins: 0.000314 is written out, 3.768E-5 is not.
    const ReactanceTextCase cases[] = {
        {"1 uF at 50 Hz", U::MicroFarad, F::Hertz, 1, 50, "3184.71337579618", "3.18471337579618", "0.003184713"},
        {"1 H at 50 Hz", U::Henry, F::Hertz, 1, 50, "314", "0.314", "0.000314"},
        {"100 nF at 1 kHz", U::NanoFarad, F::KiloHertz, 100, 1, "1592.35668789809", "1.59235668789809",
         "0.001592357"},
        // (6.28 × f) × 1000 would end in ...9044.
        {"0.1 uF at 0.2 kHz", U::MicroFarad, F::KiloHertz, 0.1, 0.2, "7961.78343949045", "7.96178343949045",
         "0.007961784"},
        {"10 pF at 1 MHz", U::PicoFarad, F::MegaHertz, 10, 1, "15923.5668789809", "15.9235668789809", "0.01592357"},
        {"2 mH at 3 kHz", U::MilliHenry, F::KiloHertz, 2, 3, "37.68", "0.03768", "3.768E-5"},
        {"negative inductance", U::MicroHenry, F::MegaHertz, -1, 2, "-12.56", "-0.01256", "-1.256E-5"},
    };
    for (const ReactanceTextCase &c : cases) {
        SCOPED_TRACE(c.what);
        const auto texts = reactanceTexts(c.unit, c.frequency, c.v, c.f);
        // The result is dereferenced below, so an empty one has to end the test here; the rows
        // after it are then not run.
        ASSERT_TRUE(texts);
        EXPECT_EQ(texts->ac3, QString::fromUtf8(c.ac3));
        EXPECT_EQ(texts->ac4, QString::fromUtf8(c.ac4));
        EXPECT_EQ(texts->ac5, QString::fromUtf8(c.ac5));
    }
}

// The expected MΩ value is a float written out with a double's digits. Widening a float to double
// is exact, so the comparison shows that rounding to 32 bits happens once, after the division of
// the kΩ value by 1000.
TEST(Reactance, MegaOhmsAreTheSingleRoundingOfTheKiloOhmsOver1000)
{
    const auto r = reactance(U::MicroFarad, F::Hertz, 1, 50);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ohms, 3184.7133757961783);
    EXPECT_EQ(r->kiloOhms, 3.184713375796178);
    EXPECT_EQ(static_cast<double>(r->megaOhms), 0.0031847134232521057);
}

// Each formula in its own grouping, the constant 6.28 and the unit's scale. The inputs
// of each frequency tell the groupings apart (GroupingsDifferForTheChosenInputs). The
// expected values are worked out in exact arithmetic on the inputs' 64-bit values, each step
// rounded to the nearest double and MΩ at the end to the nearest float.
struct FormulaCase {
    ComponentUnit unit;
    FrequencyUnit frequency;
    double v, f;
    double ohms, kiloOhms;
    float megaOhms;
};

// One pair of value and frequency for each frequency unit, shared by the table and by the grouping
// test below. A new number here needs new expected values in six rows of the table and must still
// make the groupings differ.
constexpr double vHz = 0.1, fHz = 1.1;
constexpr double vKHz = 3.3, fKHz = 1.1;
constexpr double vMHz = 2.2, fMHz = 0.2;

TEST(Reactance, EveryUnitAndFrequencyInItsGrouping)
{
    // Six units by three frequencies, so each combination has its own row. For 1 H scale at 1.1
    // Hz: 6.28 × 1.1 = 6.908, and × 0.1 gives 0.6908000000000002, whose last digit depends on the
    // order of the steps.
    const FormulaCase cases[] = {
        {U::MicroFarad, F::Hertz, vHz, fHz, 1447596.9889982624, 1447.5969889982625, 1.447597f},
        {U::MicroFarad, F::KiloHertz, vKHz, fKHz, 43.86657542418979, 0.04386657542418979, 4.3866574e-05f},
        {U::MicroFarad, F::MegaHertz, vMHz, fMHz, 0.36189924724956574, 0.0003618992472495657, 3.6189925e-07f},
        {U::NanoFarad, F::Hertz, vHz, fHz, 1447596988.9982624, 1447596.9889982624, 1447.597f},
        {U::NanoFarad, F::KiloHertz, vKHz, fKHz, 43866.57542418979, 43.86657542418979, 0.043866575f},
        {U::NanoFarad, F::MegaHertz, vMHz, fMHz, 361.89924724956575, 0.36189924724956574, 0.00036189923f},
        {U::PicoFarad, F::Hertz, vHz, fHz, 1447596988998.2625, 1447596988.9982624, 1447597.0f},
        {U::PicoFarad, F::KiloHertz, vKHz, fKHz, 43866575.42418979, 43866.57542418979, 43.866577f},
        {U::PicoFarad, F::MegaHertz, vMHz, fMHz, 361899.2472495657, 361.89924724956575, 0.36189926f},
        {U::Henry, F::Hertz, vHz, fHz, 0.6908000000000002, 0.0006908000000000002, 6.908e-07f},
        {U::Henry, F::KiloHertz, vKHz, fKHz, 22796.399999999998, 22.7964, 0.0227964f},
        {U::Henry, F::MegaHertz, vMHz, fMHz, 2763200, 2763.2, 2.7632f},
        {U::MilliHenry, F::Hertz, vHz, fHz, 0.0006908000000000002, 6.908000000000002e-07, 6.908e-10f},
        {U::MilliHenry, F::KiloHertz, vKHz, fKHz, 22.7964, 0.022796399999999998, 2.27964e-05f},
        {U::MilliHenry, F::MegaHertz, vMHz, fMHz, 2763.2, 2.7632, 0.0027632f},
        {U::MicroHenry, F::Hertz, vHz, fHz, 6.908000000000002e-07, 6.908000000000002e-10, 6.908e-13f},
        {U::MicroHenry, F::KiloHertz, vKHz, fKHz, 0.022796399999999998, 2.2796399999999997e-05, 2.27964e-08f},
        {U::MicroHenry, F::MegaHertz, vMHz, fMHz, 2.7632, 0.0027632, 2.7632e-06f},
    };
    for (const FormulaCase &c : cases) {
        // The enums are cast to int so that the message can print them; the pair of numbers
        // identifies the failing row.
        SCOPED_TRACE(testing::Message() << "unit " << int(c.unit) << " frequency " << int(c.frequency));
        const auto r = reactance(c.unit, c.frequency, c.v, c.f);
        ASSERT_TRUE(r);
        // EXPECT_EQ allows no tolerance: a difference in the last bit fails. EXPECT_DOUBLE_EQ
        // would accept a few such steps and so let a different grouping pass.
        EXPECT_EQ(r->ohms, c.ohms);
        EXPECT_EQ(r->kiloOhms, c.kiloOhms);
        EXPECT_EQ(r->megaOhms, c.megaOhms);
    }
}

// Calls none of the tested functions. It proves that the chosen inputs can expose a wrong
// grouping; if one of these lines fails, the table above may still pass but no longer shows which
// order was used.
TEST(Reactance, GroupingsDifferForTheChosenInputs)
{
    // The product: 6.28 × f first, then × v, not 6.28 × (f × v).
    EXPECT_NE((6.28 * fHz) * vHz, 6.28 * (fHz * vHz));
    EXPECT_NE((6.28 * (fKHz * 1000)) * vKHz, 6.28 * ((fKHz * 1000) * vKHz));
    EXPECT_NE((6.28 * (fMHz * 1000000)) * vMHz, 6.28 * ((fMHz * 1000000) * vMHz));
    // The frequency factor multiplies f, not 6.28 × f.
    EXPECT_NE((6.28 * (fKHz * 1000)) * vKHz, ((6.28 * fKHz) * 1000) * vKHz);
    EXPECT_NE((6.28 * (fMHz * 1000000)) * vMHz, ((6.28 * fMHz) * 1000000) * vMHz);
}

struct InductanceTextCase {
    const char *what;
    FrequencyUnit frequency;
    double f, x;
    const char *ac1, *ac6, *ac7;
};

TEST(InductanceTexts, ShowsTheInductanceInThreeUnits)
{
    // The divisor is 6.28 × f: 314 / (6.28 × 50) = 1 H, shown also as 1000 mH and 1000000 uH. The
    // third row shows the narrower last value: 15.9235668789809 mH becomes 15923.57 uH.
    const InductanceTextCase cases[] = {
        {"314 Ω at 50 Hz", F::Hertz, 50, 314, "1", "1000", "1000000"},
        {"6.28 Ω at 1 MHz", F::MegaHertz, 1, 6.28, "1E-6", "0.001", "1"},
        {"100 Ω at 1 kHz", F::KiloHertz, 1, 100, "0.0159235668789809", "15.9235668789809", "15923.57"},
        {"negative reactance", F::Hertz, 50, -314, "-1", "-1000", "-1000000"},
    };
    for (const InductanceTextCase &c : cases) {
        SCOPED_TRACE(c.what);
        const auto texts = inductanceTexts(c.frequency, c.f, c.x);
        ASSERT_TRUE(texts);
        EXPECT_EQ(texts->ac1, QString::fromUtf8(c.ac1));
        EXPECT_EQ(texts->ac6, QString::fromUtf8(c.ac6));
        EXPECT_EQ(texts->ac7, QString::fromUtf8(c.ac7));
    }
}

TEST(Inductance, EveryFrequencyInItsGrouping)
{
    // Here the factor multiplies 6.28 × f; with these inputs every other grouping differs:
    // x / 6.28 / f for Hz, x / (6.28 × (f × factor)) for kHz and MHz. Values worked out as
    // for the reactance.
    constexpr double f = 0.2, x = 0.3;
    const struct {
        FrequencyUnit frequency;
        double henries, milliHenries;
        float microHenries;
        double otherGrouping;
    } cases[] = {
        {F::Hertz, 0.23885350318471332, 238.85350318471333, 238853.5f, 0.23885350318471335},
        {F::KiloHertz, 0.00023885350318471332, 0.23885350318471332, 238.8535f, 0.00023885350318471338},
        {F::MegaHertz, 2.388535031847133e-07, 0.00023885350318471332, 0.2388535f, 2.388535031847134e-07},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.frequency));
        // Checks the table itself before the function is called: with equal columns the row could
        // not tell the two groupings apart.
        EXPECT_NE(c.henries, c.otherGrouping);
        const auto r = inductance(c.frequency, f, x);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->henries, c.henries);
        EXPECT_EQ(r->milliHenries, c.milliHenries);
        EXPECT_EQ(r->microHenries, c.microHenries);
    }
}

TEST(ReactanceAndInductance, ZeroInputIsInvalid)
{
    // Each position is zero in turn, then both. Negative zero compares equal to zero, so it has to
    // be refused too.
    const double zeros[][2] = {{0, 5}, {5, 0}, {0, 0}, {-0.0, 5}};
    for (const auto &z : zeros) {
        SCOPED_TRACE(testing::Message() << z[0] << ", " << z[1]);
        // A capacitor with a zero would divide by zero, whereas an inductor would only give 0 Ω;
        // both are refused alike. For inductance the pair means frequency and reactance.
        EXPECT_FALSE(reactance(U::NanoFarad, F::KiloHertz, z[0], z[1]));
        EXPECT_FALSE(reactance(U::MilliHenry, F::Hertz, z[0], z[1]));
        EXPECT_FALSE(inductance(F::MegaHertz, z[0], z[1]));
    }
}

constexpr double inf = std::numeric_limits<double>::infinity();

struct RangeCase {
    const char *what;
    ComponentUnit unit;
    FrequencyUnit frequency;
    double v, f;
    bool shown;
};

// Covers failures at each stage: the input, the scaled frequency, the product, the quotient and
// the final float. The two accepted rows keep the limits from being drawn too tightly.
TEST(Reactance, ValuesThatCannotBeShownTrulyAreInvalid)
{
    // 1 pF at 1e-34 Hz comes to about 1.6e39 MΩ, above the float maximum of about 3.4e38, while
    // 1e-33 Hz gives 1.6e38 and fits. At the small end, 1e-30 uH at 1 Hz gives about 6.3e-42 MΩ, a
    // subnormal float that is still not zero.
    const RangeCase cases[] = {
        {"capacitive product underflows to 0", U::MicroFarad, F::Hertz, 1e-200, 1e-200, false},
        {"divisor overflows: a false 0 Ω", U::MicroFarad, F::Hertz, 1e300, 1e10, false},
        {"frequency scaled beyond the 64-bit range", U::PicoFarad, F::MegaHertz, 1, 1e303, false},
        {"inductive reactance overflows", U::Henry, F::KiloHertz, 1e300, 1e10, false},
        {"input read as an infinity", U::NanoFarad, F::Hertz, inf, 50, false},
        {"MΩ beyond the 32-bit range", U::PicoFarad, F::Hertz, 1, 1e-34, false},
        {"MΩ single-rounds to 0", U::MicroHenry, F::Hertz, 1e-40, 1, false},
        {"reactance underflows to 0", U::MicroHenry, F::Hertz, 1e-300, 1e-20, false},
        {"MΩ just inside the 32-bit range", U::PicoFarad, F::Hertz, 1, 1e-33, true},
        {"tiny but shown", U::MicroHenry, F::Hertz, 1e-30, 1, true},
    };
    for (const RangeCase &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(reactance(c.unit, c.frequency, c.v, c.f).has_value(), c.shown);
    }
}

TEST(Inductance, ValuesThatCannotBeShownTrulyAreInvalid)
{
    // A divisor that overflows to infinity would yield a plausible 0 H, so a finite result alone
    // is not enough. At 1 Hz, 1e40 Ω gives about 1.6e45 uH and is refused, 1e32 Ω gives about
    // 1.6e37 uH and is shown.
    const struct {
        const char *what;
        FrequencyUnit frequency;
        double f, x;
        bool shown;
    } cases[] = {
        {"henries overflow", F::Hertz, 1e-10, 1e300, false},
        {"divisor overflows: a false 0 H", F::MegaHertz, 1e303, 1, false},
        {"henries underflow to 0", F::MegaHertz, 1e20, 1e-300, false},
        {"uH beyond the 32-bit range", F::Hertz, 1, 1e40, false},
        {"uH single-rounds to 0", F::Hertz, 1, 1e-52, false},
        {"frequency read as an infinity", F::Hertz, inf, 1, false},
        {"uH just inside the 32-bit range", F::Hertz, 1, 1e32, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(inductance(c.frequency, c.f, c.x).has_value(), c.shown);
    }
}

} // namespace
} // namespace voltaric
