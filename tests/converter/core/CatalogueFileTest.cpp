/*
 * Checks how a unit catalogue (a TManager holding TUnitType groups of TUnit units) is saved and
 * loaded, down to single bytes, error messages and what is left in the folder. Writing tests build
 * a catalogue in memory and compare its bytes with literal text, a stored data file or libxml2's
 * own output. Reading tests write a document into a temporary folder, load it and compare a short
 * summary or the bytes of a new dump. Tests of failed saves put an old file in place first and
 * look at it again afterwards. What limits memory or file size or gives up root runs in the forked
 * child of a death test, which reports by its exit code, so that the limit does not stay with the
 * tests that follow.
 */
#include "tests/converter/core/Support.h"

#include "tests/converter/ChildProcess.h"

#include "converter/core/CatalogueXml.h"

#include <QDir>
#include <cfloat>
#include <cmath>
#include <QFileInfo>
#include <csignal>
#include <cstdlib>
#include <cstdint>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The message expected when the reader needs an attribute that a node does not have. That is an
// element without the attribute, but also a comment, a text or a processing instruction between
// the elements, which has no attributes at all.
const QString kNull = QStringLiteral("Could not convert variant of type (Null) into type (String)");

// The macro has to be a string literal, because it is joined to the "/" while compiling. Names are
// taken as Latin-1, so data files need plain names.
QString Data(const char *name) { return QStringLiteral(MENSORAY_TEST_DATA "/") + QString::fromLatin1(name); }

// Groups as "Name:unit=factor,unit=factor", joined by "|"; a hidden group's name ends in "~".
QString Summary(const TManager &manager)
{
    // An empty visible group gives "name:" and a catalogue without groups gives the empty string.
    // Factors are formatted with a point whatever separator is set, so expected summaries hold
    // under either. International units and remarks are left out; tests that care about them
    // compare them one by one or compare the dump.
    QStringList groups;
    for (const auto &group : manager.UnitTypes) {
        QStringList units;
        for (const auto &unit : group->Units)
            units << unit->Name() + u'=' + numtext::FormatFloat(unit->Dynameter, u'.');
        groups << group->Name() + (group->Visible ? QString() : QStringLiteral("~")) + u':' + units.join(u',');
    }
    return groups.join(u'|');
}

// The catalogue that many tests save or expect to load. Its content is tied to kSmallCatalogueText
// and to the data files indented.xml and renamed.xml, which must load as the same catalogue, so
// they change together. Tests also reach into it by index: UnitTypes[2] is the group with two
// units whose second one carries a remark.
TManager SmallCatalogue()
{
    TManager manager;
    manager.IsAtTop = true;
    TUnitType *mass = AddGroup(manager, QStringLiteral("质量"));
    mass->InternationalUnit = QStringLiteral("千克");
    mass->Remark = QStringLiteral("常用");
    AddUnit(*mass, QStringLiteral("千克"), 1);
    AddUnit(*mass, QStringLiteral("克"), 1000, QStringLiteral("1 克 = 0.001 千克"));
    AddUnit(*mass, QStringLiteral("微量"), 1e-5);
    AddUnit(*mass, QStringLiteral("巨量"), 1e15);
    AddGroup(manager, QStringLiteral("空组"), false);
    TUnitType *length = AddGroup(manager, QStringLiteral("长度"));
    length->InternationalUnit = QStringLiteral("米");
    AddUnit(*length, QStringLiteral("米"), 1);
    AddUnit(*length, QStringLiteral("市尺"), 3, QStringLiteral("1 市尺 = 1/3 米"));
    return manager;
}

// SmallCatalogue as the writer must give it, in UTF-8 here and turned into GB2312 for the
// comparison. Line breaks stand only after the declaration and at the end. The factors show where
// the number text changes to an exponent: 1000 stays as digits, 1e-5 becomes 1E-5 and 1e15 becomes
// 1E15. A group without units is one self-closing element.
const char kSmallCatalogueText[] =
    "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"
    "<TManager Version=\"1.0\" CopyRight=\"Velmora\" Remark=\"\" IsAtTop=\"fsStayOnTop\">"
    "<TUnitType Name=\"质量\" InternationalUnit=\"千克\" Visible=\"IsVisible\" Remark=\"常用\">"
    "<TUnit Name=\"千克\" Dynameter=\"1\" Remark=\"\"/>"
    "<TUnit Name=\"克\" Dynameter=\"1000\" Remark=\"1 克 = 0.001 千克\"/>"
    "<TUnit Name=\"微量\" Dynameter=\"1E-5\" Remark=\"\"/>"
    "<TUnit Name=\"巨量\" Dynameter=\"1E15\" Remark=\"\"/>"
    "</TUnitType>"
    "<TUnitType Name=\"空组\" InternationalUnit=\"\" Visible=\"UnVisible\" Remark=\"\"/>"
    "<TUnitType Name=\"长度\" InternationalUnit=\"米\" Visible=\"IsVisible\" Remark=\"\">"
    "<TUnit Name=\"米\" Dynameter=\"1\" Remark=\"\"/>"
    "<TUnit Name=\"市尺\" Dynameter=\"3\" Remark=\"1 市尺 = 1/3 米\"/>"
    "</TUnitType>"
    "</TManager>\n";

// googletest makes a new object of this class for each test, so each one starts with an empty
// temporary folder of its own and with the point as decimal separator. A test that needs the comma
// sets a further SeparatorGuard inside its body.
class CatalogueFileTest : public testing::Test {
protected:
    SeparatorGuard separator{u'.'};
    QTemporaryDir dir;

    QString Path(const char *name = "Unit.XML") const { return dir.filePath(QString::fromLatin1(name)); }

    // Writes a GB2312 document holding the given body after the declaration.
    QString WriteDocument(const QString &body, const char *name = "Unit.XML") const
    {
        const QString path = Path(name);
        WriteBytes(path, "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n" + ToGb2312(body));
        return path;
    }

    TManager Load(const QString &path) const
    {
        // Starts from a new catalogue, so what is returned comes from the file or from the
        // defaults. Exceptions of the load pass through to the caller, which the error tests rely
        // on. Tests of what a failed load leaves behind call LoadFromFile on a catalogue of their
        // own instead.
        TManager manager;
        manager.LoadFromFile(path);
        return manager;
    }
};

// ---- writing ----

TEST_F(CatalogueFileTest, WritesDeclarationElementsAndAttributesInOrderWithoutWhiteSpace)
{
    EXPECT_EQ(Dump(SmallCatalogue()), ToGb2312(QString::fromUtf8(kSmallCatalogueText)));
}

// Every kind of text and factor that the writer escapes, encodes or formats; its bytes are
// kept in data/saved.xml, so that a change of the writer cannot change the file.
TManager WriterFixture()
{
    TManager manager;
    manager.IsAtTop = true;
    manager.Remark = QStringLiteral("<备注> & \"引号\" 'x'");
    TUnitType *mass = AddGroup(manager, QStringLiteral("质量"));
    mass->InternationalUnit = QStringLiteral("千克");
    mass->Remark = QStringLiteral("常用 · 公制");
    // The factors take in both zeros, the largest double, the smallest positive one and values
    // that need rounding to 15 digits. 1.0 / 3 is cut to 0.333333333333333, and 999999999999999.9
    // has 16 digits and rounds up to 1E15, where the number text also changes its form.
    const struct {
        const char *name;
        double factor;
    } factors[] = {
        {"千克", 1}, {"克", 1000}, {"微量", 1e-5}, {"巨量", 1e15}, {"三分之一", 1.0 / 3}, {"负", -2.5},
        {"零", 0}, {"负零", -0.0}, {"最大", DBL_MAX}, {"最小", 4.9406564584124654e-324}, {"很小", 1e-300},
        {"十五位", 123456789012345}, {"万分之一", 0.0001}, {"进位", 999999999999999.9}, {"七分之一千", 1000.0 / 7},
        {"负小", -1.5e-7},
    };
    for (const auto &f : factors)
        AddUnit(*mass, QString::fromUtf8(f.name), f.factor);
    AddGroup(manager, QStringLiteral("空组"), false);
    TUnitType *odd = AddGroup(manager, QStringLiteral("<a> & \"b\" 'c'"));
    odd->InternationalUnit = QStringLiteral("m²/s");
    odd->Remark = QStringLiteral("line\nbreak\r\ttab\r\n");
    // Texts of characters inside and outside GB2312, characters beyond 16 bits, text that already
    // looks like a reference, blanks at both ends, control characters and the empty text. Each one
    // is used as a name and, with more text after it, as a remark.
    const char16_t *const texts[] = {
        u"€ µ °C ×÷ ± №", u"😀 emoji 𠀀", u"GBK 才有：堃 綫 裏 數", u"&amp; &#8364; ]]>", u"", u"  blanks  ",
        u"全角ＡＢＣ１２３", u"ひらがな カタカナ", u"Ελληνικά Русский", u"\u0080\u009f\u00a0", u"\ue000 私用",
        u"\ufffd", u"tab\there", u"DEL\u007f", u"一二三四五六七八九十百千万亿", u"・―〃々 read back as GBK",
    };
    // The factor is multiplied before each use, so the units get 3, 9, 27 and so on, and two units
    // that changed places would show in the bytes.
    double factor = 1;
    for (const char16_t *text : texts)
        AddUnit(*odd, QString::fromUtf16(text), factor *= 3, QString::fromUtf16(text) + QStringLiteral(" 备注"));
    // Added under a name of its own and renamed afterwards, so that the writer also meets a group
    // with two units of the same name.
    AddUnit(*odd, QStringLiteral("重名"), 0.5)->SetName(QString::fromUtf16(texts[0]));   // a rename does not check
    AddGroup(manager, QString(), false)->Remark = QStringLiteral("无名");
    return manager;
}

