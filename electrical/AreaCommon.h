#pragma once
// Rules every calculator area shares when it turns inputs into shown results.
#include <optional>

namespace voltaric {

// Single rounding: the nearest 32-bit value (halfway cases to the even one). Empty when
// the value is not finite or lies beyond the 32-bit range, where it would become an
// infinity. Values below the smallest 32-bit magnitude become 0 or subnormal.
std::optional<float> singleRound(double value);

// One calculation on its way from the boxes to the results. Every input and every step
// goes through it; once a value could not be shown truly the calculation has failed and
// the area enters its invalid-input state, exactly as for a zero input. A value cannot be
// shown truly when it is an infinity or not a number, when it underflowed to 0 although
// no operand was 0 (it would show a false 0), or when single rounding leaves the 32-bit
// range or rounds a value that is not 0 to 0.
class Calculation {
public:
    double input(double value);              // a box read as a number
    double mul(double a, double b);
    double div(double a, double b);
    double add(double a, double b);
    double sub(double a, double b);
    float single(double value);              // single rounding for display

    bool failed() const { return failed_; }
    bool ok() const { return !failed_; }

private:
    double checked(double result, bool fromNonZero);
    bool failed_ = false;
};

} // namespace voltaric
