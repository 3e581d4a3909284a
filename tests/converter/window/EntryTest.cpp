// The entry routine: the window and its loop, an error leaving the constructor, and one of the
// first recomputation, which does not.
#include "tests/converter/window/Fixtures.h"

#include "tests/converter/ChildProcess.h"

#include "converter/Entry.h"
#include "converter/controls/ListBox.h"

#include <QDir>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

// The lambda beside the folder takes the place of the event loop, so its checks run while the
// window exists. The checks after the call cover the way out: the lambda's 0 is compared with the
// result, and fmMain has to be null again.
TEST(MensorayEntry, RunsTheLoopOnTheMainWindow)
{
    CatalogueFolder dir;
    dir.Write(*MassAndLength());
    BoxRecorder recorder;
    bool ran = false;
    const int result = StartMensoray({dir.Folder(), [&] {
        ran = true;
        EXPECT_NE(fmMain, nullptr);
        // EXPECT_NE records a failure and carries on, so this test keeps a null fmMain from being
        // dereferenced.
        if (fmMain) {
            EXPECT_TRUE(fmMain->isVisible());
            EXPECT_EQ(fmMain->Folder(), dir.Folder());
        }
        return 0;
    }});
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(ran);
    EXPECT_EQ(fmMain, nullptr);
    EXPECT_TRUE(recorder.Boxes.empty());
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("Velmora单位换算器 1.0"));
    EXPECT_EQ(ApplicationHelpFile(), QString());
}

// The catalogue is read while the window is being built, so a bad file means one box, no loop and
// no window left behind, yet still the result 0.
TEST(MensorayEntry, AnErrorLeavingTheConstructorEndsTheProgramAfterTheBox)
{
    // The second group has only a Name, so an attribute the load needs is absent. In the third,
    // 1E309 lies above the largest double, about 1.8E308.
    const struct {
        const char *What;
        QByteArray File;
        QString Text;       // the box's text; null: any text
    } cases[] = {
        {"malformed file", QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?><TManager><TUnitType"), QString()},
        {"missing attribute (no full stop after \")\")",
         QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?><TManager><TUnitType Name=\"a\"/></TManager>"),
         QStringLiteral("Could not convert variant of type (Null) into type (String)")},
        {"factor beyond a double",
         QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?><TManager><TUnitType Name=\"a\" "
                           "InternationalUnit=\"\" Visible=\"IsVisible\" Remark=\"\">"
                           "<TUnit Name=\"u\" Dynameter=\"1E309\" Remark=\"\"/></TUnitType></TManager>"),
         QStringLiteral("Floating point overflow.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        CatalogueFolder dir;
        dir.WriteBytes(c.File);
        // Made afresh for each case, so the count of one box is never carried over, and made
        // before the start so that the start's box is caught.
        BoxRecorder recorder;
        bool ran = false;
        EXPECT_EQ(StartMensoray({dir.Folder(), [&] { ran = true; return 0; }}), 0);
        EXPECT_FALSE(ran);
        EXPECT_EQ(fmMain, nullptr);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Caption, QStringLiteral("Velmora单位换算器 1.0"));
        EXPECT_EQ(recorder.Boxes[0].Icon, TBoxIcon::Stop);
        EXPECT_EQ(recorder.Boxes[0].Buttons, TBoxButtons::Ok);
        EXPECT_FALSE(recorder.Boxes[0].Text.isEmpty());
        if (!c.Text.isNull()) {
            EXPECT_EQ(recorder.Boxes[0].Text, c.Text);
        }
        // A failed load must leave the user's file byte for byte as it was.
        EXPECT_EQ(dir.Bytes(), c.File);
    }
}

