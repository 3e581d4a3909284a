// The forms' reading of a box (Val) and showing of a number (Str). The input is read as text;
// its first 8 bytes are also shown as a double and its first 4 as a float.
#include "tests/fuzz/Properties.h"

#include "forms/Numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace {

using forms::Str;
using forms::Val;

bool Same(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

QString Text(double value) { return QString::number(value, 'g', 17); }

// Val of Str(x) gives x to the precision shown, and shows as the same text.
void CheckShowing(double x)
{
    const QString text = Str(x);
    const double back = Val(text);
    if (std::isinf(back)) {
        // a number beyond the range of a double reads as an infinity: only the largest show one
        FUZZ_CHECK(text == QStringLiteral("1.79769313486232E308") || text == QStringLiteral("-1.79769313486232E308"), text);
        return;
    }
    // half a unit of the 15th digit, and half a unit of the double read back
    FUZZ_CHECK(std::fabs(static_cast<long double>(back) - x) <= 5.12e-15L * std::fabs(back) + 0x1p-1074L,
               text + u' ' + Text(x));
    FUZZ_CHECK(Str(back) == text, text + u' ' + Str(back));
    if (x > 0)
        FUZZ_CHECK(Str(-x) == u'-' + text, text);
}

// A float: 7 digits shown and read back give x to the precision shown. Held as a float again
// and shown, the text may differ in its last digit: the float nearest a shown power of ten can
// lie just below it (1E28 becomes 9.999999E27), and subnormal floats hold fewer than 7 digits.
void CheckShowing(float x)
{
    const QString text = Str(x);
    const double back = Val(text);
    FUZZ_CHECK(std::isfinite(back), text);
    FUZZ_CHECK(std::fabs(back - double(x)) <= 5.000001e-7 * std::fabs(back), text + u' ' + Text(x));
    const QString again = Str(static_cast<float>(back));
    FUZZ_CHECK(std::fabs(Val(again) - double(x)) <= 1.1e-6 * std::fabs(double(x)) + 0x1p-149, text + u' ' + again);
}

// The leading number of any text: blanks before it and anything after it change nothing.
void CheckReading(const QString &text)
{
    const double value = Val(text);
    FUZZ_CHECK(!std::isnan(value), text);
    FUZZ_CHECK(Same(Val(u' ' + text), value) && Same(Val(u'\t' + text), value), text);
    FUZZ_CHECK(Same(Val(text + u'x'), value), text);
    if (std::isfinite(value))
        CheckShowing(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CheckReading(fuzz::InputText(data, size));
    if (const auto x = fuzz::LeadingNumber<double>(data, size))
        CheckShowing(*x);
    if (const auto x = fuzz::LeadingNumber<float>(data, size))
        CheckShowing(*x);
    return 0;
}
