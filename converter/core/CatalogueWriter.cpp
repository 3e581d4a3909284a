// Writing the catalogue as "Unit.XML": the document's bytes in GB2312, then the file replaced safely.
#include "converter/core/Errors.h"
#include "converter/core/Gb2312.h"
#include "converter/core/NumberText.h"
#include "converter/core/SafeFile.h"
#include "converter/core/Unitmanager.h"

#include <cstdint>
#include <new>
#include <string>
#include <utility>

namespace {

// The first character that XML 1.0 cannot carry at all, not even as a reference
// (control characters, lone surrogates, U+FFFE, U+FFFF); 0 when there is none.
char32_t UnstorableCharacter(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;
            continue;
        }
        const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c < 0xFFFE);
        if (!allowed)
            return c;
    }
    return 0;
}

// Writes the document's text straight into its bytes, in the very form that libxml2's
// serializer gives a tree of the same elements saved in GB2312.
class TDocumentWriter {
public:
    explicit TDocumentWriter(const QString &path) : FPath(path) {}

    std::string Bytes;   // grows one character at a time at little cost

    void Open(const char *element) { Bytes.append(1, '<').append(element); }
    void Attribute(const char *name, const QString &value)
    {
        // A text that XML cannot hold would make a file that no longer loads: refuse to write it.
        if (const char32_t c = UnstorableCharacter(value))
            throw EFileWriteError(QStringLiteral("Cannot write file %1: the text \"%2\" holds the character U+%3, "
                                                 "which the file cannot store")
                                      .arg(FPath, value, QString::number(uint(c), 16).toUpper().rightJustified(4, u'0')));
        Bytes.append(1, ' ').append(name).append("=\"");
        AppendValue(value);
        Bytes.push_back('"');
    }
    // Ends the start tag of an element that has children, or the whole element when it has none.
    void EndStart(bool children) { Bytes.append(children ? ">" : "/>"); }
    void Close(const char *element) { Bytes.append("</").append(element).append(1, '>'); }

private:
    // The characters that an attribute value escapes, the rest of ASCII as it is, and every other
    // character in GB2312 where it has a form that reads back as itself (under GBK: U+30FB and
    // U+2015 have none), else as a decimal character reference.
    void AppendValue(const QString &value)
    {
        const QChar *text = value.constData();
        const qsizetype n = value.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = text[i].unicode();
            if (c < 0x80) {
                switch (c) {
                case u'\n': Bytes.append("&#10;"); break;
                case u'\r': Bytes.append("&#13;"); break;
                case u'\t': Bytes.append("&#9;"); break;
                case u'"': Bytes.append("&quot;"); break;
                case u'<': Bytes.append("&lt;"); break;
                case u'>': Bytes.append("&gt;"); break;
                case u'&': Bytes.append("&amp;"); break;
                default: Bytes.push_back(char(c)); break;
                }
                continue;
            }
            char32_t code = c;
            if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate())
                code = QChar::surrogateToUcs4(c, text[++i].unicode());
            char bytes[8];
            if (const std::size_t count = Gb2312Form(code, bytes))
                Bytes.append(bytes, count);
            else
                Bytes.append("&#").append(std::to_string(std::uint32_t(code))).append(1, ';');
        }
    }

    QString FPath;
};

// The whole document, as SaveToFile writes it.
std::string DocumentBytes(const TManager &manager, const QString &path)
{
    TDocumentWriter writer(path);
    std::size_t elements = 1 + manager.UnitTypes.size();
    for (const auto &unitType : manager.UnitTypes)
        elements += unitType->Units.size();
    writer.Bytes.reserve(128 * elements);   // about what an element takes, so that it seldom grows
    writer.Bytes.append("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n");
    writer.Open("TManager");
    writer.Attribute("Version", manager.Version);
    writer.Attribute("CopyRight", manager.CopyRight);
    writer.Attribute("Remark", manager.Remark);
    writer.Attribute("IsAtTop", manager.IsAtTop ? QStringLiteral("fsStayOnTop") : QStringLiteral("fsNormal"));
    writer.EndStart(!manager.UnitTypes.empty());
    for (const auto &unitType : manager.UnitTypes) {
        writer.Open("TUnitType");
        writer.Attribute("Name", unitType->Name());
        writer.Attribute("InternationalUnit", unitType->InternationalUnit);
        writer.Attribute("Visible", unitType->Visible ? QStringLiteral("IsVisible") : QStringLiteral("UnVisible"));
        writer.Attribute("Remark", unitType->Remark);
        writer.EndStart(!unitType->Units.empty());
        for (const auto &unit : unitType->Units) {
            writer.Open("TUnit");
            writer.Attribute("Name", unit->Name());
            writer.Attribute("Dynameter", numtext::FormatFloat(unit->Dynameter));
            writer.Attribute("Remark", unit->Remark);
            writer.EndStart(false);
        }
        if (!unitType->Units.empty())
            writer.Close("TUnitType");
    }
    if (!manager.UnitTypes.empty())
        writer.Close("TManager");
    writer.Bytes.push_back('\n');
    return std::move(writer.Bytes);
}

} // namespace

void TManager::SaveToFile(const QString &path) const
{
    const auto failure = [&path](const QString &reason) {
        return EFileWriteError(QStringLiteral("Cannot write file %1: %2").arg(path, reason));
    };
    try {
        const std::string bytes = DocumentBytes(*this, path);
        ReplaceFile(path, QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    } catch (const EFileError &error) {
        throw failure(error.Message);
    } catch (const std::bad_alloc &) {
        throw failure(OutOfMemoryMessage());
    }
}

QByteArray TManager::SaveToBytes(const QString &path) const
{
    return QByteArray::fromStdString(DocumentBytes(*this, path));
}

