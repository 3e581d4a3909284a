// Loading a catalogue from the bytes of a file. A catalogue that loads saves to bytes that load
// back to the same catalogue and save to the same bytes; a file that does not parse leaves the
// catalogue untouched and says why in three lines: the reason, "Line: N" and at most 40
// characters of that line.
#include "tests/fuzz/Properties.h"

#include "converter/core/Errors.h"
#include "converter/core/NumberText.h"
#include "converter/core/Unitmanager.h"

#include <QRegularExpression>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace {

// Every field that the file carries; factors as their number text, which is what a save keeps.
QString Summary(const TManager &manager)
{
    QStringList lines{manager.IsAtTop ? QStringLiteral("top") : QStringLiteral("normal")};
    for (const auto &group : manager.UnitTypes) {
        lines << QStringList{group->Name(), group->InternationalUnit, group->Remark,
                             group->Visible ? QStringLiteral("shown") : QStringLiteral("hidden")}
                     .join(u'|');
        for (const auto &unit : group->Units)
            lines << QStringLiteral("  ") + QStringList{unit->Name(), numtext::FormatFloat(unit->Dynameter, u'.'), unit->Remark}.join(u'|');
    }
    return lines.join(u'\n');
}

void CheckParseError(const EDOMParseError &error, const TManager &manager, const QString &before)
{
    const QStringList parts = error.Message.split(u'\n');
    static const QRegularExpression line(QStringLiteral("^Line: [0-9]+$"));
    FUZZ_CHECK(parts.size() == 3 && !parts[0].isEmpty() && line.match(parts[1]).hasMatch() && parts[2].size() <= 40,
               error.Message);
    FUZZ_CHECK(Summary(manager) == before, error.Message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool separator = [] {
        numtext::SetDecimalSeparator(u'.');
        return true;
    }();
    (void)separator;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    TManager loaded;
    auto kept = std::make_unique<TUnitType>();
    kept->SetName(QStringLiteral("kept"));
    loaded.AppendUnitType(kept);
    const QString before = Summary(loaded);
    try {
        loaded.LoadFromBytes(bytes);
    } catch (const EDOMParseError &error) {
        CheckParseError(error, loaded, before);
        return 0;
    } catch (const Exception &) {
        return 0;   // a group or unit that the reader refuses
    }

    QByteArray saved;
    try {
        saved = loaded.SaveToBytes(QStringLiteral("Unit.XML"));
    } catch (const Exception &error) {
        fuzz::Broken("a catalogue that loads saves", error.Message + u'\n' + Summary(loaded));
    }
    TManager reloaded;
    try {
        reloaded.LoadFromBytes(saved);
    } catch (const Exception &error) {
        fuzz::Broken("what a catalogue saves loads back", error.Message + u'\n' + QString::fromLatin1(saved));
    }
    FUZZ_CHECK(Summary(reloaded) == Summary(loaded), Summary(loaded) + QStringLiteral("\n----\n") + Summary(reloaded));
    FUZZ_CHECK(reloaded.SaveToBytes(QStringLiteral("Unit.XML")) == saved, QString::fromLatin1(saved));
    return 0;
}