TEST_F(CatalogueFileTest, WrittenBytesStayThoseOfTheFixture)
{
    // A change to WriterFixture, even to the order of its units, needs a matching change to
    // saved.xml.
    EXPECT_EQ(Dump(WriterFixture()), ReadBytes(Data("saved.xml")));
}

// The same catalogue as libxml2's own serializer writes a tree of its elements in GB2312.
QByteArray Libxml2Bytes(const TManager &manager)
{
    const auto text = [](const QString &value) { return value.toUtf8(); };
    const auto xml = [](const QByteArray &bytes) { return reinterpret_cast<const xmlChar *>(bytes.constData()); };
    xmlDoc *document = xmlNewDoc(xml("1.0"));
    xmlNode *root = xmlNewDocNode(document, nullptr, xml("TManager"), nullptr);
    // From here on the document owns the root and all that is added below it, so the one
    // xmlFreeDoc at the end frees the whole tree.
    xmlDocSetRootElement(document, root);
    // xmlNewProp copies the value, so the UTF-8 bytes need to live only until the end of the
    // statement. It adds each attribute after the ones already there, which makes the order of the
    // set calls the order of the attributes in the output.
    const auto set = [&](xmlNode *element, const char *name, const QString &value) {
        xmlNewProp(element, reinterpret_cast<const xmlChar *>(name), xml(text(value)));
    };
    set(root, "Version", manager.Version);
    set(root, "CopyRight", manager.CopyRight);
    set(root, "Remark", manager.Remark);
    set(root, "IsAtTop", manager.IsAtTop ? QStringLiteral("fsStayOnTop") : QStringLiteral("fsNormal"));
    for (const auto &group : manager.UnitTypes) {
        xmlNode *element = xmlNewChild(root, nullptr, xml("TUnitType"), nullptr);
        set(element, "Name", group->Name());
        set(element, "InternationalUnit", group->InternationalUnit);
        set(element, "Visible", group->Visible ? QStringLiteral("IsVisible") : QStringLiteral("UnVisible"));
        set(element, "Remark", group->Remark);
        for (const auto &unit : group->Units) {
            xmlNode *child = xmlNewChild(element, nullptr, xml("TUnit"), nullptr);
            set(child, "Name", unit->Name());
            set(child, "Dynameter", numtext::FormatFloat(unit->Dynameter));
            set(child, "Remark", unit->Remark);
        }
    }
    xmlChar *dumped = nullptr;
    int size = 0;
    // The tree holds UTF-8 and is converted here; a character that GB2312 lacks is written as a
    // numeric reference. libxml2 allocates the buffer, so its bytes are copied into the QByteArray
    // before xmlFree releases it.
    xmlDocDumpMemoryEnc(document, &dumped, &size, "GB2312");
    const QByteArray bytes(reinterpret_cast<const char *>(dumped), size);
    xmlFree(dumped);
    xmlFreeDoc(document);
    return bytes;
}

// Whether a character's GB2312 bytes read back as it under GBK, or it has none; only where they
// do not (U+30FB, U+2015) does the writer part from plain GB2312.
bool PlainGb2312KeepsIt(char32_t c)
{
    // Sends the character from UTF-8 to GB2312, reads those bytes as GBK and compares the result
    // with the start. For U+4E2D, three UTF-8 bytes become two GB2312 bytes and come back as the
    // same three, so the answer is true.
    const QByteArray utf8 = QString::fromUcs4(&c, 1).toUtf8();
    iconv_t to = iconv_open("GB2312", "UTF-8"), back = iconv_open("UTF-8", "GBK");
    char gb[8], again[8];
    char *in = const_cast<char *>(utf8.constData()), *out = gb;
    std::size_t inLeft = std::size_t(utf8.size()), outLeft = sizeof gb;
    bool keeps = iconv(to, &in, &inLeft, &out, &outLeft) == std::size_t(-1);   // none: a reference either way
    if (!keeps) {
        // Only the bytes that the first conversion produced are read back: the buffer size less
        // the room left, one byte for a letter and two for a Chinese character. The comparison
        // likewise takes only the filled part of the second buffer.
        char *from = gb, *into = again;
        std::size_t fromLeft = sizeof gb - outLeft, intoLeft = sizeof again;
        keeps = iconv(back, &from, &fromLeft, &into, &intoLeft) != std::size_t(-1) &&
                QByteArray(again, qsizetype(sizeof again - intoLeft)) == utf8;
    }
    iconv_close(to);
    iconv_close(back);
    return keeps;
}

TEST_F(CatalogueFileTest, WrittenBytesAreThoseOfLibxml2sSerializer)
{
    const char32_t candidates[] = {
        U'a', U'Z', U'0', U' ', U'<', U'>', U'&', U'"', U'\'', U'\t', U'\n', U'\r', U';', U'#', 0x7F,
        U'é', U'µ', U'²', U'°', U'×', U'·', 0x85, 0xA0, U'中', U'文', U'单', U'位', U'　', U'～', U'①',
        U'堃', U'綫', U'數', U'ひ', U'カ', U'Ω', U'α', U'Я', U'€', 0xE000, 0xFFFD, 0x1F600, 0x20000,
        U'・', U'―', U'—', U'‖', U'〃',
    };
    // Characters that the writer treats otherwise than plain GB2312 are left out, since the two
    // outputs would differ there by intent. The fixture and the test of texts outside GB2312 cover
    // them.
    std::vector<char32_t> pool;
    for (char32_t c : candidates)
        if (PlainGb2312KeepsIt(c))
            pool.push_back(c);
    // More than 40 of the 48 candidates have to pass. A filter that turned most of them away would
    // leave a comparison that proves little, and an empty pool would make next divide by zero.
    ASSERT_GT(pool.size(), 40u);
    // The start value is fixed, so each run makes the same catalogues and the round number in a
    // failure message is enough to find the case again.
    std::uint32_t seed = 7;
    // Gives a number from 0 to bound - 1; the bound must not be 0. The multiplication wraps around
    // in 32 bits as intended. The lowest eight bits are shifted out because they repeat after a
    // short period in this kind of generator.
    const auto next = [&seed](std::uint32_t bound) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % bound;
    };
    const auto text = [&] {
        QString value;
        // Between 0 and 11 characters, so empty texts come up often as names, remarks and
        // international units.
        for (std::uint32_t k = next(12); k > 0; --k) {
            const char32_t c = pool[next(std::uint32_t(pool.size()))];
            value += QString::fromUcs4(&c, 1);
        }
        return value;
    };
    for (int round = 0; round < 200; ++round) {
        TManager manager;
        manager.IsAtTop = next(2);
        manager.Remark = text();
        for (std::uint32_t g = next(5); g > 0; --g) {
            auto group = std::make_unique<TUnitType>();
            group->SetName(text());
            group->InternationalUnit = text();
            group->Remark = text();
            group->Visible = next(2);
            // The result is null when the group was not taken, which random names make likely, as
            // two groups may both have the empty name. The loop over the units tests the pointer
            // before each unit and then adds none.
            TUnitType *target = manager.AppendUnitType(group);
            for (std::uint32_t u = next(6); target && u > 0; --u) {
                auto unit = std::make_unique<TUnit>();
                unit->SetName(text());
                // A whole number below 2 to the 20th, times a power of two from -100 to 99, with
                // either sign. A number of 3 and an exponent of -1 give 1.5. This reaches very
                // large and very small factors, and zero with both signs.
                unit->Dynameter = (next(2) ? -1.0 : 1.0) * std::ldexp(double(next(1u << 20)), int(next(200)) - 100);
                unit->Remark = text();
                target->AppendUnit(unit);
            }
        }
        // Both sides write the same object, so a difference can come only from the writers. ASSERT
        // stops at the first round that differs instead of printing up to 200 long dumps.
        ASSERT_EQ(Dump(manager), Libxml2Bytes(manager)) << "round " << round;
    }
}

TEST_F(CatalogueFileTest, EmptyCatalogueIsAnEmptyRootAndReadsBackEmpty)
{
    const TManager empty;
    EXPECT_EQ(Dump(empty), QByteArray("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"
                                      "<TManager Version=\"1.0\" CopyRight=\"Velmora\" Remark=\"\" IsAtTop=\"fsNormal\"/>\n"));
    empty.SaveToFile(Path());
    // Loading starts from a filled catalogue with IsAtTop set, so the empty list and the false
    // below show that the load replaced both.
    TManager loaded = SmallCatalogue();
    loaded.LoadFromFile(Path());
    EXPECT_TRUE(loaded.UnitTypes.empty());
    EXPECT_FALSE(loaded.IsAtTop);   // the attribute says fsNormal
}