TEST(MensorayEntry, AFailingFirstRecomputationShowsTheBoxAndTheWindowOpensWithoutResults)
{
    const struct {
        const char *What;
        // A result is the value times the line's factor divided by the current unit's. In the
        // second case line one gives 1 × 1e-300 ÷ 1e-300 = 1, but line two gives 1 × 1e300 ÷
        // 1e-300 = 1e600, which no double holds.
        double First, Second;   // factors of the first group's first two units
        QString Text;
    } cases[] = {
        {"the current factor 0", 0, 1000, QStringLiteral("Invalid floating point operation.")},   // 1 × 0 ÷ 0
        {"the second line beyond a double", 1e-300, 1e300, QStringLiteral("Floating point overflow.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        CatalogueFolder dir;
        auto catalogue = MassAndLength();
        catalogue->UnitTypes[0]->Units[0]->Dynameter = c.First;
        catalogue->UnitTypes[0]->Units[1]->Dynameter = c.Second;
        dir.Write(*catalogue);
        BoxRecorder recorder;
        bool ran = false;
        StartMensoray({dir.Folder(), [&] {
            ran = true;
            // The box is already there when the loop begins, so the error was shown during the
            // start.
            EXPECT_EQ(recorder.Boxes.size(), 1u);
            if (!recorder.Boxes.empty()) {
                EXPECT_EQ(recorder.Boxes[0].Text, c.Text);
                EXPECT_EQ(recorder.Boxes[0].Icon, TBoxIcon::Stop);
                EXPECT_EQ(recorder.Boxes[0].Caption, QStringLiteral("Velmora单位换算器 1.0"));
            }
            EXPECT_TRUE(fmMain->isVisible());
            EXPECT_EQ(Tabs(*fmMain), (QStringList{QStringLiteral("质量"), QStringLiteral("长度")}));
            EXPECT_EQ(Rows(fmMain->ConvTypes).size(), 3);
            // Even the second case, whose first line could be computed, must show no partial list.
            EXPECT_EQ(fmMain->ConvResults->count(), 0);
            return 0;
        }});
        // Without this, a loop that never ran would skip the checks in the lambda and still pass.
        EXPECT_TRUE(ran);
    }
}

namespace {

QStringList FolderEntries(const CatalogueFolder &dir)
{
    return QDir(dir.Folder()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Started under a file-size limit that the edited catalogue passes, as a shell's ulimit sets it;
// 0 when the save failed with its reason and changed nothing.
int SaveUnderAFileSizeLimit()
{
    CatalogueFolder dir;
    dir.Write(*MassAndLength());
    const QByteArray old = dir.Bytes();
    std::signal(SIGXFSZ, SIG_DFL);   // as a program starts
    const rlimit limit{rlim_t(old.size()), rlim_t(old.size())};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 2;
    BoxRecorder recorder;
    DialogDriver dialogs;
    int verdict = 3;
    StartMensoray({dir.Folder(), [&] {
        dialogs.OkUnit(QStringLiteral("两"), QStringLiteral("20"));
        fmMain->AddUnit->trigger();
        fmMain->Save->trigger();
        const QString reason = QStringLiteral("Cannot write file %1: File too large.").arg(dir.CataloguePath());
        if (recorder.Boxes.size() != 1 || recorder.Boxes[0].Text != reason || recorder.Boxes[0].Icon != TBoxIcon::Stop)
            verdict = 4;
        else if (!Rows(fmMain->ConvTypes).contains(QStringLiteral("两")))
            verdict = 5;   // the edit is gone
        else
            verdict = 0;
        return 0;
    }});
    if (dir.Bytes() != old)
        return 6;
    if (FolderEntries(dir) != QStringList{QStringLiteral("Unit.XML")})
        return 7;
    return verdict;
}

// Started on a catalogue too large for the memory left; 0 when the start ended after the box
// that names the reason.
int StartWithTooLittleMemory()
{
    CatalogueFolder dir;
    {
        TManager catalogue;
        for (int i = 0; i < 50000; ++i) {
            auto group = std::make_unique<TUnitType>();
            group->SetName(QStringLiteral("组%1").arg(i));
            auto unit = std::make_unique<TUnit>();
            unit->SetName(QStringLiteral("单位%1").arg(i));
            group->AppendUnit(unit);
            catalogue.AppendUnitType(group);
        }
        dir.Write(catalogue);
    }
    {
        // The window's own needs (fonts, styles) met once before the bound.
        CatalogueFolder empty;
        BoxRecorder warmUp;
        StartMensoray({empty.Folder(), [] { return 0; }});
    }
    BoxRecorder recorder;
    bool ran = false;
    BoundChild(std::size_t(dir.Bytes().size()) * 2);
    StartMensoray({dir.Folder(), [&] {
        ran = true;
        return 0;
    }});
    if (ran || fmMain)
        return 2;
    if (recorder.Boxes.size() != 1)
        return 3;
    if (!recorder.Boxes[0].Text.startsWith(QStringLiteral("Out of memory\nLine: ")) || recorder.Boxes[0].Icon != TBoxIcon::Stop) {
        std::fprintf(stderr, "box: %s\n", recorder.Boxes[0].Text.toUtf8().constData());
        return 4;
    }
    return 0;
}

} // namespace

// File > Save beyond the file-size limit fails with the system's reason in the error box, keeps
// the old file and the window's edits, instead of the limit's signal ending the program.
TEST(MensorayEntry, ASaveBeyondTheFileSizeLimitFailsWithItsReasonAndTheProgramGoesOn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(SaveUnderAFileSizeLimit()), testing::ExitedWithCode(0), "");
}

// Memory that runs out while the catalogue loads at start is a failure of the file: its box, then
// the end of the program.
TEST(MensorayEntry, MemoryThatRunsOutWhileStartingEndsTheProgramAfterTheBox)
{
    if (!kAllocationsFailUnderABound)
        GTEST_SKIP() << "allocations beyond a bound end the process here";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(StartWithTooLittleMemory()), testing::ExitedWithCode(0), "");
}
