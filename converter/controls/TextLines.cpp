#include "converter/controls/TextLines.h"

// An empty text gives no lines at all, while empty lines in between are kept: "a\n\nb" gives "a",
// "" and "b".
QStringList LinesOfText(const QString &text)
{
    QStringList lines;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        qsizetype start = i;
        while (i < n && text[i] != u'\r' && text[i] != u'\n')
            ++i;
        lines.append(text.mid(start, i - start));
        // CR is skipped before LF, so the pair counts as one break.
        if (i < n && text[i] == u'\r')
            ++i;
        if (i < n && text[i] == u'\n')
            ++i;
    }
    return lines;
}

QString TextOfLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}
