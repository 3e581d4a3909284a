// Reading "Unit.XML" into the catalogue with libxml2: hostile files refused, every failure the file's.
#include "converter/core/CatalogueXml.h"
#include "converter/core/Errors.h"
#include "converter/core/Gb2312.h"
#include "converter/core/NumberText.h"
#include "converter/core/SafeFile.h"
#include "converter/core/Unitmanager.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/valid.h>
#include <libxml/xmlerror.h>
#include <limits>
#include <memory>
#include <new>

namespace {

const xmlChar *Xml(const char *text) { return reinterpret_cast<const xmlChar *>(text); }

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

// White space between elements is no child node of the document.
bool IsChild(const xmlNode *node) { return !(node->type == XML_TEXT_NODE && xmlIsBlankNode(node)); }

// A file that declares GB2312 is read as GBK; any other declaration is the parser's to follow.
const char *ReadingEncoding(const QByteArray &content)
{
    static const QRegularExpression gb2312(QStringLiteral(R"(^<\?xml\s[^>]*?\bencoding\s*=\s*(["'])GB2312\1)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return gb2312.match(QString::fromLatin1(content.left(256))).hasMatch() ? kReadGb2312As : nullptr;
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
    return DecodeGbk(QByteArray(begin, std::min(length, 2 * kQuoted))).left(kQuoted);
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
        ThrowFileFailure(OutOfMemoryMessage());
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
        ThrowParseError(OutOfMemoryMessage(), first.line, content);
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

} // namespace

bool HasAttribute(const xmlNode *element, const QString &name)
{
    return FindAttribute(element, name.toUtf8().constData()) != nullptr;
}

bool CatalogueFileExists(const QString &path) { return IsRegularFile(path); }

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
        ThrowFileFailure(OutOfMemoryMessage());
    }
}
