#pragma once
// The oscilloscope time-base arithmetic: divisions per period and frequency, for the
// time per division of a TIME/DIV setting.
#include <QString>

#include <optional>

namespace voltaric {

constexpr int kTimeDivSettings = 19;

// The time per division of TIME/DIV button t1 to t19 (setting 1 to 19), in ms, and its
// text as the button writes it: the whole values as integers.
double timePerDivision(int setting);
QString timePerDivisionText(int setting);

// Divisions to frequency. a is the number of divisions one period spans, t the time per
// division in ms, k 1000, or 10000 with tenfold magnification.
struct Frequency {
    double hz, khz;
    float mhz;   // single-rounded
};

// The divisions that the upper part refuses: none, or more than 10.
bool divisionsInvalid(double a);

// Empty for refused divisions, and when a value cannot be shown truly (an input that
// reads as an infinity, a result that overflows or underflows to a false 0, MHz beyond
// the 32-bit range).
std::optional<Frequency> frequency(double a, double t, double k);

// The texts of at3, at4 and at5.
struct FrequencyTexts {
    QString hz, khz, mhz;
};
std::optional<FrequencyTexts> frequencyTexts(double a, double t, double k);

// Frequency to divisions. f is the frequency in kHz (not 0), t the time per division in
// ms, n 1, or 10 with tenfold magnification: d = the single rounding of (n / f) / t.
struct Divisions {
    std::optional<float> shown;   // empty when d is not finite or beyond the 32-bit range
    bool aboveTen;                // d > 10
    bool belowHalf;               // d < 0.5
};
Divisions divisions(double n, double f, double t);

// Above 100 MHz: more than the oscilloscope's bandwidth.
bool frequencyTooHigh(double f);

} // namespace voltaric
