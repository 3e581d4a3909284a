#include "Unitmanager.h"
#include "Errors.h"
#include "NumberText.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <iconv.h>
#include <limits>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

// ---- the catalogue model ----------------------------------------------------

TUnit *TUnitType::FindUnit(QString name) const
{
    for (std::size_t i = 0; i < Units.size(); ++i)
        if (Units[i]->Name == name)
            return Units[i].get();
    return nullptr;
}

bool TUnitType::AppendUnit(std::unique_ptr<TUnit> &unit)
{
    if (FindUnit(unit->Name))
        return false;
    Units.push_back(std::move(unit));
    return true;
}

void TUnitType::GetUnitNames(QStringList &list) const
{
    list.clear();
    for (const auto &unit : Units)
        list.append(unit->Name);
}

TUnitType *TManager::FindUnitType(QString name) const
{
    for (std::size_t i = 0; i < UnitTypes.size(); ++i)
        if (UnitTypes[i]->Name == name)
            return UnitTypes[i].get();
    return nullptr;
}

TUnitType *TManager::AppendUnitType(std::unique_ptr<TUnitType> &unitType)
{
    if (FindUnitType(unitType->Name))
        return nullptr;
    UnitTypes.push_back(std::move(unitType));
    return UnitTypes.back().get();
}

void TManager::GetVisibleTypeNames(QStringList &list) const
{
    list.clear();
    for (const auto &unitType : UnitTypes)
        if (unitType->Visible)
            list.append(unitType->Name);
}

// ---- the catalogue file -----------------------------------------------------

namespace {

const xmlChar *Xml(const char *text) { return reinterpret_cast<const xmlChar *>(text); }

struct DocumentDeleter {
    void operator()(xmlDoc *document) const { xmlFreeDoc(document); }
};
using Document = std::unique_ptr<xmlDoc, DocumentDeleter>;

// Attributes are found by exact name; the file uses no namespaces.
const xmlAttr *FindAttribute(const xmlNode *element, const char *name)
{
    if (!element || element->type != XML_ELEMENT_NODE)
        return nullptr;
    for (const xmlAttr *attribute = element->properties; attribute; attribute = attribute->next)
        if (!attribute->ns && xmlStrEqual(attribute->name, Xml(name)))
            return attribute;
    return nullptr;
}

// The attribute's text; an absent attribute (or a node that is no element) is Null,
// which cannot become text.
QString AttributeText(const xmlNode *node, const char *name)
{
    const xmlAttr *attribute = FindAttribute(node, name);
    if (!attribute)
        throw EVariantTypeCastError(QStringLiteral("Could not convert variant of type (Null) into type (String)"));
    const xmlNode *only = attribute->children;
    if (!only)
        return QString();
    if (!only->next && only->type == XML_TEXT_NODE)   // the usual case: one plain text
        return QString::fromUtf8(reinterpret_cast<const char *>(only->content));
    xmlChar *value = xmlNodeListGetString(node->doc, attribute->children, 1);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(value));
    xmlFree(value);
    return text;
}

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

void SetAttribute(xmlNode *element, const char *name, const QString &value)
{
    xmlNewProp(element, Xml(name), Xml(value.toUtf8().constData()));
}

double ReadFactor(const QString &text)
{
    const auto value = numtext::ReadStoredNumber(text);
    if (!value)
        throw NotAFloatError(text);
    // The number text of the largest doubles rounds up past their range ("1.79769313486232E308"):
    // what lies above the largest double by less than half a unit of the 15th significant digit
    // reads as the largest double, so that every factor saved loads again.
    constexpr long double largestText = static_cast<long double>(DBL_MAX) + 5e293L;
    if (std::fabs(*value) > DBL_MAX && std::fabs(*value) < largestText)
        return *value < 0 ? -DBL_MAX : DBL_MAX;
    return numtext::ToDouble(*value);
}

// White space between elements is no child node of the document.
bool IsChild(const xmlNode *node) { return !(node->type == XML_TEXT_NODE && xmlIsBlankNode(node)); }

// What the platform the file format comes from writes under the name GB2312 is GBK, its superset.
const char *const ReadGb2312As = "GBK";

