#include "resistor/Palette.h"

#include <cmath>

namespace ringohm {

// The row order is the colour code. Backs must stay distinct, because stripes are matched by
// colour alone. Black shares its left with silver, and white with gold, so a layout may show only
// one of each pair unless it moves black.
const std::array<PaletteColour, ColourCount> Palette{{
    {"黑色", 0x000000, 0xFFFFFF, "", 5640, "黑色    0", false},
    {"棕色", 0x804000, std::nullopt, "±1%", 240, "棕色    1", true},
    {"红色", 0xFF0000, std::nullopt, "±2%", 840, "红色    2", true},
    {"橙色", 0xFF8000, std::nullopt, "", 1440, "橙色    3", true},
    {"黄色", 0xFFFF00, std::nullopt, "", 2040, "黄色    4", true},
    {"绿色", 0x00FF00, std::nullopt, "±0.5%", 2640, "绿色    5", true},
    {"蓝色", 0x0000FF, 0xFFFFFF, "±0.25%", 3240, "蓝色    6", true},
    {"紫色", 0xFF80FF, std::nullopt, "±0.1%", 3840, "紫色    7", true},
    {"灰色", 0x808080, std::nullopt, "±0.05%", 4440, "灰色    8", true},
    {"白色", 0xFFFFFF, std::nullopt, "", 5040, "白色    9", true},
    {"银色", 0xE0E0E0, std::nullopt, "±10%", 5640, "银色", false},
    {"金色", 0xCDBC6D, std::nullopt, "±5%", 5040, "金色", false},
}};

std::int16_t PowerOfTen(int code)
{
    return static_cast<std::int16_t>(code < 10 ? code : code - 12);
}

void LoadDigitSuffixes(SuffixTable &suffix)
{
    for (int code = 1; code <= 9; ++code)
        suffix[code] = std::to_string(code);
    suffix[0] = "0";
}

// Codes 7 to 9 keep whatever suffix they had; the multiplier layout hides those entries.
void LoadMultiplierSuffixes(SuffixTable &suffix)
{
    static const char *const text[] = {"1", "10", "100", "1000", "10^4", "10^5", "10^6"};
    for (int code = 0; code <= 6; ++code)
        suffix[code] = text[code];
    suffix[10] = "0.01";
    suffix[11] = "0.1";
}

void LoadToleranceSuffixes(SuffixTable &suffix)
{
    suffix[1] = "1%";
    suffix[2] = "2%";
    suffix[5] = "0.5%";
    suffix[6] = "0.25%";
    suffix[7] = "0.1%";
    suffix[8] = "0.05%";
    suffix[10] = "10%";
    suffix[11] = "5%";
}

std::string PaletteCaption(int code, const SuffixTable &suffix)
{
    return std::string(Palette[code].name) + CaptionGap + suffix[code];
}

const LayoutSteps &StepsOf(Layout layout)
{
    // Codes 1, 2, 5 and 6 are in no list because they stay visible in all four layouts. Black sits
    // at 5640 among the digits, but the multiplier layout shows silver there, so black moves to
    // 4440, the place of the hidden grey.
    static const LayoutSteps firstDigit{LoadDigitSuffixes, {3, 4, 7, 8, 9}, {0, 10, 11}, std::nullopt};
    static const LayoutSteps digit{LoadDigitSuffixes, {0, 3, 4, 7, 8, 9}, {10, 11}, 5640};
    static const LayoutSteps multiplier{LoadMultiplierSuffixes, {0, 3, 4, 10, 11}, {7, 8, 9}, 4440};
    static const LayoutSteps tolerance{LoadToleranceSuffixes, {7, 8, 10, 11}, {0, 3, 4, 9}, std::nullopt};
    switch (layout) {
    case Layout::FirstDigit: return firstDigit;
    case Layout::Digit: return digit;
    case Layout::Multiplier: return multiplier;
    case Layout::Tolerance: break;
    }
    return tolerance;
}

Layout LayoutFor(int bandPosition, bool fourBands)
{
    switch (bandPosition) {
    case 1: return Layout::FirstDigit;
    case 2: return Layout::Digit;
    case 3: return fourBands ? Layout::Multiplier : Layout::Digit;
    case 4: return Layout::Multiplier;
    default: return Layout::Tolerance;
    }
}

// A stripe that matches nothing leaves its defaults, so an unknown first digit counts as 0. If two
// palette entries had the same back, the higher code would win. With four bands the third stripe
// is the multiplier and stripes[3] is ignored.
Matched MatchStripes(const std::array<std::uint32_t, StripeCount> &stripes,
                     const std::array<std::uint32_t, ColourCount> &paletteBacks,
                     const std::array<std::string, ColourCount> &tags, bool fourBands)
{
    Matched m;
    for (int c = 0; c < ColourCount; ++c) {
        const std::uint32_t colour = paletteBacks[c];
        const auto code = static_cast<std::int16_t>(c);
        if (stripes[0] == colour)
            m.d1 = code;
        if (stripes[1] == colour)
            m.d2 = code;
        if (stripes[2] == colour) {
            if (fourBands) {
                m.d3.reset();
                m.digitFactor = 0.1f;
                m.power = PowerOfTen(c);
                m.multiplier = std::pow(10.0, m.power);
            } else {
                m.d3 = code;
                m.digitFactor = 1.0f;
            }
        }
        if (stripes[3] == colour && !fourBands) {
            m.power = PowerOfTen(c);
            m.multiplier = std::pow(10.0, m.power);
        }
        if (stripes[4] == colour)
            m.tolerance = tags[c];
    }
    return m;
}

// Digits 4 and 7 make 470; four bands scale that by 0.1 to 47, while five bands with a third digit
// 3 give 473.
float DigitsOf(const Matched &m)
{
    const auto pair = static_cast<std::int16_t>(100 * m.d1 + 10 * m.d2);
    // Each step is stored in its own width so no wider intermediate survives.
    volatile float product = static_cast<float>(pair) * m.digitFactor;
    volatile float digits = product + static_cast<float>(m.d3.value_or(0));
    return digits;
}

std::string PowerText(std::int16_t power)
{
    return "10^" + std::to_string(power);
}

Scaled ScaleValue(double digits, double multiplier)
{
    volatile double product = digits * multiplier;
    volatile float value = static_cast<float>(product);
    std::int16_t unit = 0;
    // 4700 becomes 4.7 with unit 1, and exactly 1000 becomes 1. Two passes keep the unit within
    // the three names, so 4.7E10 stays 47000 in the largest unit.
    for (int pass = 0; pass < 2; ++pass) {
        if (value >= 1000.0f) {
            value = value / 1000.0f;
            ++unit;
        }
    }
    return {value, unit};
}

std::array<std::string, 3> UnitNames()
{
    return {"Ω", "kΩ", "MΩ"};
}

} // namespace ringohm
