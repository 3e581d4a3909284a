#include "converter/core/Conversion.h"
#include "converter/core/Errors.h"
#include "converter/core/NumberText.h"

#include <QStringBuilder>

namespace conv {

double ValueOf(const QString &valueText)
{
    const auto value = numtext::ReadNumber(valueText);
    return value ? numtext::ToDouble(*value) : 1.0;
}

double Convert(double value, double factor, double currentFactor)
{
    // Finite doubles: the extended product can neither overflow nor be invalid.
    const long double product = static_cast<long double>(value) * factor;
    if (currentFactor == 0) {
        if (product != 0)
            throw EZeroDivide(QStringLiteral("Floating point division by zero"));
        throw EInvalidOp(QStringLiteral("Invalid floating point operation"));   // 0 ÷ 0
    }
    return numtext::ToDouble(product / currentFactor);
}

QString ResultLine(double result, const QString &unitName)
{
    return numtext::FormatFloat(result) % u"  " % unitName;   // one allocation for the line
}

} // namespace conv
