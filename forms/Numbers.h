#pragma once
// Number text of the forms: reading a box and showing a number, independent of the
// user's regional settings.
#include <QString>

namespace forms {

// The leading number of a text: blanks skipped, optional sign, digits with at most one
// ".", an optional exponent (E or e, optional sign, at least one digit). Reading stops
// at the first character that does not fit; 0 when no number begins the text. A number
// beyond the 64-bit range reads as an infinity of its sign.
double Val(const QString &text);

// Decimal text: "-" for negatives only, "0" before the point, no trailing zeros, no
// thousands separators; fixed notation for 1E-4 <= |x| < 1E15, else "1.5E20", "1E-6".
// A 64-bit value carries up to 15 significant digits, a 32-bit value up to 7.
QString Str(double value);
QString Str(float value);
QString Str(int value);

} // namespace forms
