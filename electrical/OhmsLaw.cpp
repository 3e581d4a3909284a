/*
 * Works out Ohm's law for one of three modes and turns the numbers into display texts.
 * ohmsLawTexts calls ohmsLaw, which passes its inputs and steps through one Calculation and asks
 * it once, at the end, whether anything failed.
 */
#include "electrical/OhmsLaw.h"

#include "electrical/AreaCommon.h"
#include "forms/Numbers.h"

namespace voltaric {

std::optional<OhmsLawResult> ohmsLaw(OhmsMode mode, OhmsUnit unit, double x1, double x2)
{
    if (x1 == 0 || x2 == 0)
        return std::nullopt;
    Calculation c;
    x1 = c.input(x1);
    x2 = c.input(x2);
    double r1 = 0, r2 = 0, r3 = 0;
    // Resistance scales down by 1000 per step, the other modes scale up.
    if (mode == OhmsMode::Resistance) {
        r1 = c.div(x1, x2);
        r2 = c.div(r1, 1000);
        r3 = c.div(r2, 1000);
    } else {
        // The impedance is scaled to ohms first, then divides or multiplies.
        double ohms = x2;
        if (unit == OhmsUnit::KiloOhm)
            ohms = c.mul(x2, 1000);
        else if (unit == OhmsUnit::MegaOhm)
            ohms = c.mul(x2, 1000000);
        // 12 V across 2 kΩ: ohms is 2000, so r1 is 0.006 A, r2 6 mA and r3 6000 µA.
        r1 = mode == OhmsMode::Current ? c.div(x1, ohms) : c.mul(x1, ohms);
        r2 = c.mul(r1, 1000);
        r3 = c.mul(r2, 1000);
    }
    const float shown3 = c.single(r3);
    if (c.failed())
        return std::nullopt;
    return OhmsLawResult{r1, r2, shown3};
}

std::optional<OhmsLawTexts> ohmsLawTexts(OhmsMode mode, OhmsUnit unit, double x1, double x2)
{
    const std::optional<OhmsLawResult> r = ohmsLaw(mode, unit, x1, x2);
    if (!r)
        return std::nullopt;
    return OhmsLawTexts{forms::Str(r->r1), forms::Str(r->r2), forms::Str(r->r3)};
}

} // namespace voltaric