// A file that declares GB2312 is read as GBK; any other declaration is the parser's to follow.
const char *ReadingEncoding(const QByteArray &content)
{
    static const QRegularExpression gb2312(QStringLiteral(R"(^<\?xml\s[^>]*?\bencoding\s*=\s*(["'])GB2312\1)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return gb2312.match(QString::fromLatin1(content.left(256))).hasMatch() ? ReadGb2312As : nullptr;
}

QString DecodeGb2312(const QByteArray &bytes)
{
    iconv_t cd = iconv_open("UTF-8", ReadGb2312As);
    if (cd == iconv_t(-1))
        return QString::fromLatin1(bytes);
    QByteArray out;
    char buffer[256];
    char *in = const_cast<char *>(bytes.constData());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char *outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        const int error = errno;
        out.append(buffer, outPtr - buffer);
        if (rc == std::size_t(-1) && error != E2BIG) {
            out.append("\xEF\xBF\xBD");   // a byte that is no GB2312 text
            ++in;
            --inLeft;
        }
    }
    iconv_close(cd);
    return QString::fromUtf8(out);
}

QString SourceLine(const QByteArray &content, int lineNumber)
{
    if (lineNumber < 1)
        return QString();
    const QList<QByteArray> lines = content.split('\n');
    if (lineNumber > lines.size())
        return QString();
    QByteArray line = lines[lineNumber - 1];
    if (line.endsWith('\r'))
        line.chop(1);
    return DecodeGb2312(line).left(40);
}

struct FirstError {
    bool set = false;
    QString reason;
    int line = 0;
};

void RecordFirstError(void *data, xmlErrorPtr error)
{
    auto *first = static_cast<FirstError *>(data);
    if (!error || error->level < XML_ERR_ERROR)
        return;
    if (first->set) {
        if (first->line == 0)   // the encoding layer knows no line; the parser's next error does
            first->line = error->line;
        return;
    }
    first->set = true;
    first->reason = QString::fromUtf8(error->message ? error->message : "").trimmed();
    first->line = error->line;
}

// Routes libxml2's errors (the encoding layer's too) to one record while a parse runs.
class ErrorCapture {
public:
    ErrorCapture() : handler_(xmlStructuredError), context_(xmlStructuredErrorContext)
    {
        xmlSetStructuredErrorFunc(&first, RecordFirstError);
    }
    ~ErrorCapture() { xmlSetStructuredErrorFunc(context_, handler_); }
    ErrorCapture(const ErrorCapture &) = delete;
    ErrorCapture &operator=(const ErrorCapture &) = delete;
    FirstError first;

private:
    xmlStructuredErrorFunc handler_;
    void *context_;
};

[[noreturn]] void ThrowParseError(const QString &reason, int line, const QByteArray &content)
{
    throw EDOMParseError(reason + QStringLiteral("\nLine: ") + QString::number(line) + u'\n'
                         + SourceLine(content, line));
}

// Parses with no network access, no DTD loading and no entity substitution by the parser
// (libxml2 bounds the expansion of internal entities when attribute texts are read).
Document Parse(const QByteArray &content)
{
    struct ContextDeleter {
        void operator()(xmlParserCtxt *context) const { xmlFreeParserCtxt(context); }
    };
    std::unique_ptr<xmlParserCtxt, ContextDeleter> context(xmlNewParserCtxt());
    if (!context)
        throw EDOMParseError(QStringLiteral("Out of memory\nLine: 0\n"));
    ErrorCapture capture;
    FirstError &first = capture.first;
    Document document(xmlCtxtReadMemory(context.get(), content.constData(), int(content.size()), nullptr,
                                        ReadingEncoding(content), XML_PARSE_NOBLANKS | XML_PARSE_NONET));
    if (!document || !xmlDocGetRootElement(document.get())) {
        if (!first.set) {
            const xmlError *last = xmlCtxtGetLastError(context.get());
            first.reason = QString::fromUtf8(last && last->message ? last->message : "Document is empty").trimmed();
            first.line = last ? last->line : 0;
        }
        ThrowParseError(first.reason, first.line, content);
    }
    return document;
}

} // namespace

bool HasAttribute(const _xmlNode *element, const QString &name)
{
    return FindAttribute(element, name.toUtf8().constData()) != nullptr;
}