TEST_F(CatalogueFileTest, RoundTripKeepsEverythingAndSavingTwiceGivesTheSameBytes)
{
    const TManager original = SmallCatalogue();
    original.SaveToFile(Path());
    const QByteArray first = ReadBytes(Path());

    TManager loaded;
    AddGroup(loaded, QStringLiteral("old"));   // replaced by the file's groups
    loaded.LoadFromFile(Path());
    EXPECT_TRUE(loaded.IsAtTop);
    EXPECT_EQ(Summary(loaded), Summary(original));
    ASSERT_EQ(loaded.UnitTypes.size(), 3u);
    EXPECT_EQ(loaded.UnitTypes[0]->InternationalUnit, QStringLiteral("千克"));
    EXPECT_EQ(loaded.UnitTypes[0]->Remark, QStringLiteral("常用"));
    EXPECT_EQ(loaded.UnitTypes[2]->Units[1]->Remark, QStringLiteral("1 市尺 = 1/3 米"));

    // Saves over the very file it was read from. Equal bytes mean that the load lost nothing and
    // that no factor was rounded a second time.
    loaded.SaveToFile(Path());
    EXPECT_EQ(ReadBytes(Path()), first);
}

TEST_F(CatalogueFileTest, FactorsAreWrittenWithFifteenDigits)
{
    TManager manager;
    TUnitType *group = AddGroup(manager, QStringLiteral("g"));
    AddUnit(*group, QStringLiteral("third"), 1.0 / 3);
    AddUnit(*group, QStringLiteral("small"), 0.0001);
    manager.SaveToFile(Path());
    const TManager loaded = Load(Path());
    // The file holds 15 digits, so what comes back is the double nearest to 0.333333333333333 and
    // not 1.0 / 3. The first save may change a factor in this way; after that the text stays the
    // same.
    EXPECT_EQ(loaded.UnitTypes[0]->Units[0]->Dynameter, 0.333333333333333);
    EXPECT_EQ(Summary(loaded), QStringLiteral("g:third=0.333333333333333,small=0.0001"));
}

TEST_F(CatalogueFileTest, TextsOutsideGb2312AndXmlSpecialsSurvive)
{
    // The four texts are spread over names, an international unit and remarks, so that each kind
    // of attribute carries something the writer has to convert or escape.
    const QString odd[] = {
        QStringLiteral("€ µ m² 😀 ・―"),   // GB2312 holds the last two, but their bytes read otherwise as GBK
        QStringLiteral("<a> & \"b\" 'c'"),
        QStringLiteral("line\nbreak\r\ttab"),
        QStringLiteral("&amp; &#8364; ]]>"),
    };
    TManager manager;
    TUnitType *group = AddGroup(manager, odd[0]);
    group->InternationalUnit = odd[1];
    group->Remark = odd[2];
    AddUnit(*group, odd[3], 2, odd[0]);
    manager.SaveToFile(Path());

    const QByteArray bytes = ReadBytes(Path());
    // The references come from odd[0] alone, in decimal. The emoji takes two UTF-16 units but must
    // be one reference, 128512. The "&#8364;" typed in odd[3] does not count here, because its
    // ampersand is written as "&amp;" and the sequence is broken up.
    for (const char *reference : {"&#8364;", "&#181;", "&#178;", "&#128512;", "&#12539;", "&#8213;"})
        EXPECT_TRUE(bytes.contains(reference)) << reference;
    const TManager loaded = Load(Path());
    ASSERT_EQ(loaded.UnitTypes.size(), 1u);
    EXPECT_EQ(loaded.UnitTypes[0]->Name(), odd[0]);
    EXPECT_EQ(loaded.UnitTypes[0]->InternationalUnit, odd[1]);
    // Holds a line feed, a carriage return and a tab. An XML parser turns these into blanks when
    // they stand bare in an attribute value, so they survive only if the writer puts them down as
    // references.
    EXPECT_EQ(loaded.UnitTypes[0]->Remark, odd[2]);
    EXPECT_EQ(loaded.UnitTypes[0]->Units[0]->Name(), odd[3]);
    EXPECT_EQ(loaded.UnitTypes[0]->Units[0]->Remark, odd[0]);
}

// U+FEFF at the start of a text is a character of it, not a byte-order mark to drop.
TEST_F(CatalogueFileTest, ALeadingU_FEFFStaysInEveryText)
{
    // Spelled as a number because the character cannot be seen in the source. The texts below have
    // it alone, doubled, before Chinese text and at the end, since the places most likely to lose
    // it are the starts of texts.
    const QChar bom(char16_t(0xFEFF));
    const QString texts[] = {QString(bom), QString(bom) + bom + QStringLiteral("x"), bom + QStringLiteral("千克"),
                             QStringLiteral("a") + bom};
    for (const QString &text : texts) {
        SCOPED_TRACE(text.size());
        TManager manager;
        TUnitType *group = AddGroup(manager, text);
        group->InternationalUnit = text;
        group->Remark = text;
        AddUnit(*group, text, 2, text);
        manager.SaveToFile(Path());
        const QByteArray first = ReadBytes(Path());

        const TManager loaded = Load(Path());
        ASSERT_EQ(loaded.UnitTypes.size(), 1u);
        const TUnitType &back = *loaded.UnitTypes[0];
        EXPECT_EQ(back.Name(), text);
        EXPECT_EQ(back.InternationalUnit, text);
        EXPECT_EQ(back.Remark, text);
        ASSERT_EQ(back.Units.size(), 1u);
        EXPECT_EQ(back.Units[0]->Name(), text);
        EXPECT_EQ(back.Units[0]->Remark, text);
        // The address shows that the lookup finds this very group by a name that includes the
        // mark.
        EXPECT_EQ(loaded.FindUnitType(text), &back);
        loaded.SaveToFile(Path());
        EXPECT_EQ(ReadBytes(Path()), first);
    }
}

TEST_F(CatalogueFileTest, FactorsWrittenUnderEitherSeparatorLoadUnderTheOther)
{
    // Each separator writes once while the other one reads. The inner block ends the writer's
    // guard before the reader's guard begins, so the two do not overlap.
    for (QChar writer : {QChar(u','), QChar(u'.')}) {
        const QChar reader = writer == u',' ? u'.' : u',';
        TManager manager;
        AddUnit(*AddGroup(manager, QStringLiteral("g")), QStringLiteral("half"), 0.5);
        {
            SeparatorGuard guard(writer);
            manager.SaveToFile(Path());
        }
        // With the comma set, the file has to hold Dynameter="0,5". This makes sure that the text
        // really differs from what the reader's own separator would give; otherwise the load below
        // would show nothing.
        EXPECT_TRUE(ReadBytes(Path()).contains(QByteArray("Dynameter=\"0") + char(writer.unicode()) + "5\""));
        SeparatorGuard guard(reader);
        EXPECT_EQ(Load(Path()).UnitTypes[0]->Units[0]->Dynameter, 0.5);
    }
}

// The number text of the largest doubles lies just past their range; the file reads it back.
TEST_F(CatalogueFileTest, FactorsJustPastTheLargestDoubleReadAsTheLargestDouble)
{
    // The double next to the largest one. Both have the same 15-digit text, 1.79769313486232E308,
    // which is a little more than DBL_MAX, so this factor comes back one step larger than it was
    // saved.
    const double below = std::nextafter(DBL_MAX, 0.0);
    TManager manager;
    TUnitType *group = AddGroup(manager, QStringLiteral("g"));
    AddUnit(*group, QStringLiteral("max"), DBL_MAX);
    AddUnit(*group, QStringLiteral("-max"), -DBL_MAX);
    AddUnit(*group, QStringLiteral("below"), below);
    manager.SaveToFile(Path());
    EXPECT_TRUE(ReadBytes(Path()).contains("Dynameter=\"1.79769313486232E308\""));
    const TManager loaded = Load(Path());
    ASSERT_EQ(loaded.UnitTypes[0]->Units.size(), 3u);
    EXPECT_EQ(loaded.UnitTypes[0]->Units[0]->Dynameter, DBL_MAX);
    EXPECT_EQ(loaded.UnitTypes[0]->Units[1]->Dynameter, -DBL_MAX);
    EXPECT_EQ(loaded.UnitTypes[0]->Units[2]->Dynameter, DBL_MAX);   // its text rounds up as well

    // Up to half a unit of the 15th significant digit above, no further: the bound is the largest
    // double plus 5E293, exactly 1797693134862320708145…858368 (309 digits), decided on the text's
    // own digits, also where 19 of them and a 64-bit significand cannot tell the two sides apart.
#define BOUND_DIGITS                                                                                            \
    "179769313486232070814527423731704356798070567525844996598917476803157260780028538760589558632766878171540" \
    "458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133" \
    "942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858"
    // BOUND_DIGITS is joined with a tail of three digits to one number: 367 makes it one below the
    // bound, 368 the bound itself. Other cases write one value in several ways, as 0.0179…E310 for
    // 1.79…E308, so the answer has to depend on the value and not on the place of the point,
    // leading zeros or the exponent.
    const struct {
        const char *text;
        double value;   // 0: the overflow error
    } cases[] = {
        {"1.7976931348623157E308", DBL_MAX},
        {"1.79769313486232E308", DBL_MAX},
        {"-1.79769313486232e+308", -DBL_MAX},
        {"1.7976931348623207E308", DBL_MAX},
        {"179769313486232060000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000", DBL_MAX},
        {"1.7976931348623207079786E308", DBL_MAX},
        {"1.7976931348623207080000E308", DBL_MAX},
        {"1.7976931348623207081452E308", DBL_MAX},
        {"-1.7976931348623207081452E308", -DBL_MAX},
        {"1.7976931348623207081453E308", 0},
        {"-1.7976931348623207081453E308", 0},
        {"0.017976931348623207081452E310", DBL_MAX},
        {"17976931348623207081453E286", 0},
        {BOUND_DIGITS "367", DBL_MAX},   // one below the bound
        {BOUND_DIGITS "367.999999999999999999999", DBL_MAX},
        {BOUND_DIGITS "368", 0},   // the bound itself
        {"-000" BOUND_DIGITS "368.000", 0},
        {BOUND_DIGITS "368.000000000000000000001", 0},
        {"1.7976931348623208E308", 0},
        {"-1.7976931348623208E308", 0},
        {"1.8E308", 0},
        {"1E309", 0},
    };
#undef BOUND_DIGITS
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QString path = WriteDocument(
            QStringLiteral("<TManager><TUnitType Name=\"g\" InternationalUnit=\"\" Visible=\"\" Remark=\"\">"
                           "<TUnit Name=\"u\" Dynameter=\"%1\" Remark=\"\"/></TUnitType></TManager>")
                .arg(QLatin1String(c.text)));
        // No case expects a factor of zero, so 0 is free to stand for the error.
        if (c.value == 0) {
            ExpectError<EOverflow>([&] { Load(path); }, QStringLiteral("Floating point overflow"));
        } else {
            EXPECT_EQ(Load(path).UnitTypes[0]->Units[0]->Dynameter, c.value);
        }
    }
}

