#pragma once
// The load-power arithmetic: two known values in, the result and its scaled form out.
#include <QString>

#include <optional>

namespace voltaric {

// ww1 to ww5: power from voltage and current, power from voltage and impedance, current
// from power and voltage, voltage from power and current, impedance from voltage and power.
enum class PowerMode { PowerFromCurrent, PowerFromImpedance, Current, Voltage, Impedance };

// result in W, A, V or Ω; scaled in kW, mA, mV or kΩ, single-rounded.
struct LoadPowerResult {
    double result;
    float scaled;
};

// Empty when an input is 0 (the area's invalid input) or when a value cannot be shown
// truly (the shared rule of Calculation).
std::optional<LoadPowerResult> loadPower(PowerMode mode, double input1, double input2);

// The texts of aw3 and aw4.
struct LoadPowerTexts {
    QString aw3, aw4;
};
std::optional<LoadPowerTexts> loadPowerTexts(PowerMode mode, double input1, double input2);

} // namespace voltaric
