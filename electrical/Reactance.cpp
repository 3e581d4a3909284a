/*
 * Computes reactance from a component value and a frequency, and inductance from a frequency and a
 * reactance, each in three scaled units. Both directions reject a 0 input, run their steps through
 * a Calculation of their own and check it for failure once, before the result is returned. The
 * text functions wrap them, passing an empty result on and formatting the others.
 */
#include "electrical/Reactance.h"

#include "electrical/AreaCommon.h"
#include "forms/Numbers.h"

namespace voltaric {
namespace {

// The constant of both calculations: the double nearest 6.28, not 2π.
constexpr double kTwoPi = 6.28;

// Decides which way round reactance() divides; a unit not listed here is treated as inductive.
bool capacitive(ComponentUnit unit)
{
    return unit == ComponentUnit::MicroFarad || unit == ComponentUnit::NanoFarad || unit == ComponentUnit::PicoFarad;
}

// Capacitive: the numerator over 6.28·f·C; inductive: 6.28·f·L over the divisor.
double unitScale(ComponentUnit unit)
{
    switch (unit) {
    case ComponentUnit::MicroFarad: return 1000000;
    case ComponentUnit::NanoFarad: return 1000000000;
    case ComponentUnit::PicoFarad: return 1000000000000;
    case ComponentUnit::Henry: return 1;
    case ComponentUnit::MilliHenry: return 1000;
    case ComponentUnit::MicroHenry: return 1000000;
    }
    // Each listed unit returns above; this covers a value outside the enumeration.
    return 1;
}

} // namespace

std::optional<ReactanceResult> reactance(ComponentUnit unit, FrequencyUnit frequency, double v, double f)
{
    if (v == 0 || f == 0)
        return std::nullopt;
    Calculation c;
    v = c.input(v);
    f = c.input(f);
    // The frequency factor multiplies f before 6.28 does; for Hz there is no factor at all.
    double omega = 0;
    switch (frequency) {
    case FrequencyUnit::Hertz: omega = c.mul(kTwoPi, f); break;
    // Keep this order of factors: regrouping floating-point products can change the last digits of
    // the result.
    case FrequencyUnit::KiloHertz: omega = c.mul(kTwoPi, c.mul(f, 1000)); break;
    case FrequencyUnit::MegaHertz: omega = c.mul(kTwoPi, c.mul(f, 1000000)); break;
    }
    const double product = c.mul(omega, v);
    double x = 0;
    // 1 µF at 50 Hz: 1000000 / (6.28 · 50 · 1) is about 3184.7 Ω. 10 mH at 50 Hz: 3140 / 1000 is
    // 3.14 Ω.
    if (capacitive(unit))
        x = c.div(unitScale(unit), product);
    else
        x = unit == ComponentUnit::Henry ? product : c.div(product, unitScale(unit));
    const double k = c.div(x, 1000);
    const float m = c.single(c.div(k, 1000));
    if (c.failed())
        return std::nullopt;
    return ReactanceResult{x, k, m};
}

std::optional<InductanceResult> inductance(FrequencyUnit frequency, double f, double x)
{
    if (f == 0 || x == 0)
        return std::nullopt;
    Calculation c;
    f = c.input(f);
    x = c.input(x);
    // Here the frequency factor multiplies 6.28·f.
    double omega = c.mul(kTwoPi, f);
    if (frequency == FrequencyUnit::KiloHertz)
        omega = c.mul(omega, 1000);
    else if (frequency == FrequencyUnit::MegaHertz)
        omega = c.mul(omega, 1000000);
    // 314 Ω at 50 Hz: 314 / 314 gives 1 H, then 1000 mH and 1000000 uH.
    const double henries = c.div(x, omega);
    const double milli = c.mul(henries, 1000);
    const float micro = c.single(c.mul(milli, 1000));
    if (c.failed())
        return std::nullopt;
    return InductanceResult{henries, milli, micro};
}

std::optional<ReactanceTexts> reactanceTexts(ComponentUnit unit, FrequencyUnit frequency, double v, double f)
{
    const std::optional<ReactanceResult> r = reactance(unit, frequency, v, f);
    if (!r)
        return std::nullopt;
    return ReactanceTexts{forms::Str(r->ohms), forms::Str(r->kiloOhms), forms::Str(r->megaOhms)};
}

std::optional<InductanceTexts> inductanceTexts(FrequencyUnit frequency, double f, double x)
{
    const std::optional<InductanceResult> r = inductance(frequency, f, x);
    if (!r)
        return std::nullopt;
    return InductanceTexts{forms::Str(r->henries), forms::Str(r->milliHenries), forms::Str(r->microHenries)};
}

} // namespace voltaric