// What the catalogue format's own platform writes under the name GB2312 is GBK: such files load.
TEST_F(CatalogueFileTest, AGb2312DeclarationIsReadAsGbk)
{
    // The data file has characters that GBK holds and GB2312 does not, so the texts below come out
    // right only if the bytes are read as GBK in spite of the declared name.
    const TManager loaded = Load(Data("gbk.xml"));
    ASSERT_EQ(loaded.UnitTypes.size(), 1u);
    const TUnitType &group = *loaded.UnitTypes[0];
    EXPECT_EQ(group.Name(), QStringLiteral("數據量"));
    EXPECT_EQ(group.InternationalUnit, QStringLiteral("位元組"));
    EXPECT_EQ(group.Remark, QStringLiteral("只有 GBK 才有的字：堃、綫、裏"));
    ASSERT_EQ(group.Units.size(), 2u);
    EXPECT_EQ(group.Units[0]->Remark, QStringLiteral("堃"));
    EXPECT_EQ(group.Units[1]->Dynameter, 0.0009765625);

    // Writing stays GB2312: what it cannot hold becomes character references, and reads back.
    const QByteArray written = Dump(loaded);
    EXPECT_TRUE(written.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
    // The decimal code points of five characters that GB2312 lacks; the first, 25976, is U+6578,
    // the first character of the group's name.
    for (const char *reference : {"&#25976;", "&#25818;", "&#22531;", "&#32171;", "&#35023;"})
        EXPECT_TRUE(written.contains(reference)) << reference;
    WriteBytes(Path(), written);
    EXPECT_EQ(Dump(Load(Path())), written);

    // The declaration's name in any letter case; other declarations keep their own encoding.
    QByteArray lower = ReadBytes(Data("gbk.xml"));
    // Changes the letter case and the kind of quotes at once, while the bytes of the texts stay
    // GBK.
    lower.replace("encoding=\"GB2312\"", "encoding='gb2312'");
    WriteBytes(Path(), lower);
    EXPECT_EQ(Load(Path()).UnitTypes[0]->Name(), QStringLiteral("數據量"));
    WriteBytes(Path(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><TManager><TUnitType Name=\"數據\" "
                                      "InternationalUnit=\"\" Visible=\"\" Remark=\"\"/></TManager>").toUtf8());
    EXPECT_EQ(Load(Path()).UnitTypes[0]->Name(), QStringLiteral("數據"));
}

TEST_F(CatalogueFileTest, AParseErrorQuotesItsLineReadAsGbk)
{
    const QString line = QStringLiteral("<TUnitType Name=\"數據\" Remark=\"堃\"></TUnit>");
    // Encoded as GBK because one of the characters has no GB2312 form. The declaration and the
    // opening of TManager come first, which makes the faulty line the third.
    WriteBytes(Path(), "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"
                           + Encode(QStringLiteral("<TManager>\n") + line + QStringLiteral("\n</TManager>\n"), "GBK"));
    try {
        Load(Path());
        FAIL() << "loaded";
    } catch (const EDOMParseError &error) {
        // The message has three parts with line feeds between them: the reason, the line number
        // and the start of that line. The count is asserted before the parts are used by index.
        // The line has 40 characters, as many as a quote takes at most, so it comes back whole.
        const QStringList parts = error.Message.split(u'\n');
        ASSERT_EQ(parts.size(), 3) << error.Message.toStdString();
        EXPECT_EQ(parts[1], QStringLiteral("Line: 3"));
        EXPECT_EQ(parts[2], line);
    }
}

// ---- failed saves leave the old file as it was ----

void ExpectSaveFails(const QString &path)
{
    // Expects the save to throw EFileWriteError with the path as it was passed in. The words of
    // the system's reason are not fixed here; it is only checked that something follows the
    // prefix.
    try {
        SmallCatalogue().SaveToFile(path);
        ADD_FAILURE() << "saved to " << path.toStdString();
    } catch (const EFileWriteError &error) {
        EXPECT_TRUE(error.Message.startsWith(QStringLiteral("Cannot write file ") + path + QStringLiteral(": ")))
            << error.Message.toStdString();
        EXPECT_GT(error.Message.size(), (QStringLiteral("Cannot write file ") + path + QStringLiteral(": ")).size());
    }
}

TEST_F(CatalogueFileTest, SaveIntoAMissingFolderFails)
{
    ExpectSaveFails(dir.filePath(QStringLiteral("missing/Unit.XML")));
    // A save does not create the folder that the path asks for.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
}

TEST_F(CatalogueFileTest, SaveOverAFolderFailsAndLeavesIt)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Unit.XML")));
    ExpectSaveFails(Path());
    EXPECT_TRUE(QFileInfo(Path()).isDir());
}

