#include "converter/core/NumberText.h"
#include "converter/core/Errors.h"

#include <QLocale>
#include <array>
#include <cerrno>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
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

// The exact arithmetic below needs the x86 extended format.
static_assert(std::numeric_limits<long double>::digits == 64, "long double must have a 64-bit significand");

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

// A number text taken apart: where its digits stand before and after the separator, and its
// sign and exponent.
struct Scanned {
    bool negative = false;
    qsizetype integerStart = 0, integerEnd = 0, fractionStart = 0, fractionEnd = 0;
    int exponent = 0;
};

// Takes the text apart with any of the given characters as decimal separator; nullopt when it
// is no number text.
std::optional<Scanned> Scan(const QString &text, const QChar *separators, int separatorCount)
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

    Scanned parts;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        parts.negative = text[i] == u'-';
        ++i;
    }
    parts.integerStart = i;
    while (i < n && IsDigit(text[i]))
        ++i;
    parts.integerEnd = i;
    bool mantissa = parts.integerEnd > parts.integerStart;
    parts.fractionStart = parts.fractionEnd = i;
    if (i < n && isSeparator(text[i])) {
        ++i;
        mantissa = true;
        parts.fractionStart = i;
        while (i < n && IsDigit(text[i]))
            ++i;
        parts.fractionEnd = i;
    }
    if (!mantissa)
        return std::nullopt;

    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            negative = text[i] == u'-';
            ++i;
        }
        int exponent = 0;
        while (i < n && IsDigit(text[i])) {
            if (exponent >= 500)
                return std::nullopt;
            exponent = exponent * 10 + (text[i].unicode() - u'0');
            ++i;
        }
        parts.exponent = negative ? -exponent : exponent;
    }
    while (i < n && text[i] == u' ')
        ++i;
    if (i != n)
        return std::nullopt;
    return parts;
}

// The value with a 64-bit significand; nullopt beyond the extended range.
std::optional<long double> ValueOf(const QString &text, const Scanned &parts)
{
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
    take(parts.integerStart, parts.integerEnd);
    take(parts.fractionStart, parts.fractionEnd);
    const int scale = parts.exponent - int(parts.fractionEnd - parts.fractionStart);
    if (significant <= 19 && scale >= -kExactPowers && scale <= kExactPowers) {
        long double value = static_cast<long double>(whole);
        value = scale >= 0 ? value * ExactPowerOfTen(scale) : value / ExactPowerOfTen(-scale);
        return parts.negative ? -value : value;
    }

    std::string ascii;
    ascii.reserve(std::size_t(text.size()) + 8);
    if (parts.negative)
        ascii += '-';
    for (qsizetype k = parts.integerStart; k < parts.integerEnd; ++k)
        ascii += char(text[k].unicode());
    if (parts.integerEnd == parts.integerStart && parts.fractionEnd == parts.fractionStart)
        ascii += '0';
    ascii += '.';
    for (qsizetype k = parts.fractionStart; k < parts.fractionEnd; ++k)
        ascii += char(text[k].unicode());
    ascii += 'e';
    ascii += std::to_string(parts.exponent);

    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    errno = 0;
    const long double value = strtold_l(ascii.c_str(), nullptr, cLocale);
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;   // beyond the extended range; too small ones come back as 0 or subnormal
    return value;
}

std::optional<long double> Read(const QString &text, const QChar *separators, int separatorCount)
{
    const auto parts = Scan(text, separators, separatorCount);
    return parts ? ValueOf(text, *parts) : std::nullopt;
}

// The digits of a decimal number, the first not 0, and the power of ten of the first.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The smallest magnitude whose number text is no longer that of the largest double: the largest
// double plus half a unit of its 15th significant digit, exactly.
const Decimal &LargestTextBound()
{
    static const Decimal bound = [] {
        char buffer[400];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, DBL_MAX, std::chars_format::fixed, 0).ptr;
        Decimal sum{std::string(buffer, end), 0};
        sum.exponent = int(sum.digits.size()) - 1;
        // + 5 at the 16th digit; it carries into the 15th, which is no 9
        sum.digits[15] = char(sum.digits[15] + 5);
        if (sum.digits[15] > '9') {
            sum.digits[15] = char(sum.digits[15] - 10);
            ++sum.digits[14];
        }
        return sum;
    }();
    return bound;
}

// Whether the magnitude of the scanned text lies below the decimal number, decided on the
// text's own digits, however many they are.
bool MagnitudeBelow(const QString &text, const Scanned &parts, const Decimal &number)
{
    // The text's digits in order, integer part first, from its first one that is not 0.
    qsizetype at = parts.integerStart;
    const auto next = [&]() -> int {
        if (at == parts.integerEnd)
            at = parts.fractionStart;
        if (at >= parts.fractionEnd && at >= parts.integerEnd)
            return -1;
        return text[at++].unicode() - u'0';
    };
    int exponent = int(parts.integerEnd - parts.integerStart) - 1 + parts.exponent;
    int digit = next();
    while (digit == 0) {
        --exponent;
        digit = next();
    }
    if (digit < 0)
        return true;   // zero
    if (exponent != number.exponent)
        return exponent < number.exponent;
    for (std::size_t k = 0;; ++k) {
        const int bound = k < number.digits.size() ? number.digits[k] - '0' : 0;
        const int own = digit < 0 ? 0 : digit;
        if (own != bound)
            return own < bound;
        if (digit < 0 && k >= number.digits.size())
            return false;   // equal
        digit = digit < 0 ? -1 : next();
    }
}

// A stored number takes "." and "," besides the separator in force.
std::optional<Scanned> ScanStored(const QString &text)
{
    const QChar separators[] = {u'.', u',', DecimalSeparator()};
    return Scan(text, separators, 3);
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
    const auto parts = ScanStored(text);
    return parts ? ValueOf(text, *parts) : std::nullopt;
}

double ReadStoredFactor(const QString &text)
{
    const auto parts = ScanStored(text);
    const auto value = parts ? ValueOf(text, *parts) : std::nullopt;
    if (!value)
        throw NotAFloatError(text);
    if (std::fabs(*value) > DBL_MAX && MagnitudeBelow(text, *parts, LargestTextBound()))
        return parts->negative ? -DBL_MAX : DBL_MAX;
    return ToDouble(*value);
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
