#include "Unitmanager.h"
#include "Errors.h"
#include "NumberText.h"
#include "SafeFile.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xmlerror.h>
#include <limits>
#include <new>
#include <string>
#include <utility>
#include <vector>

// ---- the catalogue model ----------------------------------------------------

TUnit *TUnitType::FindUnit(QString name) const
{
    return Units.firstNamed(name);
}

bool TUnitType::AppendUnit(std::unique_ptr<TUnit> &unit)
{
    return Units.appendUnique(unit);
}

void TUnitType::GetUnitNames(QStringList &list) const
{
    list.clear();
    list.reserve(qsizetype(Units.size()));
    for (const auto &unit : Units)
        list.append(unit->Name());
}

TUnitType *TManager::FindUnitType(QString name) const
{
    return UnitTypes.firstNamed(name);
}

TUnitType *TManager::AppendUnitType(std::unique_ptr<TUnitType> &unitType)
{
    TUnitType *added = unitType.get();
    return UnitTypes.appendUnique(unitType) ? added : nullptr;
}

void TManager::GetVisibleTypeNames(QStringList &list) const
{
    list.clear();
    for (const auto &unitType : UnitTypes)
        if (unitType->Visible)
            list.append(unitType->Name());
}

// ---- the catalogue file -----------------------------------------------------