TEST_F(CatalogueFileTest, SaveThatCannotMakeItsTemporaryFileKeepsTheOldFileByteForByte)
{
    // a name so long that no temporary file can stand beside it, which stops root too
    const QString path = dir.filePath(QString(250, u'u'));
    const QByteArray old("<?xml version=\"1.0\"?><TManager/>\n");
    WriteBytes(path, old);
    ExpectSaveFails(path);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

// Exits 0 when the save fails as a write error naming the path.
[[noreturn]] void SaveAndExitWithVerdict(const QString &path)
{
    // Runs in a forked child. std::_Exit ends it without running destructors, so the child does
    // not delete the temporary folder it shares with the parent. The codes tell the failures
    // apart: 1 means that the save went through, 3 another message and 4 another exception; the
    // caller adds 2 for a failed change of user.
    try {
        SmallCatalogue().SaveToFile(path);
    } catch (const EFileWriteError &error) {
        std::_Exit(error.Message.startsWith(QStringLiteral("Cannot write file ") + path + QStringLiteral(": ")) ? 0 : 3);
    } catch (...) {
        std::_Exit(4);
    }
    std::_Exit(1);
}

TEST_F(CatalogueFileTest, SaveIntoAReadOnlyFolderKeepsTheOldFileByteForByte)
{
    const QByteArray old("<?xml version=\"1.0\"?><TManager/>\n");
    WriteBytes(Path(), old);
    // Takes the right to write from owner, group and others but keeps the right to enter, without
    // which the old file could not even be reached.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), readOnly));
    if (geteuid() == 0) {
        // Root writes into read-only folders: save as an unprivileged user instead, in a forked
        // child that shares this folder, so that the checks below see what its save left.
        GTEST_FLAG_SET(death_test_style, "fast");
        // The group is changed before the user, because a process that has given up root may no
        // longer change its group. The checks after the branch run in the parent, for both ways of
        // saving.
        EXPECT_EXIT(
            {
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    std::_Exit(2);
                SaveAndExitWithVerdict(Path());
            },
            ::testing::ExitedWithCode(0), "");
    } else {
        ExpectSaveFails(Path());
    }
    // The right to write comes back before the test ends, since the temporary folder cannot delete
    // its content without it.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(ReadBytes(Path()), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(CatalogueFileTest, TextsThatXmlCannotCarryAreRefusedAndTheOldFileStays)
{
    const QByteArray old = Dump(SmallCatalogue());
    WriteBytes(Path(), old);
    // Characters that XML 1.0 does not allow in any form, not even as a reference, so that
    // escaping cannot help: two control characters, one half of a surrogate pair and U+FFFE.
    const struct {
        QString text;
        const char *code;
    } cases[] = {
        {QStringLiteral("a\u0001b"), "U+0001"},
        {QString(QChar(u'\x1f')), "U+001F"},
        {QStringLiteral("x") + QChar(char16_t(0xD83D)), "U+D83D"},   // half of a pair
        {QString(QChar(char16_t(0xFFFE))), "U+FFFE"},
    };
    for (const auto &c : cases) {
        // Puts the text in turn into a group's name, a unit's remark and the catalogue's own
        // remark, so that each level of the file is checked. The catalogue is built anew each
        // time, so one bad text is present at a time and the message can name it.
        for (int field = 0; field < 3; ++field) {
            TManager manager = SmallCatalogue();
            TUnitType &group = *manager.UnitTypes[2];
            if (field == 0)
                group.SetName(c.text);
            else
                (field == 1 ? group.Units[1]->Remark : manager.Remark) = c.text;
            // All three values go into one call of arg, which fills the places in a single pass,
            // so a percent sign in the path or the text is not taken for another place.
            ExpectError<EFileWriteError>([&] { manager.SaveToFile(Path()); },
                                         QStringLiteral("Cannot write file %1: the text \"%2\" holds the character %3, "
                                                        "which the file cannot store").arg(Path(), c.text, QLatin1String(c.code)));
            EXPECT_EQ(ReadBytes(Path()), old) << c.code;
        }
    }
}

// ---- reading ----

TEST_F(CatalogueFileTest, IndentedFileReadsAsTheProgramsOwn)
{
    // Blank text between elements does not count as a node of the catalogue. Other text does, and
    // so does a CDATA section that holds one blank: the ReaderRules cases expect both to fail.
    TManager loaded;
    loaded.LoadFromFile(Data("indented.xml"));
    EXPECT_EQ(Dump(loaded), Dump(SmallCatalogue()));
}

TEST_F(CatalogueFileTest, ElementNamesAttributeOrderAndExtrasPlayNoPart)
{
    TManager loaded;
    loaded.LoadFromFile(Data("renamed.xml"));
    // the root's Version, CopyRight and Remark are not read back
    EXPECT_EQ(Dump(loaded), Dump(SmallCatalogue()));
}

TEST_F(CatalogueFileTest, VisibleAndIsAtTopCompareExactly)
{
    // IsAtTop becomes true for exactly "fsStayOnTop" and false for any other value, also an empty
    // one or one in other letter case. Without the attribute it keeps the value it had before the
    // load, which is why the last two rows differ only in their start.
    const struct {
        const char *isAtTop;   // null: no attribute
        bool start, isAtTopAfter;
    } roots[] = {
        {"fsStayOnTop", false, true}, {"fsstayontop", true, false}, {"", true, false},
        {"fsNormal", true, false}, {nullptr, false, false}, {nullptr, true, true},
    };
    for (const auto &root : roots) {
        // A null pointer leaves the attribute out, while an empty string writes it with an empty
        // value; the reader has to tell the two apart.
        const QString attribute = root.isAtTop ? QStringLiteral(" IsAtTop=\"%1\"").arg(QLatin1String(root.isAtTop)) : QString();
        const QString path = WriteDocument(
            QStringLiteral("<TManager%1>"
                           "<TUnitType Name=\"a\" InternationalUnit=\"\" Visible=\"UnVisible\" Remark=\"\"/>"
                           "<TUnitType Name=\"b\" InternationalUnit=\"\" Visible=\"unvisible\" Remark=\"\"/>"
                           "<TUnitType Name=\"c\" InternationalUnit=\"\" Visible=\"\" Remark=\"\"/>"
                           "<TUnitType Name=\"d\" InternationalUnit=\"\" Visible=\"UnVisible \" Remark=\"\"/>"
                           "<TUnitType Name=\"e\" InternationalUnit=\"\" Visible=\"IsVisible\" Remark=\"\"/>"
                           "</TManager>").arg(attribute));
        TManager manager;
        manager.IsAtTop = root.start;
        manager.LoadFromFile(path);
        EXPECT_EQ(manager.IsAtTop, root.isAtTopAfter) << (root.isAtTop ? root.isAtTop : "(none)");
        // Only "UnVisible", letter for letter, hides a group. Lower case, the empty value and a
        // blank at the end all leave it visible.
        EXPECT_EQ(Summary(manager), QStringLiteral("a~:|b:|c:|d:|e:"));
    }
}

// The group is left open on purpose: each case adds its own nodes and then has to close TUnitType
// itself, or the document is malformed and fails as a parse error instead.
const QString kGroupA = QStringLiteral(
    "<TUnitType Name=\"A\" InternationalUnit=\"\" Visible=\"\" Remark=\"\"><TUnit Name=\"a\" Dynameter=\"1\" Remark=\"\"/>");

enum class Outcome { Loads, NullText, NotANumber, Overflow };

// One document and what loading it must lead to. The body goes between the TManager tags; message
// is read only for NotANumber, as the other errors have a fixed text.
struct ReadCase {
    const char *what;
    QString body;
    Outcome outcome;
    QString message;   // for NotANumber
    QString summary;   // the catalogue afterwards
};

// googletest finds this function through the type of its argument, so it has to stay in the
// namespace of ReadCase. With it a failing case is shown by its description.
void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.what; }

class ReaderRules : public CatalogueFileTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(ReaderRules, StopAtTheFirstFailureKeepingWhatWasAppended)
{
    const ReadCase &c = GetParam();
    const QString path = WriteDocument(QStringLiteral("<TManager>") + c.body + QStringLiteral("</TManager>"));
    TManager manager;
    // No expected summary holds this group. The documents here are well formed, so the old groups
    // are gone by the time an attribute fails, unlike after a parse error, which leaves the
    // catalogue as it was.
    AddGroup(manager, QStringLiteral("before"));
    const auto load = [&] { manager.LoadFromFile(path); };
    switch (c.outcome) {
    case Outcome::Loads: EXPECT_NO_THROW(load()); break;
    case Outcome::NullText: ExpectError<EVariantTypeCastError>(load, kNull); break;
    case Outcome::NotANumber: ExpectError<EConvertError>(load, c.message); break;
    case Outcome::Overflow: ExpectError<EOverflow>(load, QStringLiteral("Floating point overflow")); break;
    }
    // Compared after failures too. What was appended before the bad node stays: with a bad second
    // unit the catalogue is "A:a=1", and a group that fails on its own attributes does not appear
    // at all.
    EXPECT_EQ(Summary(manager), c.summary);
}

// A comment, text or processing instruction is read like one more group or unit and fails for want
// of attributes. The empty Dynameter has no Remark either, yet the number error is expected, so
// the factor must be converted before the remark is read. A group whose name is taken is dropped
// only after its units were read, so a bad unit in it still stops the load. Duplicates are dropped
// without an error, and the first one stays.
INSTANTIATE_TEST_SUITE_P(Cases, ReaderRules, testing::Values(
    ReadCase{"comment between groups",
             kGroupA + "</TUnitType><!-- note --><TUnitType Name=\"B\" InternationalUnit=\"\" Visible=\"\" Remark=\"\"/>",
             Outcome::NullText, {}, "A:a=1"},
    ReadCase{"comment between units",
             kGroupA + "<!-- note --><TUnit Name=\"b\" Dynameter=\"2\" Remark=\"\"/></TUnitType>",
             Outcome::NullText, {}, "A:a=1"},
    ReadCase{"processing instruction in a group", kGroupA + "<?pi x?></TUnitType>", Outcome::NullText, {}, "A:a=1"},
    ReadCase{"text between groups", kGroupA + "</TUnitType>text", Outcome::NullText, {}, "A:a=1"},
    ReadCase{"CDATA in a group", kGroupA + "<![CDATA[ ]]></TUnitType>", Outcome::NullText, {}, "A:a=1"},
    ReadCase{"group without InternationalUnit",
             kGroupA + "</TUnitType><TUnitType Name=\"B\" Visible=\"\" Remark=\"\"/>", Outcome::NullText, {}, "A:a=1"},
    ReadCase{"unit without Remark",
             kGroupA + "<TUnit Name=\"b\" Dynameter=\"2\"/><TUnit Name=\"c\" Dynameter=\"3\" Remark=\"\"/></TUnitType>",
             Outcome::NullText, {}, "A:a=1"},
    ReadCase{"unit without Dynameter", kGroupA + "<TUnit Name=\"b\" Remark=\"\"/></TUnitType>", Outcome::NullText, {}, "A:a=1"},
    ReadCase{"Dynameter no number", kGroupA + "<TUnit Name=\"b\" Dynameter=\"abc\" Remark=\"\"/></TUnitType>",
             Outcome::NotANumber, "'abc' is not a valid floating point value", "A:a=1"},
    ReadCase{"Dynameter empty", kGroupA + "<TUnit Name=\"b\" Dynameter=\"\"/></TUnitType>",
             Outcome::NotANumber, "'' is not a valid floating point value", "A:a=1"},
    ReadCase{"Dynameter with a blank inside", kGroupA + "<TUnit Name=\"b\" Dynameter=\"1 000\" Remark=\"\"/></TUnitType>",
             Outcome::NotANumber, "'1 000' is not a valid floating point value", "A:a=1"},
    ReadCase{"Dynameter beyond a double", kGroupA + "<TUnit Name=\"b\" Dynameter=\"1E400\" Remark=\"\"/></TUnitType>",
             Outcome::Overflow, {}, "A:a=1"},
    ReadCase{"Dynameter padded with blanks", kGroupA + "<TUnit Name=\"b\" Dynameter=\" 2.5 \" Remark=\"\"/></TUnitType>",
             Outcome::Loads, {}, "A:a=1,b=2.5"},
    ReadCase{"duplicate group is dropped with its units",
             kGroupA + "</TUnitType><TUnitType Name=\"A\" InternationalUnit=\"\" Visible=\"\" Remark=\"\">"
                       "<TUnit Name=\"z\" Dynameter=\"9\" Remark=\"\"/></TUnitType>"
                       "<TUnitType Name=\"B\" InternationalUnit=\"\" Visible=\"\" Remark=\"\"/>",
             Outcome::Loads, {}, "A:a=1|B:"},
    ReadCase{"duplicate group still needs valid units",
             kGroupA + "</TUnitType><TUnitType Name=\"A\" InternationalUnit=\"\" Visible=\"\" Remark=\"\">"
                       "<TUnit Name=\"z\" Remark=\"\"/></TUnitType>",
             Outcome::NullText, {}, "A:a=1"},
    ReadCase{"duplicate unit is dropped",
             kGroupA + "<TUnit Name=\"a\" Dynameter=\"7\" Remark=\"\"/><TUnit Name=\"b\" Dynameter=\"2\" Remark=\"\"/></TUnitType>",
             Outcome::Loads, {}, "A:a=1,b=2"},
    ReadCase{"same unit name in two groups",
             kGroupA + "</TUnitType><TUnitType Name=\"B\" InternationalUnit=\"\" Visible=\"\" Remark=\"\">"
                       "<TUnit Name=\"a\" Dynameter=\"2\" Remark=\"\"/></TUnitType>",
             Outcome::Loads, {}, "A:a=1|B:a=2"},
    ReadCase{"names compare exactly",
             kGroupA + "<TUnit Name=\"A\" Dynameter=\"2\" Remark=\"\"/><TUnit Name=\"a \" Dynameter=\"3\" Remark=\"\"/></TUnitType>",
             Outcome::Loads, {}, "A:a=1,A=2,a =3"},
    ReadCase{"attribute in a namespace is not the attribute",
             kGroupA + "<TUnit xmlns:n=\"urn:x\" Name=\"b\" n:Dynameter=\"2\" Remark=\"\"/></TUnitType>",
             Outcome::NullText, {}, "A:a=1"},
    ReadCase{"no groups", "", Outcome::Loads, {}, ""}));

TEST_F(CatalogueFileTest, MalformedXmlGivesReasonLineAndTheLinesStart)
{
    // The fourth line of the file, after the declaration, the root and the group. It closes
    // TUnitType properly and then goes on with a closing tag that matches nothing.
    const QString line3 = QStringLiteral("<TUnit Name=\"一二三四五六七八九十\" Dynameter=\"1\" Remark=\"甲乙丙丁\"/></TUnitType></TUnit>");
    const QString path = WriteDocument(
        QStringLiteral("<TManager>\n<TUnitType Name=\"A\" InternationalUnit=\"\" Visible=\"\" Remark=\"\">\n") + line3
        + QStringLiteral("\n</TManager>\n"));
    TManager manager;
    AddGroup(manager, QStringLiteral("kept"));
    try {
        manager.LoadFromFile(path);
        FAIL() << "loaded";
    } catch (const EDOMParseError &error) {
        const QStringList parts = error.Message.split(u'\n');
        ASSERT_EQ(parts.size(), 3) << error.Message.toStdString();
        EXPECT_FALSE(parts[0].isEmpty());
        EXPECT_EQ(parts[1], QStringLiteral("Line: 4"));
        // The quote is cut at 40 characters and not bytes: it ends with the R of Remark, though
        // the ten Chinese characters before it take two bytes each in the file.
        EXPECT_EQ(parts[2], line3.left(40));
    }
    // The document is parsed in full before the catalogue is emptied, so after a parse error the
    // old groups are still there.
    EXPECT_EQ(Summary(manager), QStringLiteral("kept:"));   // untouched
}

TEST_F(CatalogueFileTest, ParseFailuresOfAllKindsAreParseErrors)
{
    // A line of 0 means that the number is not checked. The literal with the UTF-8 case is split
    // in two because the "e" after \xfd would otherwise be taken as a further hex digit.
    const struct {
        const char *what;
        QByteArray bytes;
        int line;
    } cases[] = {
        {"empty file", "", 1},
        {"no root", "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n", 2},
        {"two roots", "<?xml version=\"1.0\"?>\n<TManager/>\n<TManager/>\n", 3},
        {"bytes that are no GB2312", "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<TManager Remark=\"\xff\xff\"/>\n", 2},
        {"bytes that are no UTF-8", "<?xml version=\"1.0\"?>\n<TManag\xfe\xff\xff\xfd" "er/>\n", 2},
        {"unclosed attribute", "<?xml version=\"1.0\"?>\r\n<TManager\r\n Remark=\"x/>\r\n", 0},
    };
    for (const auto &c : cases) {
        WriteBytes(Path(), c.bytes);
        try {
            Load(Path());
            ADD_FAILURE() << c.what;
        } catch (const EDOMParseError &error) {
            const QStringList parts = error.Message.split(u'\n');
            ASSERT_EQ(parts.size(), 3) << c.what << ": " << error.Message.toStdString();
            EXPECT_FALSE(parts[0].isEmpty()) << c.what;
            if (c.line) {
                EXPECT_EQ(parts[1], QStringLiteral("Line: %1").arg(c.line)) << c.what;
            }
            // The case with carriage returns before its line feeds must not let one into the
            // quote, where it would stand at the end of the message.
            EXPECT_FALSE(parts[2].contains(u'\r')) << c.what;
        }
    }
}

TEST_F(CatalogueFileTest, AFileThatCannotBeReadIsAParseError)
{
    // A folder in the place of the file exists but cannot be read as one; the reader reports it
    // with the same type of exception as bad XML.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Unit.XML")));
    EXPECT_THROW(Load(Path()), EDOMParseError);
}

// ---- hostile files ----

QString Repeated(const QString &text, int times)
{
    QString out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

TEST_F(CatalogueFileTest, DeclarationsInTheDoctypeAreRefusedBeforeAnyTakesEffect)
{
    // A real file that can be read, so a reader that followed the external entity would load its
    // text and the case would fail with "loaded".
    const QString secret = dir.filePath(QStringLiteral("secret.txt"));
    WriteBytes(secret, "secret");
    // The place %1 stands in three attributes, so each reference counts three times. In the first
    // case 50 references to 10 KB would grow to about 1.5 million characters; in the nested one
    // each attribute would hold 10 times 10 times 10, that is 1000 characters.
    const QString group = QStringLiteral("<TUnitType Name=\"%1\" InternationalUnit=\"%1\" Visible=\"\" Remark=\"%1\"/>");
    const struct {
        const char *what;
        QString body;   // after the XML declaration, which is line 1
        int line;
    } cases[] = {
        {"one entity of 10 KB referenced in attribute values",
         QStringLiteral("<!DOCTYPE TManager [<!ENTITY e \"%1\">]>\n<TManager>%2</TManager>")
             .arg(QString(10 * 1024, u'x'), group.arg(Repeated(QStringLiteral("&e;"), 50))), 2},
        {"nested entities",
         QStringLiteral("<!DOCTYPE TManager [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"%1\"><!ENTITY c \"%2\">]>"
                        "<TManager>%3</TManager>")
             .arg(Repeated(QStringLiteral("&a;"), 10), Repeated(QStringLiteral("&b;"), 10), group.arg(QStringLiteral("&c;"))), 2},
        {"an external entity",
         QStringLiteral("<!DOCTYPE TManager [<!ENTITY x SYSTEM \"file://%1\">]><TManager>%2</TManager>")
             .arg(secret, group.arg(QStringLiteral("&x;"))), 2},
        {"a parameter entity",
         QStringLiteral("<!DOCTYPE TManager [\n<!ENTITY % p \"<!ENTITY q 'x'>\">\n%p;]><TManager/>"), 3},
        {"an attribute default that would fill in a missing attribute",
         QStringLiteral("<!DOCTYPE TManager [\n\n<!ATTLIST TUnitType Remark CDATA \"r\">]>\n"
                        "<TManager><TUnitType Name=\"a\" InternationalUnit=\"\" Visible=\"\"/></TManager>"), 4},
        {"an element declaration", QStringLiteral("<!DOCTYPE TManager [<!ELEMENT TManager ANY>]><TManager/>"), 2},
    };
    for (const auto &c : cases) {
        TManager manager;
        AddGroup(manager, QStringLiteral("kept"));
        try {
            manager.LoadFromFile(WriteDocument(c.body));
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const EDOMParseError &error) {
            const QString quoted = c.body.split(u'\n')[c.line - 2].left(40);
            EXPECT_EQ(error.Message, QStringLiteral("DTD declarations are not allowed\nLine: %1\n").arg(c.line) + quoted)
                << c.what;
        }
        EXPECT_EQ(Summary(manager), QStringLiteral("kept:")) << c.what;
    }
}

TEST_F(CatalogueFileTest, ADoctypeWithoutDeclarationsLoadsAndNoExternalSubsetIsRead)
{
    // The external subset exists and is valid, so a reader that looked for it would find it.
    // Success is therefore the same error that a missing Remark gives without any DOCTYPE.
    const QString dtd = dir.filePath(QStringLiteral("defaults.dtd"));
    WriteBytes(dtd, "<!ATTLIST TUnitType Remark CDATA \"from the dtd\">");
    const QString group = QStringLiteral("<TUnitType Name=\"a\" InternationalUnit=\"\" Visible=\"\" Remark=\"\"/>");
    for (const QString &doctype : {QStringLiteral("<!DOCTYPE TManager>"), QStringLiteral("<!DOCTYPE TManager [ ]>"),
                                   QStringLiteral("<!DOCTYPE TManager [<!-- none -->]>")})
        EXPECT_EQ(Summary(Load(WriteDocument(doctype + QStringLiteral("<TManager>") + group + QStringLiteral("</TManager>")))),
                  QStringLiteral("a:"))
            << doctype.toStdString();
    // were the external subset read, its default would stand in for the missing Remark
    const QString external = QStringLiteral("<!DOCTYPE TManager SYSTEM \"file://%1\"><TManager>"
                                            "<TUnitType Name=\"a\" InternationalUnit=\"\" Visible=\"\"/></TManager>").arg(dtd);
    ExpectError<EVariantTypeCastError>([&] { Load(WriteDocument(external)); }, kNull);
}

TEST_F(CatalogueFileTest, QuotingAParseErrorTakesNoMemoryForTheRestOfTheLine)
{
    // One line of 32 MB that fails at its first character.
    constexpr qsizetype kSize = qsizetype(32) << 20;
    {
        // The 32 MB are built in a block of their own, so that they are released before the child
        // is forked.
        QByteArray bytes(kSize, 'y');
        bytes[0] = 'x';
        WriteBytes(Path(), bytes);
    }
    // The one x and 39 of the y make up the 40 characters that a quote takes.
    const QString expected = QStringLiteral("x") + QString(39, u'y');
    // In this style the child is forked at the statement itself and finds the file just written.
    // The other style would run the test again from its start, with another temporary folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            // Reading and parsing hold the file twice; the quote must add nothing of its size.
            BoundChild(std::size_t(kSize) * 4);
            try {
                TManager manager;
                manager.LoadFromFile(Path());
            } catch (const EDOMParseError &error) {
                // 0 stands for the right message, 3 for another one, 4 for another exception such
                // as failed memory, and 5 for a load that did not fail.
                const QStringList parts = error.Message.split(u'\n');
                std::_Exit(parts.size() == 3 && parts[1] == QStringLiteral("Line: 1") && parts[2] == expected ? 0 : 3);
            } catch (...) {
                std::_Exit(4);
            }
            std::_Exit(5);
        },
        testing::ExitedWithCode(0), "");
}

