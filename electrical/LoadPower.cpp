/*
 * Computes a quantity from two inputs, plus a copy scaled by 1000 and rounded to single precision,
 * and formats both as text. The arithmetic runs through one Calculation, which remembers a failure
 * at any step, so a single test at the end decides between a result and nothing.
 */
#include "electrical/LoadPower.h"

#include "electrical/AreaCommon.h"
#include "forms/Numbers.h"

namespace voltaric {

std::optional<LoadPowerResult> loadPower(PowerMode mode, double input1, double input2)
{
    // Needed for the first input above all: Calculation accepts a 0 that comes from a zero
    // operand.
    if (input1 == 0 || input2 == 0)
        return std::nullopt;
    Calculation c;
    const double x1 = c.input(input1);
    const double x2 = c.input(input2);
    double result = 0, scaled = 0;
    switch (mode) {
    case PowerMode::PowerFromCurrent:
        result = c.mul(x1, x2);
        break;
    case PowerMode::PowerFromImpedance:
    case PowerMode::Impedance:
        // Inputs 230 and 50 give 52900 / 50 = 1058, scaled to 1.058.
        result = c.div(c.mul(x1, x1), x2);   // the square first, then the division
        break;
    case PowerMode::Current:
    case PowerMode::Voltage:
        result = c.div(x1, x2);
        break;
    }
    // Current and voltage scale down to mA and mV, the others up to kW and kΩ.
    if (mode == PowerMode::Current || mode == PowerMode::Voltage)
        scaled = c.mul(result, 1000);
    else
        scaled = c.div(result, 1000);
    const float shown = c.single(scaled);
    if (c.failed())
        return std::nullopt;
    return LoadPowerResult{result, shown};
}

std::optional<LoadPowerTexts> loadPowerTexts(PowerMode mode, double input1, double input2)
{
    const std::optional<LoadPowerResult> r = loadPower(mode, input1, input2);
    if (!r)
        return std::nullopt;
    return LoadPowerTexts{forms::Str(r->result), forms::Str(r->scaled)};
}

} // namespace voltaric
