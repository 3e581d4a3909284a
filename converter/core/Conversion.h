#pragma once
// The arithmetic of one recomputation of the result list.
#include <QString>

namespace conv {

// The value box's text as a double: 1 when the text is no number;
// EOverflow when the number lies beyond the range of a double.
double ValueOf(const QString &valueText);

// (value × factor) ÷ currentFactor with a 64-bit significand, product first,
// rounded to double at the end. Throws EZeroDivide ("Floating point division by zero"),
// EInvalidOp ("Invalid floating point operation") or EOverflow ("Floating point overflow").
double Convert(double value, double factor, double currentFactor);

// One line of the result list: number text of the result, two spaces, the unit's name.
QString ResultLine(double result, const QString &unitName);

} // namespace conv
