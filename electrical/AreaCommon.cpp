#include "electrical/AreaCommon.h"

#include <cmath>

namespace voltaric {

bool allFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

std::optional<float> singleRound(double value)
{
    // The largest float plus half its last step: from here on, rounding gives an infinity.
    constexpr double overflowsFloat = 0x1.ffffffp127;
    if (!std::isfinite(value) || std::fabs(value) >= overflowsFloat)
        return std::nullopt;
    return static_cast<float>(value);
}

} // namespace voltaric
