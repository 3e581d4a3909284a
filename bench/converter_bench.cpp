// Mensoray at scale, each measure against its anchor in turn (see Pairs.h and the README):
//   load       the catalogue file (one group of 100 000 units; 1000 groups of 100) against libxml2
//              parsing the same bytes with the same options and walking every attribute;
//   save       the 1000 × 100 catalogue against libxml2 building the same document from its texts
//              and saving it in GB2312, both on tmpfs;
//   recompute  one recomputation of a 10 000-unit group in the window against formatting the
//              10 000 numbers that it shows;
//   startup    the program's start to its first painted window with one 10 000-unit group against
//              the same with the default catalogue.
// mensoray_bench [--pairs N] [load|save|recompute|startup]...
#include "bench/Pairs.h"

#include "converter/Entry.h"
#include "converter/Main.h"
#include "converter/controls/ListBox.h"
#include "converter/core/NumberText.h"
#include "converter/core/Unitmanager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <string>
#include <vector>

namespace {

// On tmpfs where there is one, so that the disk plays no part.
QString TemporaryRoot()
{
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

QTemporaryDir &Scratch()
{
    static QTemporaryDir dir(TemporaryRoot() + QStringLiteral("/mensoray-bench-XXXXXX"));
    return dir;
}

// A folder of its own below the scratch folder, ending in the separator.
QString FolderOf(const char *name)
{
    const QString folder = Scratch().filePath(QString::fromLatin1(name));
    QDir().mkpath(folder);
    return folder + u'/';
}

std::unique_ptr<TManager> MakeCatalogue(int groups, int units)
{
    auto manager = std::make_unique<TManager>();
    for (int g = 0; g < groups; ++g) {
        auto group = std::make_unique<TUnitType>();
        group->SetName(groups == 1 ? QStringLiteral("大组") : QStringLiteral("单位组%1").arg(g));
        group->InternationalUnit = QStringLiteral("单位0");
        group->Remark = QStringLiteral("生成的单位组");
        for (int u = 0; u < units; ++u) {
            auto unit = std::make_unique<TUnit>();
            unit->SetName(QStringLiteral("单位%1").arg(u));
            unit->Dynameter = 1.0 / (u + 1) * 1000;
            unit->Remark = QStringLiteral("1 单位%1 = %2 单位0").arg(u).arg(u + 1);
            group->AppendUnit(unit);
        }
        manager->AppendUnitType(group);
    }
    return manager;
}

// The catalogue written by the program's own writer into a folder of its own.
QString WriteCatalogue(const char *folder, int groups, int units)
{
    const QString path = FolderOf(folder) + QStringLiteral("Unit.XML");
    MakeCatalogue(groups, units)->SaveToFile(path);
    return path;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return file.readAll();
}

// ---- load ----

std::size_t WalkAttributes(const xmlNode *element)
{
    std::size_t length = 0;
    for (const xmlAttr *attribute = element->properties; attribute; attribute = attribute->next)
        if (attribute->children && attribute->children->content)
            length += std::strlen(reinterpret_cast<const char *>(attribute->children->content));
    return length;
}

// libxml2 reads the file, parses it as the program does (a GB2312 declaration read as GBK, no
// blank nodes, no network) and walks every group's and unit's attribute texts.
void LibxmlParseAndWalk(const QString &path)
{
    const QByteArray content = ReadAll(path);
    xmlDoc *document = xmlReadMemory(content.constData(), int(content.size()), nullptr, "GBK",
                                     XML_PARSE_NOBLANKS | XML_PARSE_NONET);
    std::size_t length = 0;
    for (const xmlNode *group = xmlDocGetRootElement(document)->children; group; group = group->next) {
        length += WalkAttributes(group);
        for (const xmlNode *unit = group->children; unit; unit = unit->next)
            length += WalkAttributes(unit);
    }
    xmlFreeDoc(document);
    if (length == 0)
        std::abort();
}

void Load(int pairs)
{
    const struct {
        const char *label, *folder;
        int groups, units;
    } shapes[] = {{"load 1 group x 100000 units", "one-group", 1, 100000},
                  {"load 1000 groups x 100 units", "groups", 1000, 100}};
    for (const auto &shape : shapes) {
        const QString path = WriteCatalogue(shape.folder, shape.groups, shape.units);
        const TPairResult result = TimePairs(
            pairs,
            Whole([&] {
                TManager manager;
                manager.LoadFromFile(path);
                if (manager.UnitTypes.empty())
                    std::abort();
            }),
            Whole([&] { LibxmlParseAndWalk(path); }));
        PrintPairs(shape.label, "libxml2 parse and walk", result, pairs, 1.5);
    }
}

// ---- save ----

const xmlChar *Xml(const std::string &text) { return reinterpret_cast<const xmlChar *>(text.c_str()); }

struct TextsOfUnit {
    std::string Name, Dynameter, Remark;
};

struct TextsOfGroup {
    std::string Name, InternationalUnit, Visible, Remark;
    std::vector<TextsOfUnit> Units;
};

// The attribute texts of the document, as libxml2 takes them (UTF-8).
std::vector<TextsOfGroup> TextsOf(const TManager &manager)
{
    std::vector<TextsOfGroup> groups;
    for (const auto &group : manager.UnitTypes) {
        TextsOfGroup texts{group->Name().toStdString(), group->InternationalUnit.toStdString(),
                           group->Visible ? "IsVisible" : "UnVisible", group->Remark.toStdString(), {}};
        for (const auto &unit : group->Units)
            texts.Units.push_back({unit->Name().toStdString(), numtext::FormatFloat(unit->Dynameter).toStdString(),
                                   unit->Remark.toStdString()});
        groups.push_back(std::move(texts));
    }
    return groups;
}

void LibxmlBuildAndSave(const std::vector<TextsOfGroup> &groups, const QByteArray &path)
{
    xmlDoc *document = xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0"));
    xmlNode *root = xmlNewDocNode(document, nullptr, Xml("TManager"), nullptr);
    xmlDocSetRootElement(document, root);
    xmlNewProp(root, Xml("Version"), Xml("1.0"));
    xmlNewProp(root, Xml("CopyRight"), Xml("Velmora"));
    xmlNewProp(root, Xml("Remark"), Xml(""));
    xmlNewProp(root, Xml("IsAtTop"), Xml("fsNormal"));
    for (const TextsOfGroup &group : groups) {
        xmlNode *element = xmlNewChild(root, nullptr, Xml("TUnitType"), nullptr);
        xmlNewProp(element, Xml("Name"), Xml(group.Name));
        xmlNewProp(element, Xml("InternationalUnit"), Xml(group.InternationalUnit));
        xmlNewProp(element, Xml("Visible"), Xml(group.Visible));
        xmlNewProp(element, Xml("Remark"), Xml(group.Remark));
        for (const TextsOfUnit &unit : group.Units) {
            xmlNode *child = xmlNewChild(element, nullptr, Xml("TUnit"), nullptr);
            xmlNewProp(child, Xml("Name"), Xml(unit.Name));
            xmlNewProp(child, Xml("Dynameter"), Xml(unit.Dynameter));
            xmlNewProp(child, Xml("Remark"), Xml(unit.Remark));
        }
    }
    if (xmlSaveFileEnc(path.constData(), document, "GB2312") <= 0)
        std::abort();
    xmlFreeDoc(document);
}

void Save(int pairs)
{
    const std::unique_ptr<TManager> manager = MakeCatalogue(1000, 100);
    const std::vector<TextsOfGroup> texts = TextsOf(*manager);
    const QString ours = FolderOf("save") + QStringLiteral("Unit.XML");
    const QByteArray theirs = QFile::encodeName(FolderOf("save-libxml2") + QStringLiteral("Unit.XML"));
    manager->SaveToFile(ours);
    LibxmlBuildAndSave(texts, theirs);
    if (ReadAll(ours) != ReadAll(QFile::decodeName(theirs))) {
        std::fprintf(stderr, "save: the two files differ\n");
        std::exit(1);
    }
    const TPairResult result = TimePairs(pairs, Whole([&] { manager->SaveToFile(ours); }),
                                         Whole([&] { LibxmlBuildAndSave(texts, theirs); }));
    PrintPairs("save 1000 groups x 100 units", "libxml2 build and save in GB2312", result, pairs, 1.5);
}

// ---- the window ----

// Lets the window lay itself out and paint whatever is pending.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void Recompute(int pairs)
{
    const QString folder = FolderOf("recompute");
    WriteCatalogue("recompute", 1, 10000);
    TfmMain window(nullptr, folder);
    window.show();
    Settle();
    TListBox *units = window.ConvTypes;
    if (units->count() != 10000) {
        std::fprintf(stderr, "recompute: the window shows %d units\n", units->count());
        std::exit(1);
    }
    window.ConvValue->setText(QStringLiteral("2.5"));
    // The rows clicked in turn: one near the top, one near the end.
    int clicks = 0;
    const int rows[] = {17, 9000};
    std::vector<double> shown[2];
    for (int k = 0; k < 2; ++k) {
        const TUnitType &group = *window.CurUnitType();
        const double current = group.Units[std::size_t(rows[k])]->Dynameter;
        for (const auto &unit : group.Units)
            shown[k].push_back(2.5 * unit->Dynameter / current);
    }
    QStringList lines;
    const TPairResult result = TimePairs(
        pairs,
        Whole([&] {
            units->SetItemIndex(rows[clicks % 2]);
            window.ConvTypesClick();
            window.ConvResults->doItemsLayout();
            ++clicks;
        }),
        Whole([&] {
            lines.clear();
            for (double value : shown[clicks % 2])
                lines.append(numtext::FormatFloat(value));
        }),
        Settle);
    if (window.ConvResults->count() != 10000 || lines.size() != 10000)
        std::abort();
    PrintPairs("recompute 10000 units in the window", "formatting its 10000 numbers", result, pairs, 2.0);
}

// From the program's start to its first painted window; the loop ends there.
double StartUp(const QString &folder)
{
    const auto start = std::chrono::steady_clock::now();
    double seconds = 0;
    StartMensoray({folder, [&] {
        struct PaintWatch : QObject {
            bool Painted = false;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Paint && watched == fmMain)
                    Painted = true;
                return false;
            }
        } watch;
        QCoreApplication::instance()->installEventFilter(&watch);
        while (!watch.Painted)
            QCoreApplication::processEvents();
        // the whole window paints in the pass that painted its frame
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        QCoreApplication::instance()->removeEventFilter(&watch);
        return 0;
    }});
    if (seconds == 0)
        std::abort();
    return seconds;
}

