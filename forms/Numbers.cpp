#include "forms/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace forms {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Independent of the process locale: the point is always ".".
double parseC(const std::string &text)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(text.c_str(), nullptr, c);
}

// digits: significant digits wanted; fixed notation for exponents -4 to 14.
QString show(double value, int digits)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    if (value == 0)
        return QStringLiteral("0");   // also for -0
    char buffer[64];
    // d.ddddde±x, rounded to the wanted digits; the exponent is the rounded value's.
    // to_chars, unlike printf, ignores the process locale that Qt takes from the user.
    char *end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, digits - 1).ptr;
    const std::string text(buffer, end);
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, 1) + (digits > 1 ? text.substr(2, e - 2) : std::string());
    const int exponent = std::atoi(text.c_str() + e + 1);
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    std::string out = value < 0 ? "-" : "";
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            out += "0." + std::string(std::size_t(-exponent - 1), '0') + mantissa;
        } else {
            const auto whole = std::size_t(exponent) + 1;
            if (mantissa.size() <= whole)
                out += mantissa + std::string(whole - mantissa.size(), '0');
            else
                out += mantissa.substr(0, whole) + "." + mantissa.substr(whole);
        }
    } else {
        out += mantissa.substr(0, 1);
        if (mantissa.size() > 1)
            out += "." + mantissa.substr(1);
        out += "E" + std::to_string(exponent);
    }
    return QString::fromLatin1(out.c_str());
}

} // namespace

double Val(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool digits = false;
    while (i < n && isDigit(text[i]))
        ++i, digits = true;
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i]))
            ++i, digits = true;
    }
    if (!digits)
        return 0;
    // an exponent counts only with at least one digit: "1e" reads as 1
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return parseC(text.mid(start, i - start).toStdString());
}

QString Str(double value) { return show(value, 15); }
QString Str(float value) { return show(double(value), 7); }
QString Str(int value) { return QString::number(value); }

} // namespace forms
