#include "NumberText.h"
#include "Errors.h"

#include <QLocale>
#include <cerrno>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace numtext {
namespace {

QChar SystemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.at(0);
}

QChar &Separator()
{
    static QChar separator = SystemDecimalSeparator();
    return separator;
}

// Values at or beyond this round to infinity when held as a double:
// the largest double plus half of its last place (a tie goes to even, i.e. up).
const long double kDoubleOverflow = static_cast<long double>(DBL_MAX) + std::ldexp(1.0L, 970);

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads the number with any of the given characters as decimal separator.
std::optional<long double> Read(const QString &text, const QChar *separators, int separatorCount)
{
    const auto isSeparator = [&](QChar c) {
        for (int k = 0; k < separatorCount; ++k)
            if (c == separators[k])
                return true;
        return false;
    };
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == u' ')
        ++i;

    std::string ascii;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            ascii += '-';
        ++i;
    }
    bool mantissa = false;
    std::string digits;
    while (i < n && IsDigit(text[i])) {
        digits += char(text[i].unicode());
        ++i;
        mantissa = true;
    }
    // The point is added even without a fraction: with a comma as separator "-,5" becomes "-.5"
    // and "12" becomes "12.".
    digits += '.';
    if (i < n && isSeparator(text[i])) {
        ++i;
        mantissa = true;
        while (i < n && IsDigit(text[i])) {
            digits += char(text[i].unicode());
            ++i;
        }
    }
    // Digits or a separator must have been seen, so empty text or a lone sign is refused, while a
    // lone separator reads as 0.
    if (!mantissa)
        return std::nullopt;
    ascii += digits == "." ? std::string("0.") : digits;

    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            negative = text[i] == u'-';
            ++i;
        }
        int exponent = 0;
        while (i < n && IsDigit(text[i])) {
            // Checked before each further digit, so 4999 is accepted, 5000 is refused, and the int
            // cannot overflow however long the text is. An e without digits counts as exponent 0.
            if (exponent >= 500)
                return std::nullopt;
            exponent = exponent * 10 + (text[i].unicode() - u'0');
            ++i;
        }
        ascii += 'e';
        if (negative)
            ascii += '-';
        ascii += std::to_string(exponent);
    }
    while (i < n && text[i] == u' ')
        ++i;
    if (i != n)
        return std::nullopt;

    // With a fixed C locale strtold_l expects the point written above, whatever the process locale
    // is. The locale object is created once and kept.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    errno = 0;
    const long double value = strtold_l(ascii.c_str(), nullptr, cLocale);
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;   // beyond the extended range; too small ones come back as 0 or subnormal
    return value;
}

} // namespace

QChar DecimalSeparator() { return Separator(); }

void SetDecimalSeparator(QChar separator) { Separator() = separator; }

void LoadSystemDecimalSeparator() { Separator() = SystemDecimalSeparator(); }

QString FormatFloat(double value, QChar separator)
{
    if (value == 0)
        return QStringLiteral("0");
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    // 18 significant digits, correctly rounded, then half-up at the 16th.
    // to_chars, unlike printf, ignores the process locale, whose decimal point may be
    // more than one byte and would shift the digits read by position below.
    char buffer[40] = {};
    std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value), std::chars_format::scientific, 17);
    char digits[16];
    digits[0] = buffer[0];
    // buffer[1] is the point, so buffer[15] holds the 15th digit, buffer[16] the 16th, buffer[19]
    // the e and buffer[20] the sign of the exponent.
    for (int k = 1; k < 15; ++k)
        digits[k] = buffer[k + 1];
    int exponent = std::atoi(buffer + 20);
    // A carry runs left through nines: 0.9999999999999999 gives fifteen nines followed by an 8, so
    // all turn to 0, the first becomes 1, the exponent goes from -1 to 0 and the text is "1".
    if (buffer[16] >= '5') {
        int k = 14;
        while (k >= 0 && digits[k] == '9')
            digits[k--] = '0';
        if (k >= 0) {
            ++digits[k];
        } else {
            digits[0] = '1';
            ++exponent;
        }
    }
    int count = 15;
    while (count > 1 && digits[count - 1] == '0')
        --count;

    QString text;
    if (value < 0)
        text += u'-';
    const auto appendDigits = [&](int from, int to) {
        for (int k = from; k < to; ++k)
            text += QChar(u'0' + (digits[k] - '0'));
    };
    // 1500 has exponent 3 and the digits 15, so two zeros are added. 0.0001 is still written
    // plainly, while 0.00001 becomes "1E-5" and 1e15 becomes "1E15".
    if (exponent >= -4 && exponent <= 14) {
        if (exponent >= 0) {
            const int whole = exponent + 1;
            appendDigits(0, std::min(whole, count));
            for (int k = count; k < whole; ++k)
                text += u'0';
            if (count > whole) {
                text += separator;
                appendDigits(whole, count);
            }
        } else {
            text += u'0';
            text += separator;
            for (int k = 0; k < -exponent - 1; ++k)
                text += u'0';
            appendDigits(0, count);
        }
    } else {
        appendDigits(0, 1);
        if (count > 1) {
            text += separator;
            appendDigits(1, count);
        }
        text += u'E';
        if (exponent < 0)
            text += u'-';
        text += QString::number(std::abs(exponent));
    }
    return text;
}

QString FormatFloat(double value) { return FormatFloat(value, DecimalSeparator()); }

std::optional<long double> ReadNumber(const QString &text, QChar separator)
{
    return Read(text, &separator, 1);
}

std::optional<long double> ReadNumber(const QString &text) { return ReadNumber(text, DecimalSeparator()); }

std::optional<long double> ReadStoredNumber(const QString &text)
{
    // Text stored with a point or a comma still reads after the separator changes. Only one
    // separator is taken, so "1.234,5" is refused.
    const QChar separators[] = {u'.', u',', DecimalSeparator()};
    return Read(text, separators, 3);
}

double StrToFloat(const QString &text)
{
    const auto value = ReadNumber(text);
    if (!value)
        throw NotAFloatError(text);
    return ToDouble(*value);
}

double ToDouble(long double value)
{
    // Infinity and NaN pass through; only a finite value that would round to infinity is an
    // overflow.
    if (std::isfinite(value) && std::fabs(value) >= kDoubleOverflow)
        throw EOverflow(QStringLiteral("Floating point overflow"));
    return static_cast<double>(value);
}

} // namespace numtext
