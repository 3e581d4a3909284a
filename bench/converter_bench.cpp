// Mensoray: the catalogue file against libxml2 alone, and one recomputation against
// number text alone. Prints the ratios after the table.
#include "Conversion.h"
#include "NumberText.h"
#include "Unitmanager.h"

#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <map>
#include <string>

namespace {

QTemporaryDir &Folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString PathOf(const char *name) { return Folder().filePath(QString::fromLatin1(name)); }

std::unique_ptr<TUnitType> MakeGroup(const QString &name, int units)
{
    auto group = std::make_unique<TUnitType>();
    group->Name = name;
    group->InternationalUnit = QStringLiteral("单位0");
    group->Remark = QStringLiteral("生成的单位组");
    for (int u = 0; u < units; ++u) {
        auto unit = std::make_unique<TUnit>();
        unit->Name = QStringLiteral("单位%1").arg(u);
        unit->Dynameter = 1.0 / (u + 1) * 1000;
        unit->Remark = QStringLiteral("1 单位%1 = %2 单位0").arg(u).arg(u + 1);
        group->AppendUnit(unit);
    }
    return group;
}

// 1000 groups of 100 units, written once by the program's writer.
const QString &CatalogueFile()
{
    static const QString path = [] {
        TManager manager;
        for (int g = 0; g < 1000; ++g) {
            auto group = MakeGroup(QStringLiteral("单位组%1").arg(g), 100);
            manager.AppendUnitType(group);
        }
        const QString file = PathOf("Unit.XML");
        manager.SaveToFile(file);
        return file;
    }();
    return path;
}

void LoadCatalogue(benchmark::State &state)
{
    const QString path = CatalogueFile();
    for (auto _ : state) {
        TManager manager;
        manager.LoadFromFile(path);
        benchmark::DoNotOptimize(manager.UnitTypes.data());
    }
}

void LibxmlParse(benchmark::State &state)
{
    const QByteArray path = CatalogueFile().toLocal8Bit();
    for (auto _ : state) {
        xmlDoc *document = xmlReadFile(path.constData(), nullptr, XML_PARSE_NOBLANKS | XML_PARSE_NONET);
        benchmark::DoNotOptimize(document);
        xmlFreeDoc(document);
    }
}

void SaveCatalogue(benchmark::State &state)
{
    TManager manager;
    manager.LoadFromFile(CatalogueFile());
    const QString out = PathOf("saved.xml");
    for (auto _ : state)
        manager.SaveToFile(out);
}

void LibxmlSave(benchmark::State &state)
{
    xmlDoc *document = xmlReadFile(CatalogueFile().toLocal8Bit().constData(), nullptr, XML_PARSE_NOBLANKS | XML_PARSE_NONET);
    const QByteArray out = PathOf("libxml.xml").toLocal8Bit();
    for (auto _ : state)
        benchmark::DoNotOptimize(xmlSaveFormatFileEnc(out.constData(), document, "GB2312", 0));
    xmlFreeDoc(document);
}

const TUnitType &BigGroup()
{
    static const std::unique_ptr<TUnitType> group = MakeGroup(QStringLiteral("大组"), 10000);
    return *group;
}

// What the result list does for one recomputation of a 10000-unit group.
void Recompute(benchmark::State &state)
{
    const TUnitType &group = BigGroup();
    const TUnit &current = *group.Units[17];
    QStringList lines;
    for (auto _ : state) {
        lines.clear();
        const double value = conv::ValueOf(QStringLiteral("2.5"));
        for (const auto &unit : group.Units)
            lines.append(conv::ResultLine(conv::Convert(value, unit->Dynameter, current.Dynameter), unit->Name));
        benchmark::DoNotOptimize(lines.data());
    }
}

void FormatOnly(benchmark::State &state)
{
    const TUnitType &group = BigGroup();
    std::vector<double> results;   // the very numbers that the recomputation formats
    for (const auto &unit : group.Units)
        results.push_back(conv::Convert(2.5, unit->Dynameter, group.Units[17]->Dynameter));
    QStringList lines;
    for (auto _ : state) {
        lines.clear();
        for (double result : results)
            lines.append(numtext::FormatFloat(result));
        benchmark::DoNotOptimize(lines.data());
    }
}

BENCHMARK(LoadCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(LibxmlParse)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(LibxmlSave)->Unit(benchmark::kMillisecond);
BENCHMARK(Recompute)->Unit(benchmark::kMillisecond);
BENCHMARK(FormatOnly)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration for the summary.
class Recorder : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // with repetitions, the median of each benchmark stands for it
        for (const Run &run : runs) {
            if (run.iterations <= 0)
                continue;
            const std::string name = run.run_name.function_name;
            const double perIteration = run.real_accumulated_time / double(run.iterations);
            if (run.run_type == Run::RT_Aggregate ? run.aggregate_name == "median" : !seconds.count(name))
                seconds[name] = perIteration;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char **argv)
{
    numtext::SetDecimalSeparator(u'.');
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    const auto ratio = [&](const char *ours, const char *theirs) {
        const auto a = recorder.seconds.find(ours), b = recorder.seconds.find(theirs);
        if (a != recorder.seconds.end() && b != recorder.seconds.end() && b->second > 0)
            std::printf("%-14s / %-12s = %6.2f\n", ours, theirs, a->second / b->second);
    };
    std::printf("\nratios (time of ours / time of the reference)\n");
    ratio("LoadCatalogue", "LibxmlParse");
    ratio("SaveCatalogue", "LibxmlSave");
    ratio("Recompute", "FormatOnly");
    benchmark::Shutdown();
    return 0;
}
