#pragma once
// Lists and tab rows are filled as one text, one name a line.
#include <QString>
#include <QStringList>

// Splits at CR, LF and CR LF; a final line break ends the last line and adds none.
QStringList LinesOfText(const QString &text);

// Every line followed by CR LF.
QString TextOfLines(const QStringList &lines);
