#include "NumberText.h"
#include "Errors.h"

#include <QLocale>
#include <array>
#include <cerrno>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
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

// Powers of ten that a 64-bit significand holds exactly (5^27 < 2^64).
constexpr int kExactPowers = 27;

long double ExactPowerOfTen(int exponent)
{
    static const auto powers = [] {
        std::array<long double, kExactPowers + 1> table{};
        table[0] = 1;
        for (int k = 1; k <= kExactPowers; ++k)
            table[std::size_t(k)] = table[std::size_t(k - 1)] * 10;
        return table;
    }();
    return powers[std::size_t(exponent)];
}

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

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // The digits as they stand, and as a whole number with a decimal exponent while it fits.
    const qsizetype integerStart = i;
    while (i < n && IsDigit(text[i]))
        ++i;
    const qsizetype integerEnd = i;
    bool mantissa = integerEnd > integerStart;
    qsizetype fractionStart = i, fractionEnd = i;
    if (i < n && isSeparator(text[i])) {
        ++i;
        mantissa = true;
        fractionStart = i;
        while (i < n && IsDigit(text[i]))
            ++i;
        fractionEnd = i;
    }
    if (!mantissa)
        return std::nullopt;

    bool exponentNegative = false;
    int exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            exponentNegative = text[i] == u'-';
            ++i;
        }
        while (i < n && IsDigit(text[i])) {
            if (exponent >= 500)
                return std::nullopt;
            exponent = exponent * 10 + (text[i].unicode() - u'0');
            ++i;
        }
    }
    while (i < n && text[i] == u' ')
        ++i;
    if (i != n)
        return std::nullopt;

    // Up to 19 significant digits make a whole number below 2^64, which the significand holds;
    // one multiplication or division by an exact power of ten then rounds once, as strtold does.
    std::uint64_t whole = 0;
    int significant = 0;
    const auto take = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k) {
            if (whole == 0 && text[k] == u'0')
                continue;   // a leading zero counts for nothing
            whole = whole * 10 + std::uint64_t(text[k].unicode() - u'0');
            ++significant;
        }
    };
    take(integerStart, integerEnd);
    take(fractionStart, fractionEnd);
    const int scale = (exponentNegative ? -exponent : exponent) - int(fractionEnd - fractionStart);
    if (significant <= 19 && scale >= -kExactPowers && scale <= kExactPowers) {
        long double value = static_cast<long double>(whole);
        value = scale >= 0 ? value * ExactPowerOfTen(scale) : value / ExactPowerOfTen(-scale);
        return negative ? -value : value;
    }

    std::string ascii;
    ascii.reserve(std::size_t(n) + 8);
    if (negative)
        ascii += '-';
    for (qsizetype k = integerStart; k < integerEnd; ++k)
        ascii += char(text[k].unicode());
    if (integerEnd == integerStart && fractionEnd == fractionStart)
        ascii += '0';
    ascii += '.';
    for (qsizetype k = fractionStart; k < fractionEnd; ++k)
        ascii += char(text[k].unicode());
    ascii += 'e';
    if (exponentNegative)
        ascii += '-';
    ascii += std::to_string(exponent);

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
    for (int k = 1; k < 15; ++k)
        digits[k] = buffer[k + 1];
    int exponent = std::atoi(buffer + 20);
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
    if (std::isfinite(value) && std::fabs(value) >= kDoubleOverflow)
        throw EOverflow(QStringLiteral("Floating point overflow"));
    return static_cast<double>(value);
}

} // namespace numtext