// Many groups of one unit each: the shape that takes the most memory per byte of file.
TManager ManyGroups(int count)
{
    // The running number makes the names of the groups differ, so none is lost as a duplicate when
    // the file is loaded, and the number of groups can be compared afterwards.
    TManager manager;
    for (int i = 0; i < count; ++i) {
        TUnitType *group = AddGroup(manager, QStringLiteral("组%1").arg(i));
        group->InternationalUnit = QStringLiteral("千克");
        AddUnit(*group, QStringLiteral("单位%1").arg(i), i + 1);
    }
    return manager;
}

// Memory that runs out while a catalogue loads, in libxml2 or in the catalogue, fails the load
// as the file's failure with the reason "Out of memory"; the program neither ends nor says nothing.
TEST_F(CatalogueFileTest, MemoryThatRunsOutWhileLoadingIsAFailureOfTheFile)
{
    if (!kAllocationsFailUnderABound)
        GTEST_SKIP() << "allocations beyond a bound end the process here";
    constexpr int kGroups = 20000;
    ManyGroups(kGroups).SaveToFile(Path());
    // Measured on a full load of the same file, so that the bounds below are shares of the real
    // need and follow it when the reader changes. The check after it catches a measurement that
    // saw less than the size of the file, which would make the shares meaningless.
    const std::size_t need = PeakGrowth([this] { Load(Path()); });
    ASSERT_GT(need, std::size_t(QFileInfo(Path()).size()));
    GTEST_FLAG_SET(death_test_style, "fast");
    // From too little to hold the file to nearly what the whole load takes, which fails in the
    // catalogue, while the parsed tree is still there.
    for (const double share : {0.01, 0.2, 0.5, 0.8, 0.9, 0.97}) {
        SCOPED_TRACE(share);
        EXPECT_EXIT(
            {
                BoundChild(std::size_t(double(need) * share));
                try {
                    TManager manager;
                    manager.LoadFromFile(Path());
                    // A load that gets through under the bound is a failure of the test; 10 says
                    // that the catalogue was whole, 11 that groups went missing without an error.
                    std::_Exit(manager.UnitTypes.size() == std::size_t(kGroups) ? 10 : 11);
                } catch (const EDOMParseError &error) {
                    // Only the start of the message is compared, because the line depends on how
                    // far the parser had come when the memory ran out.
                    std::_Exit(error.Message.startsWith(QStringLiteral("Out of memory\nLine: ")) ? 0 : 3);
                } catch (...) {
                    std::_Exit(4);
                }
            },
            testing::ExitedWithCode(0), "");
    }
}

