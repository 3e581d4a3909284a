#pragma once
// Rules every calculator area shares when it turns inputs into shown results.
#include <initializer_list>
#include <optional>

namespace voltaric {

// A 64-bit value can be shown only when it is a finite number: inputs that pass an
// area's checks may still overflow, or divide 0 by 0 after an underflow.
bool allFinite(std::initializer_list<double> values);

// Single rounding: the nearest 32-bit value (halfway cases to the even one). Empty when
// the value is not finite or lies beyond the 32-bit range, where it would become an
// infinity. Values below the smallest 32-bit magnitude become 0 or subnormal.
std::optional<float> singleRound(double value);

} // namespace voltaric
