#pragma once
// The reactance and inductance arithmetic: reactance from a component and a frequency,
// and inductance from a frequency and an inductive reactance.
#include <QString>

#include <optional>

namespace voltaric {

enum class ComponentUnit { MicroFarad, NanoFarad, PicoFarad, Henry, MilliHenry, MicroHenry };
enum class FrequencyUnit { Hertz, KiloHertz, MegaHertz };

// Reactance in Ω and kΩ, and in MΩ single-rounded.
struct ReactanceResult {
    double ohms, kiloOhms;
    float megaOhms;
};

// Inductance in H and mH, and in uH single-rounded.
struct InductanceResult {
    double henries, milliHenries;
    float microHenries;
};

// v is the component's value in its unit, f the frequency in its unit. Empty when an
// input is 0 (the area's invalid input) or when an input, a step or a result cannot be
// shown truly (the shared rule of the areas).
std::optional<ReactanceResult> reactance(ComponentUnit unit, FrequencyUnit frequency, double v, double f);

// f is the frequency in its unit, x the reactance in Ω; empty as for reactance().
std::optional<InductanceResult> inductance(FrequencyUnit frequency, double f, double x);

// The texts of ac3, ac4 and ac5.
struct ReactanceTexts {
    QString ac3, ac4, ac5;
};
std::optional<ReactanceTexts> reactanceTexts(ComponentUnit unit, FrequencyUnit frequency, double v, double f);

// The texts of ac1, ac6 and ac7.
struct InductanceTexts {
    QString ac1, ac6, ac7;
};
std::optional<InductanceTexts> inductanceTexts(FrequencyUnit frequency, double f, double x);

} // namespace voltaric