// A save that runs out of memory keeps the old file and leaves nothing beside it.
TEST_F(CatalogueFileTest, MemoryThatRunsOutWhileSavingKeepsTheOldFile)
{
    if (!kAllocationsFailUnderABound)
        GTEST_SKIP() << "allocations beyond a bound end the process here";
    const QByteArray old = Dump(SmallCatalogue());
    WriteBytes(Path(), old);
    GTEST_FLAG_SET(death_test_style, "fast");
    // The catalogue is built before the bound is set, so that the 4 MB are there for the save
    // alone. The tags and attribute names of one group with its unit take more than 100 bytes, so
    // 100000 of them need over 10 MB of text.
    EXPECT_EXIT(
        {
            const TManager manager = ManyGroups(100000);
            BoundChild(std::size_t(4) << 20);
            try {
                manager.SaveToFile(Path());
            } catch (const EFileWriteError &error) {
                std::_Exit(error.Message == QStringLiteral("Cannot write file %1: Out of memory").arg(Path()) ? 0 : 3);
            } catch (...) {
                std::_Exit(4);
            }
            std::_Exit(5);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadBytes(Path()), old);
    // Hidden and special entries are listed as well, so a temporary file whose name starts with a
    // dot would be seen.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Unit.XML")});
}

TEST_F(CatalogueFileTest, OnlyARegularFileIsACatalogueFileAndNothingElseIsRead)
{
    // One entry of each kind: a pipe, links to a device, to the pipe and to nothing, a folder, a
    // regular file and a link to it. A link counts as what it leads to, so only the last two are
    // catalogue files.
    const QByteArray fifo = QFile::encodeName(Path("fifo"));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", QFile::encodeName(Path("zero")).constData()), 0);
    ASSERT_EQ(symlink(fifo.constData(), QFile::encodeName(Path("to-fifo")).constData()), 0);
    ASSERT_EQ(symlink("missing", QFile::encodeName(Path("dangling")).constData()), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    WriteDocument(QStringLiteral("<TManager/>"), "file");
    ASSERT_EQ(symlink("file", QFile::encodeName(Path("to-file")).constData()), 0);

    EXPECT_TRUE(CatalogueFileExists(Path("file")));
    EXPECT_TRUE(CatalogueFileExists(Path("to-file")));
    const char *notFiles[] = {"fifo", "zero", "to-fifo", "dangling", "folder", "missing"};
    for (const char *name : notFiles)
        EXPECT_FALSE(CatalogueFileExists(Path(name))) << name;

    // Asked to load one anyway (it may have changed since the check), the reader neither
    // blocks on it nor reads from it.
    const char *const unread[] = {"fifo", "zero", "to-fifo", "folder"};
    GTEST_FLAG_SET(death_test_style, "fast");
    // Opening the pipe could wait for a writer without end, and /dev/zero gives bytes without end.
    // The child runs under bounds so that a reader that tried either one would end in a failed
    // test and not in a hanging one.
    EXPECT_EXIT(
        {
            BoundChild(std::size_t(64) << 20, 30);
            for (const char *name : unread) {
                try {
                    TManager manager;
                    manager.LoadFromFile(Path(name));
                    std::_Exit(3);
                } catch (const EDOMParseError &error) {
                    if (error.Message != QStringLiteral("Not a regular file\nLine: 0\n"))
                        std::_Exit(4);
                } catch (...) {
                    std::_Exit(5);
                }
            }
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}

QStringList Entries(const QTemporaryDir &dir)
{
    // QDir::System is needed for pipes and for links that lead nowhere, which are not listed
    // otherwise. Sorting by name gives the expected lists a fixed order.
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST_F(CatalogueFileTest, SaveRefusesATargetThatIsNoRegularFileAndChangesNothing)
{
    const QByteArray fifo = QFile::encodeName(Path("fifo"));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    ASSERT_EQ(symlink("fifo", QFile::encodeName(Path()).constData()), 0);
    // Saves once through the link and once to the pipe itself. In both cases the message names the
    // path that was passed in, not the file that the link leads to.
    for (const QString &path : {Path(), Path("fifo")})
        ExpectError<EFileWriteError>([&] { SmallCatalogue().SaveToFile(path); },
                                     QStringLiteral("Cannot write file %1: Not a regular file").arg(path));
    struct stat status {};
    // lstat looks at the entry itself. The type shows that the pipe was not replaced by a regular
    // file, and the check after it that the link was not either.
    ASSERT_EQ(lstat(fifo.constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(QFileInfo(Path()).symLinkTarget(), Path("fifo"));
    EXPECT_EQ(Entries(dir), (QStringList{QStringLiteral("Unit.XML"), QStringLiteral("fifo")}));
}

TEST_F(CatalogueFileTest, SaveThroughALinkToARegularFileReplacesTheTargetAndKeepsTheLink)
{
    WriteBytes(Path("target.xml"), "old");
    ASSERT_EQ(symlink("target.xml", QFile::encodeName(Path()).constData()), 0);
    SmallCatalogue().SaveToFile(Path());
    // A save that put its new file in the place of the path it was given would turn the link into
    // a regular file and leave the old bytes in target.xml. The listing shows that nothing else
    // remains in the folder.
    EXPECT_TRUE(QFileInfo(Path()).isSymLink());
    EXPECT_EQ(QFileInfo(Path()).symLinkTarget(), Path("target.xml"));
    EXPECT_EQ(ReadBytes(Path("target.xml")), Dump(SmallCatalogue()));
    EXPECT_EQ(Entries(dir), (QStringList{QStringLiteral("Unit.XML"), QStringLiteral("target.xml")}));
}

// Changes the working folder for one test and puts the old one back.
class WorkingFolder {
public:
    // The old folder is read in the initializer, before the body changes it.
    explicit WorkingFolder(const QString &folder) : FOld(QDir::currentPath()) { EXPECT_TRUE(QDir::setCurrent(folder)); }
    ~WorkingFolder() { QDir::setCurrent(FOld); }
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

private:
    QString FOld;
};

// A link's text names a file relative to the folder of the link, as the system reads it, also
// on a path relative to the working folder.
TEST_F(CatalogueFileTest, LinksAreFollowedFromTheFolderOfTheLinkThatNamesThem)
{
    // Has to live to the end of the test, as all the paths below are relative to it. It goes
    // before the fixture does, so the program has left the temporary folder when that is deleted.
    const WorkingFolder here(dir.path());
    for (const char *folder : {"w", "other", "v", "data", "loop"})
        ASSERT_TRUE(QDir().mkdir(QString::fromLatin1(folder)));
    // Takes the text of the link first and the place of the link second, as symlink does. The
    // ASSERT returns from the lambda alone, so a failed link is reported and the test goes on.
    const auto link = [](const char *text, const char *at) { ASSERT_EQ(::symlink(text, at), 0) << at; };
    const auto listing = [](const char *folder) {
        return QDir(QString::fromLatin1(folder)).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    };

    // w/Unit.XML -> ../other, a folder: refused as one, and nothing is written beside the link.
    link("../other", "w/Unit.XML");
    // Read from the working folder, "../other" would name something outside it that need not
    // exist; "Is a directory" shows that it was taken from w/.
    ExpectError<EFileWriteError>([] { SmallCatalogue().SaveToFile(QStringLiteral("w/Unit.XML")); },
                                 QStringLiteral("Cannot write file w/Unit.XML: Is a directory"));
    EXPECT_EQ(listing("w"), QStringList{QStringLiteral("Unit.XML")});
    EXPECT_EQ(listing("other"), QStringList());

    // v/Unit.XML -> ../data/link.xml -> real.xml, the last relative to data/.
    WriteBytes(QStringLiteral("data/real.xml"), "old");
    link("real.xml", "data/link.xml");
    link("../data/link.xml", "v/Unit.XML");
    // The save has to go through two links in two folders: "../data/link.xml" counts from v/ and
    // "real.xml" from data/. Below, the bytes must have arrived in data/real.xml, both links must
    // be unchanged and neither folder may hold anything more.
    SmallCatalogue().SaveToFile(QStringLiteral("v/Unit.XML"));
    EXPECT_EQ(ReadBytes(QStringLiteral("data/real.xml")), Dump(SmallCatalogue()));
    EXPECT_EQ(QFile::symLinkTarget(QStringLiteral("v/Unit.XML")), dir.filePath(QStringLiteral("data/link.xml")));
    EXPECT_EQ(QFile::symLinkTarget(QStringLiteral("data/link.xml")), dir.filePath(QStringLiteral("data/real.xml")));
    EXPECT_EQ(listing("v"), QStringList{QStringLiteral("Unit.XML")});
    EXPECT_EQ(listing("data"), (QStringList{QStringLiteral("link.xml"), QStringLiteral("real.xml")}));

    // A link that leads back to itself.
    link("../loop/Unit.XML", "loop/Unit.XML");
    // The link names itself, so following it would not end. The expected words are the system's
    // own for that case.
    ExpectError<EFileWriteError>([] { SmallCatalogue().SaveToFile(QStringLiteral("loop/Unit.XML")); },
                                 QStringLiteral("Cannot write file loop/Unit.XML: Too many levels of symbolic links"));
    EXPECT_EQ(listing("loop"), QStringList{QStringLiteral("Unit.XML")});
}

TEST_F(CatalogueFileTest, AWriteThatFailsPartWayNamesTheSystemsReasonAndKeepsTheOldFile)
{
    const QByteArray old("<?xml version=\"1.0\"?><TManager/>\n");
    WriteBytes(Path(), old);
    // The limit is the largest size in bytes to which the child may write a file. Half the size of
    // the dump lets a write begin and then fail; 0 stops the first byte.
    const struct {
        const char *what;
        rlim_t limit;
    } cases[] = {
        {"part of the file written", rlim_t(Dump(SmallCatalogue()).size() / 2)},
        {"no byte free", 0},
    };
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(
            {
                // Past the limit a write fails with EFBIG instead of raising the signal.
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit limit{};
                limit.rlim_cur = limit.rlim_max = c.limit;
                if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                    std::_Exit(2);
                try {
                    // 1 as exit code means that the save went through in spite of the limit, 2
                    // that the limit could not be set. The hard limit is lowered too, which is one
                    // more reason to do this in a child.
                    SmallCatalogue().SaveToFile(Path());
                } catch (const EFileWriteError &error) {
                    std::_Exit(error.Message == QStringLiteral("Cannot write file %1: File too large").arg(Path()) ? 0 : 3);
                } catch (...) {
                    std::_Exit(4);
                }
                std::_Exit(1);
            },
            testing::ExitedWithCode(0), "");
        EXPECT_EQ(ReadBytes(Path()), old);
        EXPECT_EQ(Entries(dir), QStringList{QStringLiteral("Unit.XML")});
    }
}

TEST_F(CatalogueFileTest, SaveKeepsTheOldFilesOwnerGroupAndMode)
{
    // Returns the whole status, not just the mode, since the owner and the group are compared as
    // well.
    const auto mode = [this] {
        struct stat status {};
        EXPECT_EQ(stat(QFile::encodeName(Path()).constData(), &status), 0);
        return status;
    };
    WriteBytes(Path(), "old");
    // 0604 lets others read but not the group, which the usual umask would not give to a new file,
    // so finding it again shows that it was taken from the old one.
    ASSERT_EQ(chmod(QFile::encodeName(Path()).constData(), 0604), 0);
    SmallCatalogue().SaveToFile(Path());
    // The mask keeps the permission bits and drops those for the type of file.
    EXPECT_EQ(mode().st_mode & 07777, 0604u);
    EXPECT_EQ(ReadBytes(Path()), Dump(SmallCatalogue()));

    // What has been checked so far holds for any user. The rest needs a file of another owner,
    // which only root can make.
    if (geteuid() != 0)
        GTEST_SKIP() << "making a file owned by another user needs root";
    ASSERT_EQ(chown(QFile::encodeName(Path()).constData(), 65534, 65534), 0);
    ASSERT_EQ(chmod(QFile::encodeName(Path()).constData(), 0640), 0);
    // Differs from the catalogue saved above, so the bytes that the child reads prove that the
    // second save took place.
    TManager changed = SmallCatalogue();
    changed.IsAtTop = false;
    changed.SaveToFile(Path());
    const struct stat after = mode();
    EXPECT_EQ(after.st_uid, 65534u);
    EXPECT_EQ(after.st_gid, 65534u);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    // and its owner still reads it
    const QByteArray expected = Dump(changed);
    // The temporary folder belongs to the user who runs the test. The right to enter it is given
    // to group and others, so that the file's owner can reach the file at all.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                      QFileDevice::ExeGroup | QFileDevice::ExeOther));
    GTEST_FLAG_SET(death_test_style, "fast");
    // Becomes the owner of the file, group first and then user, and reads it back whole; 2 means
    // that the change of user failed, 3 that the file could not be opened or held other bytes.
    EXPECT_EXIT(
        {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                std::_Exit(2);
            QFile file(Path());
            std::_Exit(file.open(QIODevice::ReadOnly) && file.readAll() == expected ? 0 : 3);
        },
        testing::ExitedWithCode(0), "");
}

TEST(HasAttribute, FindsAttributesOfElementsByExactName)
{
    // Holds one case of each kind: an empty value, a name outside ASCII, an attribute with a
    // prefix and a comment as the first child.
    const char text[] = "<e xmlns:n=\"urn:x\" Name=\"\" 单位=\"1\" n:Remark=\"x\"><!--c--></e>";
    // The length leaves out the zero at the end of the array, which is no part of the document.
    xmlDoc *document = xmlReadMemory(text, int(sizeof text - 1), nullptr, "UTF-8", XML_PARSE_NONET);
    ASSERT_NE(document, nullptr);
    // The element belongs to the document, so the document is freed only after the last check. The
    // comment is reached as the first child of the element, and a null node must give false like a
    // node without the attribute.
    const xmlNode *element = xmlDocGetRootElement(document);
    EXPECT_TRUE(HasAttribute(element, QStringLiteral("Name")));   // an empty value is still there
    EXPECT_TRUE(HasAttribute(element, QStringLiteral("单位")));
    EXPECT_FALSE(HasAttribute(element, QStringLiteral("name")));
    EXPECT_FALSE(HasAttribute(element, QStringLiteral("Name ")));
    EXPECT_FALSE(HasAttribute(element, QStringLiteral("Remark")));   // in a namespace
    EXPECT_FALSE(HasAttribute(element->children, QStringLiteral("Name")));   // a comment has none
    EXPECT_FALSE(HasAttribute(nullptr, QStringLiteral("Name")));
    xmlFreeDoc(document);
}

} // namespace
