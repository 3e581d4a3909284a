#pragma once
// The Ohm's-law arithmetic: two known values in, the result in three scaled units out.
#include <QString>

#include <optional>

namespace voltaric {

enum class OhmsMode { Current, Voltage, Resistance };
enum class OhmsUnit { Ohm, KiloOhm, MegaOhm };   // unit of the known impedance

// r1 in A, V or Ω; r2 in mA, mV or kΩ; r3 in µA, µV or MΩ, single-rounded.
struct OhmsLawResult {
    double r1, r2;
    float r3;
};

// Empty when an input is 0 (the area's invalid input) or when an input, a step or a
// result cannot be shown truly (the shared rule of the areas). Resistance mode ignores
// the unit.
std::optional<OhmsLawResult> ohmsLaw(OhmsMode mode, OhmsUnit unit, double x1, double x2);

// The texts of ao5, ao4 and ao3.
struct OhmsLawTexts {
    QString ao5, ao4, ao3;
};
std::optional<OhmsLawTexts> ohmsLawTexts(OhmsMode mode, OhmsUnit unit, double x1, double x2);

} // namespace voltaric
