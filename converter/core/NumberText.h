#pragma once
// Number text of the converter: the general format with 15 significant digits,
// and reading number text back (64-bit significand on x86-64 long double).
#include <QChar>
#include <QString>
#include <optional>

namespace numtext {

// The decimal separator in force: the user's locale's (QLocale::system), "." when none.
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);   // tests and locale changes
void LoadSystemDecimalSeparator();           // read QLocale::system() again

// General format, 15 significant digits, separator given or the one in force.
QString FormatFloat(double value, QChar separator);
QString FormatFloat(double value);

// Reads number text with a 64-bit significand; nullopt when the text is no number.
// Values beyond the extended range are no number; too small ones read as 0.
std::optional<long double> ReadNumber(const QString &text, QChar separator);
std::optional<long double> ReadNumber(const QString &text);

// Reading a factor stored in the catalogue file: "." and "," are taken as the decimal
// separator besides the one in force, so a file written under another locale still loads.
std::optional<long double> ReadStoredNumber(const QString &text);

// A factor stored in the catalogue file, read as above and held as a double: EConvertError when it
// is no number, EOverflow beyond the range of a double. The number text of the largest doubles
// rounds up past that range ("1.79769313486232E308"), so what lies above the largest double by
// less than half a unit of the 15th significant digit, judged on the text's exact decimal value,
// reads as the largest double of its sign, and every factor saved loads again.
double ReadStoredFactor(const QString &text);

// Reads number text with the separator in force as a double: EConvertError ("'%s' is not a
// valid floating point value") when it is no number, EOverflow beyond the range of a double.
double StrToFloat(const QString &text);

// Holds an extended value as a double; throws EOverflow ("Floating point overflow")
// when it lies beyond the range of a double.
double ToDouble(long double value);

} // namespace numtext