void StartUp(int pairs)
{
    WriteCatalogue("startup-large", 1, 10000);
    const QString large = FolderOf("startup-large");
    const QString standard = FolderOf("startup-default");
    QFile::remove(standard + QStringLiteral("Unit.XML"));
    if (!QFile::copy(QStringLiteral(MENSORAY_DEFAULT_CATALOGUE), standard + QStringLiteral("Unit.XML"))) {
        std::fprintf(stderr, "startup: cannot copy %s\n", MENSORAY_DEFAULT_CATALOGUE);
        std::exit(1);
    }
    const TPairResult result =
        TimePairs(pairs, [&] { return StartUp(large); }, [&] { return StartUp(standard); }, Settle);
    PrintPairs("start-up, one 10000-unit group", "start-up, the default catalogue", result, pairs, 0);
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    numtext::SetDecimalSeparator(u'.');

    int pairs = 0;   // 0: each measure's own count
    QStringList measures;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--pairs") && i + 1 < arguments.size())
            pairs = arguments[++i].toInt();
        else
            measures.append(arguments[i]);
    }
    if (measures.isEmpty())
        measures = {QStringLiteral("load"), QStringLiteral("save"), QStringLiteral("recompute"), QStringLiteral("startup")};
    const struct {
        const char *name;
        void (*run)(int);
        int pairs;
    } all[] = {{"load", Load, 11}, {"save", Save, 21}, {"recompute", Recompute, 41}, {"startup", StartUp, 21}};
    for (const QString &measure : measures) {
        bool known = false;
        for (const auto &m : all) {
            if (measure == QLatin1String(m.name)) {
                m.run(pairs > 0 ? pairs : m.pairs);
                known = true;
            }
        }
        if (!known) {
            std::fprintf(stderr, "usage: mensoray_bench [--pairs N] [load|save|recompute|startup]...\n");
            return 2;
        }
    }
    return 0;
}
