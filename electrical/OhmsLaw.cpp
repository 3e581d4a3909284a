#include "electrical/OhmsLaw.h"

#include "electrical/AreaCommon.h"
#include "forms/Numbers.h"

#include <cmath>

namespace voltaric {

std::optional<OhmsLawResult> ohmsLaw(OhmsMode mode, OhmsUnit unit, double x1, double x2)
{
    if (x1 == 0 || x2 == 0)
        return std::nullopt;
    double r1 = 0, r2 = 0, r3 = 0;
    if (mode == OhmsMode::Resistance) {
        r1 = x1 / x2;
        r2 = r1 / 1000;
        r3 = r2 / 1000;
    } else {
        // The impedance is scaled to ohms first, then divides or multiplies.
        double ohms = x2;
        if (unit == OhmsUnit::KiloOhm)
            ohms = x2 * 1000;
        else if (unit == OhmsUnit::MegaOhm)
            ohms = x2 * 1000000;
        // An overflowed impedance would turn a current into a false 0.
        if (!std::isfinite(ohms))
            return std::nullopt;
        r1 = mode == OhmsMode::Current ? x1 / ohms : x1 * ohms;
        r2 = r1 * 1000;
        r3 = r2 * 1000;
    }
    const std::optional<float> shown3 = singleRound(r3);
    if (!allFinite({x1, x2, r1, r2}) || !shown3)
        return std::nullopt;
    return OhmsLawResult{r1, r2, *shown3};
}

std::optional<OhmsLawTexts> ohmsLawTexts(OhmsMode mode, OhmsUnit unit, double x1, double x2)
{
    const std::optional<OhmsLawResult> r = ohmsLaw(mode, unit, x1, x2);
    if (!r)
        return std::nullopt;
    return OhmsLawTexts{forms::Str(r->r1), forms::Str(r->r2), forms::Str(r->r3)};
}

} // namespace voltaric
