#include "electrical/TimeBase.h"

#include "electrical/AreaCommon.h"
#include "forms/Numbers.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace voltaric {
namespace {

// 0.2 s to 0.2 µs per division, in ms.
constexpr std::array<double, kTimeDivSettings> kTimePerDivision = {
    200, 100, 50, 20, 10, 5, 2, 1, 0.5, 0.2, 0.1, 0.05, 0.02, 0.01, 0.005, 0.002, 0.001, 0.0005, 0.0002};

} // namespace

double timePerDivision(int setting)
{
    if (setting < 1 || setting > kTimeDivSettings)
        throw std::out_of_range("TIME/DIV setting");
    return kTimePerDivision[std::size_t(setting - 1)];
}

QString timePerDivisionText(int setting)
{
    const double ms = timePerDivision(setting);
    if (ms == std::floor(ms))
        return forms::Str(static_cast<int>(ms));
    return forms::Str(ms);
}

bool divisionsInvalid(double a) { return a == 0 || a > 10; }

std::optional<Frequency> frequency(double a, double t, double k)
{
    if (divisionsInvalid(a))
        return std::nullopt;
    // The period is a × t ms.
    Calculation c;
    const double p = c.mul(c.input(a), c.input(t));
    const double q = c.div(p, k);
    const double hz = c.div(1, q);
    const double khz = c.div(hz, 1000);
    const float mhz = c.single(c.div(khz, 1000));
    if (c.failed())
        return std::nullopt;
    return Frequency{hz, khz, mhz};
}

std::optional<FrequencyTexts> frequencyTexts(double a, double t, double k)
{
    const std::optional<Frequency> r = frequency(a, t, k);
    if (!r)
        return std::nullopt;
    return FrequencyTexts{forms::Str(r->hz), forms::Str(r->khz), forms::Str(r->mhz)};
}

Divisions divisions(double n, double f, double t)
{
    const double d = (n / f) / t;
    const std::optional<float> shown = singleRound(d);
    if (!shown) {
        // Beyond the 32-bit range the single rounding would be an infinity of d's sign:
        // the comparisons still decide, on the 64-bit value.
        return Divisions{std::nullopt, d > 10, d < 0.5};
    }
    return Divisions{shown, *shown > 10.0f, *shown < 0.5f};
}

bool frequencyTooHigh(double f) { return f > 100000; }

} // namespace voltaric
