/*
 * Checks the resistor arithmetic and the palette tables without opening a window. Calculate turns
 * colour codes into stripe colours, has them matched against the palette, and passes the digits
 * and the scaled value through the same number text as the forms use. A table of rows compares the
 * resulting texts, and separate tests look at the single-precision values behind them. The palette
 * tests cover distinct colours, powers of ten, caption suffixes and the places of visible entries.
 */
#include "resistor/Palette.h"

#include "forms/Numbers.h"

#include <gtest/gtest.h>

#include <set>

namespace ringohm {
namespace {

// The values are indexes into Palette, so their order matters. Silver is 10 and gold 11, which is
// also the number each counts for when it is read as a digit.
enum Code { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Silver, Gold };

struct Row {
    const char *what;
    std::array<int, StripeCount> stripes;   // colour codes of Label1(0)..Label1(4)
    bool fourBands;
    const char *digits, *power, *value, *unit, *tolerance;
};

// GoogleTest finds this by argument-dependent lookup and prints the description of a failing row
// instead of its bytes.
void PrintTo(const Row &row, std::ostream *os) { *os << row.what; }

// The window's steps, with the forms run time's number text between them.
struct Texts {
    std::string digits, power, value, unit, tolerance;
    // The number behind the value text, kept because the text shows too few digits to check its
    // exact rounding.
    float scaled;
};

Texts Calculate(const std::array<int, StripeCount> &codes, bool fourBands)
{
    std::array<std::uint32_t, StripeCount> stripes{};
    // Matching works on colours, as the window does with its painted stripes, so the codes are
    // translated first.
    for (int i = 0; i < StripeCount; ++i)
        stripes[i] = Palette[codes[i]].back;
    std::array<std::uint32_t, ColourCount> backs{};
    std::array<std::string, ColourCount> tags;
    for (int c = 0; c < ColourCount; ++c) {
        backs[c] = Palette[c].back;
        tags[c] = Palette[c].tag;
    }
    const Matched m = MatchStripes(stripes, backs, tags, fourBands);
    Texts t;
    t.digits = forms::Str(DigitsOf(m)).toStdString();
    t.power = PowerText(m.power);
    // The digits are read back from their text, not taken from DigitsOf directly, so any rounding
    // done in showing them enters the value.
    const Scaled s = ScaleValue(forms::Val(QString::fromStdString(t.digits)), m.multiplier);
    t.unit = UnitNames()[s.unit];
    t.value = forms::Str(s.value).toStdString();
    t.tolerance = m.tolerance;
    t.scaled = s.value;
    return t;
}

// Five bands: yellow, green, red give 452, and silver makes it 452 x 10^-2 = 4.52. Four bands take
// the third stripe as the power instead: 45 x 10^2 = 4500, shown as 4.5 k. A gold third stripe
// among five counts as 11, so 450 + 11 = 461. Scaling stops after two divisions by 1000, so 99 x
// 10^9 stays at 99000 M.
const Row Rows[] = {
    {"start state", {Yellow, Green, Red, Silver, Gold}, false, "452", "10^-2", "4.52", "\u03A9", "±5%"},
    {"exactly 1000 becomes 1 kΩ", {Brown, Black, Black, Brown, Brown}, false, "100", "10^1", "1", "k\u03A9", "±1%"},
    {"below 1000 unscaled", {Brown, Black, Black, Black, Red}, false, "100", "10^0", "100", "\u03A9", "±2%"},
    {"470 k", {Yellow, Violet, Black, Orange, Silver}, false, "470", "10^3", "470", "k\u03A9", "±10%"},
    {"3.33 M", {Orange, Orange, Orange, Yellow, Green}, false, "333", "10^4", "3.33", "M\u03A9", "±0.5%"},
    {"1000 k becomes 1 M after two passes", {Brown, Black, Black, Yellow, Blue}, false, "100", "10^4", "1", "M\u03A9",
     "±0.25%"},
    {"gold multiplier", {Brown, Black, Black, Gold, Violet}, false, "100", "10^-1", "10", "\u03A9", "±0.1%"},
    {"start switched to four bands", {Yellow, Green, Red, Silver, Gold}, true, "45", "10^2", "4.5", "k\u03A9", "±5%"},
    {"four bands ignore the hidden fourth stripe", {Brown, Black, Black, Violet, Grey}, true, "10", "10^0", "10",
     "\u03A9", "±0.05%"},
    {"gold third stripe read as digit 11 with five bands", {Yellow, Green, Gold, Silver, Gold}, false, "461",
     "10^-2", "4.61", "\u03A9", "±5%"},
    {"largest five-band digits", {White, White, Gold, Blue, Brown}, false, "1001", "10^6", "1001", "M\u03A9", "±1%"},
    {"white third stripe as 10^9: only two divisions", {White, White, White, Silver, Gold}, true, "99", "10^9",
     "99000", "M\u03A9", "±5%"},
    {"value below 1 keeps its leading zero", {Brown, Black, Silver, Silver, Gold}, true, "10", "10^-2", "0.1", "\u03A9",
     "±5%"},
    {"32-bit rounding shows: 88000.01", {Grey, Grey, White, Silver, Gold}, true, "88", "10^9", "88000.01", "M\u03A9",
     "±5%"},
    {"32-bit rounding shows: 9400.001", {White, Yellow, Grey, Silver, Gold}, true, "94", "10^8", "9400.001", "M\u03A9",
     "±5%"},
};

class CalculateValueTable : public testing::TestWithParam<Row> {};

TEST_P(CalculateValueTable, ShowsDigitsPowerValueUnitAndTolerance)
{
    const Row &row = GetParam();
    const Texts t = Calculate(row.stripes, row.fourBands);
    EXPECT_EQ(t.digits, row.digits);
    EXPECT_EQ(t.power, row.power);
    EXPECT_EQ(t.value, row.value);
    EXPECT_EQ(t.unit, row.unit);
    EXPECT_EQ(t.tolerance, row.tolerance);
}

// Test names allow no spaces or punctuation, so rows are named by index and the description
// appears only in the printed parameter.
INSTANTIATE_TEST_SUITE_P(Bands, CalculateValueTable, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<Row> &info) { return "row" + std::to_string(info.index); });

TEST(CalculateValue, KeepsTheThirtyTwoBitRoundingInTheValueItself)
{
    // Neighbouring floats near 88000 are 0.0078125 apart and near 9400 they are 0.0009765625
    // apart. Both results lie exactly one such step above the whole number.
    EXPECT_EQ(Calculate({Grey, Grey, White, Silver, Gold}, true).scaled, 88000.0078125f);
    EXPECT_EQ(static_cast<double>(Calculate({White, Yellow, Grey, Silver, Gold}, true).scaled), 9400.0009765625);
}

TEST(CalculateValue, FourBandDigitFactorIsTheSinglePrecisionTenth)
{
    std::array<std::uint32_t, ColourCount> backs{};
    // The tags stay empty because only digits, factors and powers are examined here.
    std::array<std::string, ColourCount> tags;
    for (int c = 0; c < ColourCount; ++c)
        backs[c] = Palette[c].back;
    const auto four = MatchStripes({backs[White], backs[White], backs[Red], 0, 0}, backs, tags, true);
    EXPECT_EQ(static_cast<double>(four.digitFactor), 0.100000001490116119384765625);   // the float nearest 0.1
    EXPECT_FALSE(four.d3.has_value());
    EXPECT_EQ(four.multiplier, 100.0);
    // With five bands the red third stripe becomes a digit and the gold fourth one gives the power
    // -1.
    const auto five = MatchStripes({backs[White], backs[White], backs[Red], backs[Gold], 0}, backs, tags, false);
    EXPECT_EQ(five.digitFactor, 1.0f);
    EXPECT_EQ(five.d3, std::optional<std::int16_t>(Red));
    EXPECT_EQ(five.power, -1);
    // Every four-band pair rounds back to a whole number.
    for (int d1 = 1; d1 <= 9; ++d1)
        for (int d2 = 0; d2 <= 9; ++d2) {
            Matched m;
            m.d1 = static_cast<std::int16_t>(d1);
            m.d2 = static_cast<std::int16_t>(d2);
            // This factor lies slightly above a tenth, so the product has to round back to the
            // exact whole number for each pair.
            m.digitFactor = 0.1f;
            EXPECT_EQ(DigitsOf(m), static_cast<float>(10 * d1 + d2)) << d1 << d2;
        }
}

// A stripe is recognised by its colour alone, so two entries of the same colour could not be told
// apart. Silver and gold break the rule that the power equals the code.
TEST(Palette, ColoursAreDistinctAndPowersFollowTheCode)
{
    std::set<std::uint32_t> backs;
    for (const auto &entry : Palette)
        backs.insert(entry.back);
    EXPECT_EQ(backs.size(), static_cast<std::size_t>(ColourCount));
    EXPECT_EQ(PowerOfTen(Black), 0);
    EXPECT_EQ(PowerOfTen(White), 9);
    EXPECT_EQ(PowerOfTen(Silver), -2);
    EXPECT_EQ(PowerOfTen(Gold), -1);
}

TEST(Palette, SuffixSetsWriteOnlyTheirOwnEntries)
{
    SuffixTable suffix;
    // The marker shows which entries a set leaves alone. The three sets are then loaded one after
    // another into the same table, so what an earlier set wrote stays visible.
    suffix.fill("x");
    LoadDigitSuffixes(suffix);
    EXPECT_EQ(PaletteCaption(Black, suffix), "黑色    0");
    EXPECT_EQ(PaletteCaption(White, suffix), "白色    9");
    EXPECT_EQ(suffix[Silver], "x");
    EXPECT_EQ(suffix[Gold], "x");

    LoadMultiplierSuffixes(suffix);
    EXPECT_EQ(PaletteCaption(Black, suffix), "黑色    1");
    EXPECT_EQ(PaletteCaption(Yellow, suffix), "黄色    10^4");
    EXPECT_EQ(PaletteCaption(Gold, suffix), "金色    0.1");
    EXPECT_EQ(PaletteCaption(Silver, suffix), "银色    0.01");
    EXPECT_EQ(suffix[Violet], "7");

    LoadToleranceSuffixes(suffix);
    EXPECT_EQ(PaletteCaption(Silver, suffix), "银色    10%");
    EXPECT_EQ(PaletteCaption(Blue, suffix), "蓝色    0.25%");
    // Black and orange still hold the multiplier texts, and white holds the 9 from the digit set,
    // since neither later set writes it.
    EXPECT_EQ(suffix[Black], "1");
    EXPECT_EQ(suffix[Orange], "1000");
    EXPECT_EQ(suffix[White], "9");
}

TEST(Palette, LayoutsNeverShowTwoEntriesAtOnePlace)
{
    for (Layout layout : {Layout::FirstDigit, Layout::Digit, Layout::Multiplier, Layout::Tolerance}) {
        const LayoutSteps &steps = StepsOf(layout);
        std::array<bool, ColourCount> visible{};
        // Each layout starts from the design state and not from the layout before it. Hiding comes
        // after showing, so a code in both lists ends up hidden.
        for (int c = 0; c < ColourCount; ++c)
            visible[c] = Palette[c].visibleAtStart;
        for (int c : steps.shown)
            visible[c] = true;
        for (int c : steps.hidden)
            visible[c] = false;
        std::set<int> lefts;
        int shown = 0;
        for (int c = 0; c < ColourCount; ++c) {
            if (!visible[c])
                continue;
            ++shown;
            // Black is the one entry a layout may move; without a new place it keeps its design
            // position. Two visible entries at one place would collapse in the set and make it
            // smaller than the count.
            lefts.insert(c == Black ? steps.blackLeft.value_or(Palette[Black].left) : Palette[c].left);
        }
        EXPECT_EQ(lefts.size(), static_cast<std::size_t>(shown)) << static_cast<int>(layout);
    }
}

} // namespace
} // namespace ringohm
