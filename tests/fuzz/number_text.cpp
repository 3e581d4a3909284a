// The converter's number text: reading any text (the value box, a factor of the file) and
// showing any double. The input is read as text; its first 8 bytes are also shown as a double.
#include "tests/fuzz/Properties.h"

#include "converter/core/Errors.h"
#include "converter/core/NumberText.h"

#include <QRegularExpression>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

using Number = std::optional<long double>;

Number Read(const QString &text) { return numtext::ReadNumber(text, u'.'); }

bool Same(const Number &a, const Number &b)
{
    return a.has_value() == b.has_value() && (!a || (*a == *b && std::signbit(*a) == std::signbit(*b)));
}

QString Text(long double value) { return QString::number(double(value), 'g', 17); }

// The general format with 15 significant digits: fixed notation for decimal exponents -4 to 14,
// else one digit, the rest after the point and E with the exponent; no trailing zeros.
bool IsNumberText(const QString &text)
{
    static const QRegularExpression fixed(QStringLiteral("^-?(0|[1-9][0-9]*)(?:\\.([0-9]*[1-9]))?$"));
    static const QRegularExpression scientific(QStringLiteral("^-?[1-9](?:\\.([0-9]*[1-9]))?E(-?[1-9][0-9]*)$"));
    if (const auto m = fixed.match(text); m.hasMatch()) {
        const QString whole = m.captured(1), fraction = m.captured(2);
        if (whole != u'0')
            return whole.size() + fraction.size() <= 15 && whole.size() <= 15;
        if (fraction.isEmpty())
            return text == u'0';   // zero has no sign
        const qsizetype zeros = fraction.indexOf(QRegularExpression(QStringLiteral("[1-9]")));
        return zeros <= 3 && fraction.size() - zeros <= 15;
    }
    if (const auto m = scientific.match(text); m.hasMatch()) {
        const int exponent = m.captured(2).toInt();
        return 1 + m.captured(1).size() <= 15 && (exponent < -4 || exponent > 14);
    }
    return false;
}

// A double shown and read back gives the number shown, to its 15 digits.
void CheckShowing(double x)
{
    const QString text = numtext::FormatFloat(x, u'.');
    FUZZ_CHECK(IsNumberText(text), text);
    FUZZ_CHECK(numtext::FormatFloat(x, u',') == fuzz::Swapped(text), text);
    const Number back = Read(text);
    FUZZ_CHECK(back.has_value(), text);
    // within half a unit of the 15th digit (the digits are rounded to 18 first)
    FUZZ_CHECK(std::fabs(*back - x) <= 5.0051e-15L * std::fabs(*back), text + u' ' + Text(x));
    try {
        const double again = numtext::ToDouble(*back);
        FUZZ_CHECK(numtext::FormatFloat(again, u'.') == text, text);
    } catch (const EOverflow &) {
        // only the largest doubles show a number beyond the range of a double
        FUZZ_CHECK(text == QStringLiteral("1.79769313486232E308") || text == QStringLiteral("-1.79769313486232E308"), text);
    }
}

// Any text: the same number under either separator and with blanks around it, none with
// anything after it; held as a double it overflows exactly beyond the range of a double.
void CheckReading(const QString &text)
{
    const Number value = Read(text);
    FUZZ_CHECK(Same(numtext::ReadNumber(fuzz::Swapped(text), u','), value), text);
    FUZZ_CHECK(Same(Read(u' ' + text + u' '), value), text);
    FUZZ_CHECK(!Read(text + u'x'), text);
    if (!text.contains(u','))
        FUZZ_CHECK(Same(numtext::ReadStoredNumber(text), value), text);
    if (!value)
        return;
    FUZZ_CHECK(std::isfinite(*value), text);
    const double nearest = static_cast<double>(*value);
    try {
        const double held = numtext::ToDouble(*value);
        FUZZ_CHECK(held == nearest && !std::isinf(nearest), text);
        CheckShowing(held);
    } catch (const EOverflow &) {
        FUZZ_CHECK(std::isinf(nearest), text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CheckReading(fuzz::InputText(data, size));
    if (const auto x = fuzz::LeadingNumber<double>(data, size))
        CheckShowing(*x);
    return 0;
}
