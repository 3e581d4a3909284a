#pragma once
// The colour code, the palette entries and their layouts, and the arithmetic of the
// value calculation. Free of widgets: the window feeds it the colours it reads.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ringohm {

// Colour codes 0..9 black..white, 10 silver, 11 gold.
inline constexpr int ColourCount = 12;
inline constexpr int StripeCount = 5;

struct PaletteColour {
    const char *name;                   // caption prefix, e.g. "棕色"
    std::uint32_t back;                 // #RRGGBB
    std::optional<std::uint32_t> text;  // caption colour; nullopt keeps the label's default
    const char *tag;                    // tolerance text, "" when the colour has none
    int left;                           // twips inside the palette frame
    const char *designCaption;
    bool visibleAtStart;
};

extern const std::array<PaletteColour, ColourCount> Palette;

inline constexpr int PaletteTop = 240, PaletteWidth = 495, PaletteHeight = 615;
inline constexpr const char *CaptionGap = "    ";

// Power of ten a colour stands for as a multiplier: silver -2, gold -1.
std::int16_t PowerOfTen(int code);

// The suffix written after a colour's name in its caption.
using SuffixTable = std::array<std::string, ColourCount>;

void LoadDigitSuffixes(SuffixTable &suffix);
void LoadMultiplierSuffixes(SuffixTable &suffix);
void LoadToleranceSuffixes(SuffixTable &suffix);

std::string PaletteCaption(int code, const SuffixTable &suffix);

// Codes in the order the captions are rewritten.
inline constexpr std::array<int, ColourCount> RefreshOrder{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 11, 10};

enum class Layout { FirstDigit, Digit, Multiplier, Tolerance };

struct LayoutSteps {
    void (*loadSuffixes)(SuffixTable &);
    std::vector<int> shown;
    std::vector<int> hidden;
    std::optional<int> blackLeft;   // nullopt: the black entry stays where it is
};

const LayoutSteps &StepsOf(Layout layout);

// The layout of a band position (1..5) for the band count.
Layout LayoutFor(int bandPosition, bool fourBands);

// What the stripes were matched to, in the widths the calculation uses.
struct Matched {
    std::int16_t d1 = 0, d2 = 0;
    std::optional<std::int16_t> d3;     // empty with four bands: adds nothing
    float digitFactor = 0.0f;
    std::int16_t power = 0;
    double multiplier = 0.0;
    std::string tolerance;
};

// Matches each stripe's colour against the palette's back colours, codes 0..11 in turn.
Matched MatchStripes(const std::array<std::uint32_t, StripeCount> &stripes,
                     const std::array<std::uint32_t, ColourCount> &paletteBacks,
                     const std::array<std::string, ColourCount> &tags, bool fourBands);

// (100 d1 + 10 d2) in 16 bits, times the digit factor in 32-bit float, plus d3.
float DigitsOf(const Matched &m);

std::string PowerText(std::int16_t power);

struct Scaled {
    float value;
    std::int16_t unit;   // index into the unit names
};

// digits x multiplier in 64 bits, to 32 bits, then two passes of /1000 in 32 bits.
Scaled ScaleValue(double digits, double multiplier);

std::array<std::string, 3> UnitNames();

} // namespace ringohm