void TManager::SaveToFile(const QString &path) const
{
    Document document(xmlNewDoc(Xml("1.0")));
    xmlNode *root = xmlNewDocNode(document.get(), nullptr, Xml("TManager"), nullptr);
    xmlDocSetRootElement(document.get(), root);
    // A text that XML cannot hold would make a file that no longer loads: refuse to write it.
    const auto set = [&path](xmlNode *element, const char *name, const QString &value) {
        if (const char32_t c = UnstorableCharacter(value))
            throw EFileWriteError(QStringLiteral("Cannot write file %1: the text \"%2\" holds the character U+%3, "
                                                 "which the file cannot store")
                                      .arg(path, value, QString::number(uint(c), 16).toUpper().rightJustified(4, u'0')));
        SetAttribute(element, name, value);
    };
    set(root, "Version", Version);
    set(root, "CopyRight", CopyRight);
    set(root, "Remark", Remark);
    set(root, "IsAtTop", IsAtTop ? QStringLiteral("fsStayOnTop") : QStringLiteral("fsNormal"));
    for (const auto &unitType : UnitTypes) {
        xmlNode *group = xmlNewChild(root, nullptr, Xml("TUnitType"), nullptr);
        set(group, "Name", unitType->Name);
        set(group, "InternationalUnit", unitType->InternationalUnit);
        set(group, "Visible", unitType->Visible ? QStringLiteral("IsVisible") : QStringLiteral("UnVisible"));
        set(group, "Remark", unitType->Remark);
        for (const auto &unit : unitType->Units) {
            xmlNode *element = xmlNewChild(group, nullptr, Xml("TUnit"), nullptr);
            set(element, "Name", unit->Name);
            set(element, "Dynameter", numtext::FormatFloat(unit->Dynameter));
            set(element, "Remark", unit->Remark);
        }
    }

    // Characters that GB2312 cannot hold are written as character references.
    xmlChar *text = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(document.get(), &text, &size, "GB2312");
    const QByteArray bytes(reinterpret_cast<const char *>(text), text ? size : 0);
    xmlFree(text);
    if (!text || size <= 0)
        throw EFileWriteError(QStringLiteral("Cannot write file %1: the catalogue cannot be encoded as GB2312").arg(path));

    // The old file is replaced only once the new one is written in full.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EFileWriteError(QStringLiteral("Cannot write file %1: %2").arg(path, file.errorString()));
}

void TManager::LoadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EDOMParseError(file.errorString() + QStringLiteral("\nLine: 0\n"));
    const QByteArray content = file.readAll();
    file.close();
    if (content.size() > std::numeric_limits<int>::max())
        throw EDOMParseError(QStringLiteral("File too large\nLine: 0\n"));
    const Document document = Parse(content);

    UnitTypes.clear();
    const xmlNode *root = xmlDocGetRootElement(document.get());
    if (HasAttribute(root, QStringLiteral("IsAtTop")))
        IsAtTop = AttributeText(root, "IsAtTop") == QLatin1String("fsStayOnTop");

    for (const xmlNode *groupNode = root->children; groupNode; groupNode = groupNode->next) {
        if (!IsChild(groupNode))
            continue;
        auto unitType = std::make_unique<TUnitType>();
        unitType->Name = AttributeText(groupNode, "Name");
        unitType->InternationalUnit = AttributeText(groupNode, "InternationalUnit");
        unitType->Visible = AttributeText(groupNode, "Visible") != QLatin1String("UnVisible");
        unitType->Remark = AttributeText(groupNode, "Remark");
        // A refused group still reads its units, then goes with them.
        TUnitType *target = AppendUnitType(unitType);
        if (!target)
            target = unitType.get();

        for (const xmlNode *unitNode = groupNode->children; unitNode; unitNode = unitNode->next) {
            if (!IsChild(unitNode))
                continue;
            auto unit = std::make_unique<TUnit>();
            unit->Name = AttributeText(unitNode, "Name");
            unit->Dynameter = ReadFactor(AttributeText(unitNode, "Dynameter"));
            unit->Remark = AttributeText(unitNode, "Remark");
            target->AppendUnit(unit);
        }
    }
}
