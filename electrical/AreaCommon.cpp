#include "electrical/AreaCommon.h"

#include <cmath>

namespace voltaric {

std::optional<float> singleRound(double value)
{
    // The largest float plus half its last step: from here on, rounding gives an infinity.
    constexpr double overflowsFloat = 0x1.ffffffp127;
    if (!std::isfinite(value) || std::fabs(value) >= overflowsFloat)
        return std::nullopt;
    return static_cast<float>(value);
}

double Calculation::checked(double result, bool fromNonZero)
{
    if (!std::isfinite(result) || (result == 0 && fromNonZero))
        failed_ = true;
    return result;
}

double Calculation::input(double value) { return checked(value, false); }

double Calculation::mul(double a, double b) { return checked(a * b, a != 0 && b != 0); }

// A division by 0 gives an infinity or not a number, which fails like an overflow.
double Calculation::div(double a, double b) { return checked(a / b, a != 0); }

// With gradual underflow a sum is 0 only when the operands cancel exactly: a true 0.
double Calculation::add(double a, double b) { return checked(a + b, false); }

double Calculation::sub(double a, double b) { return checked(a - b, false); }

float Calculation::single(double value)
{
    const std::optional<float> rounded = singleRound(value);
    if (!rounded || (*rounded == 0 && value != 0)) {
        failed_ = true;
        return 0;
    }
    return *rounded;
}

} // namespace voltaric