namespace {

const xmlChar *Xml(const char *text) { return reinterpret_cast<const xmlChar *>(text); }

const QString OutOfMemory = QStringLiteral("Out of memory");

// A failure of the file as a whole, in the form of a parse error that names no line.
[[noreturn]] void ThrowFileFailure(const QString &reason)
{
    throw EDOMParseError(reason + QStringLiteral("\nLine: 0\n"));
}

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

// A text of the tree as it stands: a leading U+FEFF is a character of the text, no byte-order mark.
QString TextOf(const xmlChar *utf8)
{
    static QStringDecoder decoder(QStringConverter::Utf8,
                                  QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(reinterpret_cast<const char *>(utf8)));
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
        return TextOf(only->content);
    xmlChar *value = xmlNodeListGetString(node->doc, attribute->children, 1);
    if (!value)
        return QString();   // pieces that are all empty
    struct Releaser {
        xmlChar *value;
        ~Releaser() { xmlFree(value); }
    } releaser{value};
    return TextOf(value);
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

// The first 40 characters of the line. Only the bytes that they can take are copied and
// decoded (a GBK character takes at most two), however long the line or the file.
QString SourceLine(const QByteArray &content, int lineNumber)
{
    constexpr qsizetype kQuoted = 40;
    if (lineNumber < 1)
        return QString();
    const char *begin = content.constData();
    const char *const end = begin + content.size();
    for (int line = 1; line < lineNumber; ++line) {
        const void *feed = std::memchr(begin, '\n', std::size_t(end - begin));
        if (!feed)
            return QString();
        begin = static_cast<const char *>(feed) + 1;
    }
    const void *feed = std::memchr(begin, '\n', std::size_t(end - begin));
    qsizetype length = (feed ? static_cast<const char *>(feed) : end) - begin;
    if (length > 0 && begin[length - 1] == '\r')
        --length;
    return DecodeGb2312(QByteArray(begin, std::min(length, 2 * kQuoted))).left(kQuoted);
}

struct FirstError {
    bool set = false;
    QString reason;
    int line = 0;
    bool outOfMemory = false;   // libxml2's or this record's own
};

void RecordFirstError(void *data, xmlErrorPtr error)
{
    auto *first = static_cast<FirstError *>(data);
    if (!error || error->level < XML_ERR_ERROR)
        return;
    if (error->code == XML_ERR_NO_MEMORY)
        first->outOfMemory = true;
    if (first->set) {
        if (first->line == 0)   // the encoding layer knows no line; the parser's next error does
            first->line = error->line;
        return;
    }
    first->set = true;
    first->line = error->line;
    try {   // nothing may leave a callback of the parser
        first->reason = QString::fromUtf8(error->message ? error->message : "").trimmed();
    } catch (...) {
        first->outOfMemory = true;
    }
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

// The reason on one line (the encoding layer's names the bad bytes on a second one), then the
// line number and the line's start.
[[noreturn]] void ThrowParseError(const QString &reason, int line, const QByteArray &content)
{
    QString oneLine = reason;
    oneLine.replace(u'\n', u' ');
    throw EDOMParseError(oneLine + QStringLiteral("\nLine: ") + QString::number(line) + u'\n'
                         + SourceLine(content, line));
}

// Declarations in an internal subset are refused at the first one, before any of them takes
// effect: an internal entity is expanded in every attribute that refers to it, whatever the
// parse options say, so a small file could fill the memory. The program's own files carry none.
struct Refusal {
    bool set = false;
    int line = 0;
};

void RefuseDeclaration(void *ctx)
{
    auto *context = static_cast<xmlParserCtxt *>(ctx);
    auto *refusal = static_cast<Refusal *>(context->_private);
    if (!refusal->set) {
        refusal->set = true;
        refusal->line = xmlSAX2GetLineNumber(ctx);
    }
    xmlStopParser(context);
}

void RefuseDeclarations(xmlSAXHandler &sax)
{
    sax.entityDecl = [](void *ctx, const xmlChar *, int, const xmlChar *, const xmlChar *, xmlChar *) {
        RefuseDeclaration(ctx);
    };
    sax.elementDecl = [](void *ctx, const xmlChar *, int, xmlElementContent *) { RefuseDeclaration(ctx); };
    sax.attributeDecl = [](void *ctx, const xmlChar *, const xmlChar *, int, int, const xmlChar *,
                           xmlEnumeration *values) {
        xmlFreeEnumeration(values);   // the handler owns the list of values
        RefuseDeclaration(ctx);
    };
    sax.notationDecl = [](void *ctx, const xmlChar *, const xmlChar *, const xmlChar *) { RefuseDeclaration(ctx); };
    sax.unparsedEntityDecl = [](void *ctx, const xmlChar *, const xmlChar *, const xmlChar *, const xmlChar *) {
        RefuseDeclaration(ctx);
    };
}

// Parses with no network access, no DTD loading and no entity substitution by the parser.
Document Parse(const QByteArray &content)
{
    struct ContextDeleter {
        void operator()(xmlParserCtxt *context) const { xmlFreeParserCtxt(context); }
    };
    std::unique_ptr<xmlParserCtxt, ContextDeleter> context(xmlNewParserCtxt());
    if (!context || !context->sax)
        ThrowFileFailure(OutOfMemory);
    Refusal refusal;
    context->_private = &refusal;
    RefuseDeclarations(*context->sax);
    ErrorCapture capture;
    FirstError &first = capture.first;
    // Fed piece by piece: the parser then holds neither a copy of the whole file nor, for GB2312,
    // the whole of it converted, and running out of memory on a large one is an error it reports.
    struct Source {
        const char *next;
        qsizetype left;
    } source{content.constData(), content.size()};
    const xmlInputReadCallback read = [](void *from, char *buffer, int length) {
        auto *rest = static_cast<Source *>(from);
        const int count = int(std::min<qsizetype>(length, rest->left));
        std::memcpy(buffer, rest->next, std::size_t(count));
        rest->next += count;
        rest->left -= count;
        return count;
    };
    Document document(xmlCtxtReadIO(context.get(), read, nullptr, &source, nullptr, ReadingEncoding(content),
                                    XML_PARSE_NOBLANKS | XML_PARSE_NONET));
    if (first.outOfMemory || context->errNo == XML_ERR_NO_MEMORY)
        ThrowParseError(OutOfMemory, first.line, content);
    if (refusal.set)
        ThrowParseError(QStringLiteral("DTD declarations are not allowed"), refusal.line, content);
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

// One character from UTF-8 to GB2312 through iconv; the number of bytes written, 0 when it
// has no GB2312 form.
std::size_t ToGb2312(const unsigned char *in, int length, char *out, std::size_t room)
{
    static const iconv_t cd = iconv_open("GB2312", "UTF-8");
    if (cd == iconv_t(-1))
        return 0;
    char *from = reinterpret_cast<char *>(const_cast<unsigned char *>(in));
    std::size_t fromLeft = std::size_t(length), toLeft = room;
    char *to = out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    return iconv(cd, &from, &fromLeft, &to, &toLeft) == std::size_t(-1) ? 0 : room - toLeft;
}

// Whether GB2312 bytes read as the given UTF-8 character where the reader takes them for GBK.
bool ReadsBackAs(const char *gb2312, std::size_t length, const unsigned char *utf8, int utf8Length)
{
    static const iconv_t cd = iconv_open("UTF-8", ReadGb2312As);
    if (cd == iconv_t(-1))
        return false;
    char *from = const_cast<char *>(gb2312);
    char back[8];
    char *to = back;
    std::size_t fromLeft = length, toLeft = sizeof back;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    return iconv(cd, &from, &fromLeft, &to, &toLeft) != std::size_t(-1) && fromLeft == 0 &&
           sizeof back - toLeft == std::size_t(utf8Length) && std::memcmp(back, utf8, std::size_t(utf8Length)) == 0;
}

// The GB2312 bytes of a character that read back as it, into bytes; 0 when it has none.
// Each character of the Basic Multilingual Plane is looked up once, then taken from a table.
std::size_t Gb2312Form(char32_t c, char *bytes)
{
    const auto lookUp = [c](char *into) -> std::size_t {
        const QByteArray utf8 = QString::fromUcs4(&c, 1).toUtf8();
        const auto *in = reinterpret_cast<const unsigned char *>(utf8.constData());
        const std::size_t count = ToGb2312(in, int(utf8.size()), into, 8);
        return count > 0 && count <= 2 && ReadsBackAs(into, count, in, int(utf8.size())) ? count : 0;
    };
    if (c > 0xFFFF)
        return lookUp(bytes);
    // 0: not looked up yet; kNone: no form; otherwise the count above the two bytes.
    constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static std::vector<std::uint32_t> forms(0x10000, 0);
    std::uint32_t &form = forms[std::size_t(c)];
    if (form == 0) {
        char found[8];
        const std::size_t count = lookUp(found);
        form = count == 0 ? kNone
                          : std::uint32_t(count) << 16 | std::uint32_t(std::uint8_t(found[0])) << 8 |
                                std::uint8_t(count == 2 ? found[1] : 0);
    }
    if (form == kNone)
        return 0;
    bytes[0] = char(form >> 8 & 0xFF);
    bytes[1] = char(form & 0xFF);
    return form >> 16;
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

bool HasAttribute(const _xmlNode *element, const QString &name)
{
    return FindAttribute(element, name.toUtf8().constData()) != nullptr;
}

bool CatalogueFileExists(const QString &path) { return IsRegularFile(path); }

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
        throw failure(OutOfMemory);
    }
}

void TManager::LoadFromFile(const QString &path)
{
    QByteArray content;
    try {
        content = ReadRegularFile(path);
    } catch (const EFileError &error) {
        ThrowFileFailure(error.Message);
    }
    LoadFromBytes(content);
}

QByteArray TManager::SaveToBytes(const QString &path) const
{
    return QByteArray::fromStdString(DocumentBytes(*this, path));
}

void TManager::LoadFromBytes(const QByteArray &content)
{
    try {
        if (content.size() > std::numeric_limits<int>::max())
            ThrowFileFailure(QStringLiteral("File too large"));
        const Document document = Parse(content);

        UnitTypes.clear();
        const xmlNode *root = xmlDocGetRootElement(document.get());
        UnitTypes.reserve(xmlChildElementCount(const_cast<xmlNode *>(root)));
        if (HasAttribute(root, QStringLiteral("IsAtTop")))
            IsAtTop = AttributeText(root, "IsAtTop") == QLatin1String("fsStayOnTop");

        for (const xmlNode *groupNode = root->children; groupNode; groupNode = groupNode->next) {
            if (!IsChild(groupNode))
                continue;
            auto unitType = std::make_unique<TUnitType>();
            unitType->SetName(AttributeText(groupNode, "Name"));
            unitType->InternationalUnit = AttributeText(groupNode, "InternationalUnit");
            unitType->Visible = AttributeText(groupNode, "Visible") != QLatin1String("UnVisible");
            unitType->Remark = AttributeText(groupNode, "Remark");
            // A refused group still reads its units, then goes with them.
            TUnitType *target = AppendUnitType(unitType);
            if (!target)
                target = unitType.get();
            target->Units.reserve(xmlChildElementCount(const_cast<xmlNode *>(groupNode)));

            for (const xmlNode *unitNode = groupNode->children; unitNode; unitNode = unitNode->next) {
                if (!IsChild(unitNode))
                    continue;
                auto unit = std::make_unique<TUnit>();
                unit->SetName(AttributeText(unitNode, "Name"));
                unit->Dynameter = numtext::ReadStoredFactor(AttributeText(unitNode, "Dynameter"));
                unit->Remark = AttributeText(unitNode, "Remark");
                target->AppendUnit(unit);
            }
        }
    } catch (const std::bad_alloc &) {
        ThrowFileFailure(OutOfMemory);
    }
}
