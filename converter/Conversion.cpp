/*
 * Turns typed text into a value, scales it by the ratio of two unit factors and formats the
 * outcome as a list row; an operation with no defined result throws instead of yielding NaN.
 */
#include "Conversion.h"
#include "Errors.h"
#include "NumberText.h"

#include <cmath>

namespace conv {

double ValueOf(const QString &valueText)
{
    const auto value = numtext::ReadNumber(valueText);
    // Text that is no number counts as 1.
    return value ? numtext::ToDouble(*value) : 1.0;
}

double Convert(double value, double factor, double currentFactor)
{
    // With value 2.5, factor 500 and current factor 1000 the product is 1250 and the result 1.25.
    const long double product = static_cast<long double>(value) * factor;
    if (std::isnan(product) && !std::isnan(value) && !std::isnan(factor))
        throw EInvalidOp(QStringLiteral("Invalid floating point operation"));   // infinity × 0
    if (currentFactor == 0) {
        if (product != 0)
            throw EZeroDivide(QStringLiteral("Floating point division by zero"));
        throw EInvalidOp(QStringLiteral("Invalid floating point operation"));   // 0 ÷ 0
    }
    const long double quotient = product / currentFactor;
    if (std::isnan(quotient) && !std::isnan(product) && !std::isnan(currentFactor))
        throw EInvalidOp(QStringLiteral("Invalid floating point operation"));   // infinity ÷ infinity
    return numtext::ToDouble(quotient);
}

QString ResultLine(double result, const QString &unitName)
{
    return numtext::FormatFloat(result) + QStringLiteral("  ") + unitName;
}

} // namespace conv
