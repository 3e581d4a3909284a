// Start-up states, selecting groups and units, and the recomputation with its failures.
#include "tests/converter/window/Fixtures.h"

#include "converter/controls/ListBox.h"
#include "converter/controls/StatusBar.h"
#include "converter/controls/TabControl.h"
#include "converter/controls/UpDown.h"
#include "converter/core/NumberText.h"

#include "tests/converter/ChildProcess.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using MainWindowConversion = WindowTest;

namespace {

// Results for the value 1 with 千克 current. A line is the number, two spaces and the unit name, and
// the number is value * factor / current factor: with the factors 1, 1000 and 2 this gives 1, 1000
// and 2.
const QStringList MassFromKilogram = {QStringLiteral("1  千克"), QStringLiteral("1000  克"), QStringLiteral("2  斤")};

// Expects a window in which nothing has been computed yet: both panels are blank, the value box
// still holds "1", and the main unit label shows 千克 although no group is current. It doesn't fit a
// window that was emptied later, because the panels then keep their last texts.
void ExpectEmptyWindow(const TfmMain &w)
{
    EXPECT_EQ(w.ConvFamilies->TabCount(), 0);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("国际单位;"));
    EXPECT_EQ(w.lbMainUnit->text(), QStringLiteral("千克"));
    EXPECT_EQ(w.ConvTypes->count(), 0);
    EXPECT_EQ(w.ConvResults->count(), 0);
    EXPECT_EQ(w.StatusBar->PanelText(1), QString());
    EXPECT_EQ(w.StatusBar->PanelText(2), QString());
    EXPECT_EQ(w.ConvValue->text(), QStringLiteral("1"));
    EXPECT_EQ(w.CurUnitType(), nullptr);
    EXPECT_EQ(w.CurUnit(), nullptr);
}

} // namespace

TEST_F(MainWindowConversion, StartWithoutTheFileWarnsAndOpensEmpty)
{
    TfmMain &w = Start(nullptr);
    ASSERT_EQ(Recorder.Boxes.size(), 1u);
    const TBoxRequest &box = Recorder.Boxes[0];
    EXPECT_EQ(box.Caption, QStringLiteral("警告"));
    EXPECT_EQ(box.Text, QStringLiteral("单位文件丢失,请您检查！"));
    EXPECT_EQ(box.Icon, TBoxIcon::None);
    EXPECT_EQ(box.Buttons, TBoxButtons::Ok);
    EXPECT_EQ(box.Owner, &w);
    ExpectEmptyWindow(w);

    // Changing the value box does nothing in the empty window.
    Type(QStringLiteral("5"));
    // The key goes through the step handling of the value box, a second way to change the value
    // besides typing. Neither may add a result or a second box.
    QTest::keyClick(w.ConvValue, Qt::Key_Up);
    EXPECT_EQ(w.ConvResults->count(), 0);
    EXPECT_EQ(Recorder.Boxes.size(), 1u);
}

namespace {

// Starts on a Unit.XML that is no regular file, one kind after another; 0 when each one
// counted as no file: the warning, then the empty window. Says on stderr which one did not.
int StartOnWhatIsNoFile()
{
    // The kinds differ in how a careless read would go wrong: /dev/zero never ends, and a FIFO
    // without a writer blocks on opening.
    const struct {
        const char *What;
        std::function<bool(const QByteArray &path)> Make;
    } cases[] = {
        {"a link to an endless device", [](const QByteArray &path) { return symlink("/dev/zero", path.constData()) == 0; }},
        {"a folder", [](const QByteArray &path) { return mkdir(path.constData(), 0700) == 0; }},
        {"a link to a FIFO",
         [](const QByteArray &path) {
             const QByteArray fifo = path + ".fifo";
             return mkfifo(fifo.constData(), 0600) == 0 && symlink(fifo.constData(), path.constData()) == 0;
         }},
        {"a link to nothing", [](const QByteArray &path) { return symlink("missing", path.constData()) == 0; }},
    };
    for (const auto &c : cases) {
        // A new folder for each kind, so that nothing made for the previous one is in the way.
        CatalogueFolder dir;
        if (!c.Make(QFile::encodeName(dir.CataloguePath()))) {
            std::fprintf(stderr, "%s: cannot be made\n", c.What);
            return 2;
        }
        // The recorder must exist before the window, because the warning is already shown while
        // the window is being constructed.
        BoxRecorder recorder;
        TfmMain w(nullptr, dir.Folder());
        const bool warned = recorder.Boxes.size() == 1 && recorder.Boxes[0].Caption == QStringLiteral("警告") &&
                            recorder.Boxes[0].Text == QStringLiteral("单位文件丢失,请您检查！");
        const bool empty = w.ConvFamilies->TabCount() == 0 && w.ConvTypes->count() == 0 && w.CurUnitType() == nullptr &&
                           w.lbMainUnit->text() == QStringLiteral("千克");
        // If both checks fail, the message names the missing warning. The codes 2 and 3 keep a
        // failed set-up apart from a wrong start.
        if (!warned || !empty) {
            std::fprintf(stderr, "%s: %s\n", c.What, warned ? "window not empty" : "no missing-file warning");
            return 3;
        }
    }
    return 0;
}

} // namespace

TEST(MainWindowStart, WhatIsNoRegularFileCountsAsNoFileAndIsNotRead)
{
    // in a child whose memory and time are bounded, as reading an endless device would exhaust them
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style runs the test program anew for the child and does not continue from a
    // plain fork. The memory limit is 256 << 20 = 268435456 bytes. _Exit passes the result on
    // without running static destructors, and the empty pattern accepts whatever was written to
    // stderr.
    EXPECT_EXIT(
        {
            BoundChild(std::size_t(256) << 20, 30);
            std::_Exit(StartOnWhatIsNoFile());
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(MainWindowConversion, AllGroupsHiddenOpensEmptyWithoutWarning)
{
    // The false that closes each group hides it. The first group has a unit, so it is the hiding
    // and not a lack of units that leaves the window empty.
    TfmMain &w = Start(Catalogue({{QStringLiteral("质量"), QStringLiteral("千克"), {{QStringLiteral("克"), 1}}, false},
                                  {QStringLiteral("长度"), QStringLiteral("米"), {}, false}}));
    EXPECT_TRUE(Recorder.Boxes.empty());
    ExpectEmptyWindow(w);
}

TEST_F(MainWindowConversion, StartShowsTheFirstGroupWithItsFirstUnitCurrent)
{
    TfmMain &w = Start(MassAndLength());
    EXPECT_TRUE(Recorder.Boxes.empty());
    // The catalogue holds three groups, but the one in the middle is hidden and gets no tab. From
    // there on, tab numbers and positions in UnitTypes differ.
    EXPECT_EQ(Tabs(w), (QStringList{QStringLiteral("质量"), QStringLiteral("长度")}));
    EXPECT_EQ(w.ConvFamilies->TabIndex(), 0);
    EXPECT_EQ(Units(), (QStringList{QStringLiteral("千克"), QStringLiteral("克"), QStringLiteral("斤")}));
    // No row is highlighted, yet the first unit is current. Code that needs the unit must
    // therefore ask CurUnit() and not derive it from ItemIndex().
    EXPECT_EQ(w.ConvTypes->ItemIndex(), -1);
    ASSERT_NE(w.CurUnit(), nullptr);
    EXPECT_EQ(w.CurUnit()->Name(), QStringLiteral("千克"));
    EXPECT_EQ(Panel(1), QStringLiteral("千克"));
    EXPECT_EQ(Panel(2), QStringLiteral("倍率:1"));
    EXPECT_EQ(Results(), MassFromKilogram);
    EXPECT_EQ(w.ConvResults->ItemIndex(), -1);
}

TEST_F(MainWindowConversion, TypingRecomputesForTheCurrentUnit)
{
    Start(MassAndLength());
    // Text that is no number counts as 1, not as the value before it: "abc" follows "1e3", and the
    // gram line falls from 1000000 back to 1000. Spaces around a number are ignored, but one
    // inside it or a comma makes it invalid. A lone "." reads as 0, and "-0" is shown without its
    // sign.
    const struct {
        QString Typed;
        QString GramLine;
    } cases[] = {
        {QStringLiteral("2"), QStringLiteral("2000  克")},
        {QStringLiteral(" 2 "), QStringLiteral("2000  克")},
        {QStringLiteral("1e3"), QStringLiteral("1000000  克")},
        {QStringLiteral("abc"), QStringLiteral("1000  克")},
        {QStringLiteral("2,5"), QStringLiteral("1000  克")},
        {QStringLiteral("1 000"), QStringLiteral("1000  克")},
        {QString(), QStringLiteral("1000  克")},
        {QStringLiteral("."), QStringLiteral("0  克")},
        {QStringLiteral("-0"), QStringLiteral("0  克")},
        {QStringLiteral("-1.5"), QStringLiteral("-1500  克")},
    };
    for (const auto &c : cases) {
        Type(c.Typed);
        // Stops before Results()[1] is read from a list that is too short.
        ASSERT_EQ(Results().size(), 3) << c.Typed.toStdString();
        EXPECT_EQ(Results()[1], c.GramLine) << c.Typed.toStdString();
    }
}

TEST_F(MainWindowConversion, ClickingARowMakesItsUnitCurrent)
{
    TfmMain &w = Start(MassAndLength());
    // 克 has the factor 1000, so the value 1 becomes 1 * 1 / 1000 = 0.001 千克 and 1 * 2 / 1000 =
    // 0.002 斤.
    ClickRow(w.ConvTypes, 1);
    EXPECT_EQ(w.CurUnit()->Name(), QStringLiteral("克"));
    EXPECT_EQ(Panel(1), QStringLiteral("克"));
    EXPECT_EQ(Panel(2), QStringLiteral("倍率:1000"));
    EXPECT_EQ(Results(), (QStringList{QStringLiteral("0.001  千克"), QStringLiteral("1  克"), QStringLiteral("0.002  斤")}));

    // Typing converts from the highlighted row's unit; the keys move the highlight.
    Type(QStringLiteral("500"));
    EXPECT_EQ(Results()[0], QStringLiteral("0.5  千克"));
    // The value stays 500 and the unit becomes 斤 with the factor 2: 500 * 1 / 2 = 250 千克 and 500 *
    // 1000 / 2 = 250000 克.
    QTest::keyClick(w.ConvTypes, Qt::Key_Down);
    EXPECT_EQ(Panel(1), QStringLiteral("斤"));
    EXPECT_EQ(Results(), (QStringList{QStringLiteral("250  千克"), QStringLiteral("250000  克"), QStringLiteral("500  斤")}));
}

TEST_F(MainWindowConversion, SelectingATabRefillsTheListAndMakesItsFirstUnitCurrent)
{
    TfmMain &w = Start(MassAndLength());
    // Highlights a row first, so that the -1 expected below shows the tab change removing the
    // highlight.
    ClickRow(w.ConvTypes, 2);
    // Tab 1 is 长度, which stands at index 2 of the catalogue because the hidden group before it has
    // no tab.
    ClickTab(1);
    EXPECT_EQ(w.CurUnitType()->Name(), QStringLiteral("长度"));
    EXPECT_EQ(Units(), (QStringList{QStringLiteral("米"), QStringLiteral("厘米")}));
    EXPECT_EQ(w.ConvTypes->ItemIndex(), -1);
    EXPECT_EQ(w.lbMainUnit->text(), QStringLiteral("米"));
    EXPECT_EQ(Panel(1), QStringLiteral("米"));
    EXPECT_EQ(Results(), (QStringList{QStringLiteral("1  米"), QStringLiteral("100  厘米")}));

    // With no row highlighted, typing keeps the first unit current.
    Type(QStringLiteral("3"));
    EXPECT_EQ(Results(), (QStringList{QStringLiteral("3  米"), QStringLiteral("300  厘米")}));
}

TEST_F(MainWindowConversion, StepsOfTheValueBoxRecompute)
{
    TfmMain &w = Start(MassAndLength());
    QTest::keyClick(w.ConvValue, Qt::Key_Up);
    EXPECT_EQ(w.ConvValue->text(), QStringLiteral("2"));
    EXPECT_EQ(Results()[1], QStringLiteral("2000  克"));
    // Two steps down lead from 2 to 0. Zero is an ordinary value here and gives 0 * 1000 / 1 = 0.
    QTest::mouseClick(w.ConvValueIncDec->DownButton(), Qt::LeftButton);
    QTest::mouseClick(w.ConvValueIncDec->DownButton(), Qt::LeftButton);
    EXPECT_EQ(w.ConvValue->text(), QStringLiteral("0"));
    EXPECT_EQ(Results()[1], QStringLiteral("0  克"));
}

TEST_F(MainWindowConversion, TwoGroupsOfOneNameBothLeadToTheFirst)
{
    TfmMain &w = Start(MassAndLength());
    w.Manager()->UnitTypes[2]->SetName(QStringLiteral("质量"));   // a rename does not check names
    // The tabs hold copies of the names, so a rename made directly on a group shows only after
    // this call.
    w.RefreshTypeTabs(0, 0);
    EXPECT_EQ(Tabs(w), (QStringList{QStringLiteral("质量"), QStringLiteral("质量")}));
    ClickTab(1);
    EXPECT_EQ(w.ConvFamilies->TabIndex(), 1);
    // The group is looked up by the text of the tab, and the first match wins. Tab 1 stays
    // selected, but the current group is the one at index 0, so the renamed group can't be reached
    // through its tab.
    EXPECT_EQ(w.CurUnitType(), w.Manager()->UnitTypes[0].get());
    EXPECT_EQ(Units(), (QStringList{QStringLiteral("千克"), QStringLiteral("克"), QStringLiteral("斤")}));
}

TEST_F(MainWindowConversion, TwoUnitsOfOneNameBothMakeTheFirstCurrent)
{
    TfmMain &w = Start(MassAndLength());
    w.Manager()->UnitTypes[0]->Units[2]->SetName(QStringLiteral("克"));
    w.RefreshUnitList();
    ClickRow(w.ConvTypes, 2);
    // Rows are resolved by name as well: clicking row 2 makes the unit at index 1 current.
    EXPECT_EQ(w.CurUnit(), w.Manager()->UnitTypes[0]->Units[1].get());
    // The result lines come from the units themselves and not from a lookup by name. The third
    // line therefore uses its own factor, 2 / 1000 = 0.002, although its name equals that of the
    // second.
    EXPECT_EQ(Results(), (QStringList{QStringLiteral("0.001  千克"), QStringLiteral("1  克"), QStringLiteral("0.002  克")}));
}

TEST_F(MainWindowConversion, AGroupWithoutUnitsAfterAGroupWithUnits)
{
    TfmMain &w = Start(Catalogue({
        {QStringLiteral("质量"), QStringLiteral("千克"), {{QStringLiteral("千克"), 1}, {QStringLiteral("克"), 1000}}},
        {QStringLiteral("空组"), QStringLiteral("无单位"), {}},
    }));
    // Makes 克 current, so that the panels hold texts of the first group before the tab changes.
    ClickRow(w.ConvTypes, 1);
    ClickTab(1);
    EXPECT_EQ(w.CurUnitType()->Name(), QStringLiteral("空组"));
    EXPECT_EQ(w.CurUnit(), nullptr);
    EXPECT_EQ(w.ConvTypes->count(), 0);
    EXPECT_EQ(w.ConvResults->count(), 0);
    EXPECT_EQ(w.lbMainUnit->text(), QStringLiteral("无单位"));
    // The panels are written by a recomputation, and without a current unit there is none. They
    // keep 克 and its factor, while the lists and the main unit label already follow the new group.
    EXPECT_EQ(Panel(1), QStringLiteral("克"));
    EXPECT_EQ(Panel(2), QStringLiteral("倍率:1000"));
    Type(QStringLiteral("7"));
    EXPECT_EQ(w.ConvResults->count(), 0);
    EXPECT_TRUE(Recorder.Boxes.empty());
}

TEST_F(MainWindowConversion, TheLastShownGroupGoneEmptiesTheWindow)
{
    TfmMain &w = Start(MassAndLength());
    for (auto &group : w.Manager()->UnitTypes)
        group->Visible = false;
    // Changing Visible does not touch the tabs by itself; this call rebuilds them and finds no
    // group to show.
    w.RefreshTypeTabs(0, 0);
    EXPECT_EQ(w.ConvFamilies->TabCount(), 0);
    EXPECT_EQ(w.CurUnitType(), nullptr);
    EXPECT_EQ(w.CurUnit(), nullptr);
    EXPECT_EQ(w.ConvTypes->count(), 0);
    EXPECT_EQ(w.ConvResults->count(), 0);
    EXPECT_EQ(w.lbMainUnit->text(), QStringLiteral("千克"));
    // The panel still names the last computed unit. That is why ExpectEmptyWindow, which wants
    // blank panels, is not used here.
    EXPECT_EQ(Panel(1), QStringLiteral("千克"));
}

TEST_F(MainWindowConversion, ATabIndexPastTheLastTabSelectsTheFirst)
{
    TfmMain &w = Start(MassAndLength());
    // Selects the second tab first, since a fall back to the first could not be seen from tab 0.
    // The index 5 below is past the last tab, which is 1.
    w.RefreshTypeTabs(1, 0);
    EXPECT_EQ(w.CurUnitType()->Name(), QStringLiteral("长度"));
    w.RefreshTypeTabs(5, 0);
    EXPECT_EQ(w.ConvFamilies->TabIndex(), 0);
    EXPECT_EQ(w.CurUnitType()->Name(), QStringLiteral("质量"));
}

TEST_F(MainWindowConversion, NamesWithLineBreaksAreSplitAndNameNothing)
{
    TfmMain &w = Start(Catalogue({
        {QStringLiteral("质量"), QStringLiteral("千克"), {{QStringLiteral("千克"), 1}, {QStringLiteral("甲\n乙"), 2}}},
        {QStringLiteral("丙\r\n丁"), QStringLiteral("无"), {{QStringLiteral("个"), 1}}},
    }));
    // The list takes a line break as the start of a new row, so two units give three rows. Row
    // numbers then no longer match positions in Units.
    EXPECT_EQ(Units(), (QStringList{QStringLiteral("千克"), QStringLiteral("甲"), QStringLiteral("乙")}));
    ClickRow(w.ConvTypes, 1);
    // "甲" is only a piece of the name "甲\n乙" and matches no unit. The current unit becomes null
    // and the results are emptied, without an error box.
    EXPECT_EQ(w.CurUnit(), nullptr);
    EXPECT_EQ(w.ConvResults->count(), 0);

    EXPECT_EQ(Tabs(w), (QStringList{QStringLiteral("质量"), QStringLiteral("丙"), QStringLiteral("丁")}));
    // The tabs split in the same way, "\r\n" counting as one break. "丁" matches no group, so the
    // group, the unit and both lists are cleared.
    ClickTab(2);
    EXPECT_EQ(w.CurUnitType(), nullptr);
    EXPECT_EQ(w.CurUnit(), nullptr);
    EXPECT_EQ(w.ConvTypes->count(), 0);
    EXPECT_EQ(w.ConvResults->count(), 0);
    Type(QStringLiteral("3"));
    EXPECT_EQ(w.ConvResults->count(), 0);
    EXPECT_TRUE(Recorder.Boxes.empty());
}

TEST_F(MainWindowConversion, FailuresOfTheRecomputationShowTheErrorBox)
{
    // With the factor 0, the value 1 is a division by zero, while 0 / 0 is an invalid operation.
    // The value 1e10 fails at the unit 大, as 1e10 * 1e300 = 1e310 exceeds the largest double
    // (about 1.8e308). The two lines before it stay and 末 is not reached. A value of 1e400 already
    // fails when it is read, by which time the old lines are gone.
    const struct {
        const char *What;
        QString Typed;
        int Row;                        // row clicked after typing
        QString Message;
        QStringList Lines;              // the result list after the failure
        QString Unit;                   // second panel
        QString Factor;                 // third panel
    } cases[] = {
        {"current factor 0", QStringLiteral("1"), 1, QStringLiteral("Floating point division by zero."), {},
         QStringLiteral("零"), QStringLiteral("倍率:0")},
        {"current factor 0 and nothing to divide", QStringLiteral("0"), 1,
         QStringLiteral("Invalid floating point operation."), {}, QStringLiteral("零"), QStringLiteral("倍率:0")},
        {"a result beyond a double", QStringLiteral("1e10"), 0, QStringLiteral("Floating point overflow."),
         {QStringLiteral("10000000000  一"), QStringLiteral("0  零")}, QStringLiteral("一"), QStringLiteral("倍率:1")},
        {"a value beyond a double", QStringLiteral("1e400"), 0, QStringLiteral("Floating point overflow."), {},
         QStringLiteral("一"), QStringLiteral("倍率:1")},
        // the value is read before the panels are written: they keep the unit of the last recomputation
        {"a value beyond a double, then another row", QStringLiteral("1e400"), 3,
         QStringLiteral("Floating point overflow."), {}, QStringLiteral("一"), QStringLiteral("倍率:1")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TfmMain &w = Start(Catalogue({{QStringLiteral("组"), QString(),
                                       {{QStringLiteral("一"), 1}, {QStringLiteral("零"), 0},
                                        {QStringLiteral("大"), 1e300}, {QStringLiteral("末"), 2}}}}));
        Type(c.Typed);
        // Typing recomputes too and may already have shown a box, as 1e400 does. Only the box of
        // the click is to be counted.
        Recorder.Boxes.clear();
        ClickRow(w.ConvTypes, c.Row);
        ASSERT_EQ(Recorder.Boxes.size(), 1u);
        EXPECT_EQ(Recorder.Boxes[0].Text, c.Message);
        EXPECT_EQ(Recorder.Boxes[0].Caption, QStringLiteral("Velmora单位换算器 1.0"));
        EXPECT_EQ(Recorder.Boxes[0].Icon, TBoxIcon::Stop);
        EXPECT_EQ(Recorder.Boxes[0].Buttons, TBoxButtons::Ok);
        EXPECT_EQ(Results(), c.Lines);
        EXPECT_EQ(Panel(1), c.Unit);
        EXPECT_EQ(Panel(2), c.Factor);

        // The cause stands: the next click fails again, and the window goes on.
        ClickRow(w.ConvTypes, c.Row);
        EXPECT_EQ(Recorder.Boxes.size(), 2u);
        ClickRow(w.ConvTypes, 3);
        ASSERT_NE(w.CurUnit(), nullptr);
        // The current unit changes even when the recomputation for it fails, as it does with
        // 1e400. After a failure CurUnit() and the panels can therefore name different units.
        EXPECT_EQ(w.CurUnit()->Name(), QStringLiteral("末"));
    }
}

// A group far larger than the list shows: the rows lead to their own units, and each
// recomputation replaces the whole result list with one line per unit, in order.
TEST_F(MainWindowConversion, ALargeGroupFillsTheResultListLineByLine)
{
    constexpr int kUnits = 3000;
    auto catalogue = Catalogue({{QStringLiteral("大组"), QStringLiteral("个"), {}}});
    for (int i = 0; i < kUnits; ++i) {
        auto unit = std::make_unique<TUnit>();
        unit->SetName(QStringLiteral("单位%1").arg(i));
        // Factors run from 1 to 3000 and names carry the row number, so a line that is missing,
        // repeated or out of order shows up in the comparison.
        unit->Dynameter = i + 1;
        ASSERT_TRUE(catalogue->UnitTypes[0]->AppendUnit(unit));
    }
    TfmMain &w = Start(catalogue);
    // (factors over a power of two: exact, whatever the precision of the arithmetic)
    const auto expected = [](double value, int current) {
        // Row i holds value * (i + 1) / (current + 1). For the value 3 and row 7 current, the
        // first line is 3 * 1 / 8 = 0.375 and the last 3 * 3000 / 8 = 1125.
        QStringList lines;
        for (int i = 0; i < kUnits; ++i)
            lines << numtext::FormatFloat(value * (i + 1) / (current + 1), u'.') + QStringLiteral("  单位%1").arg(i);
        return lines;
    };
    EXPECT_EQ(Units().size(), kUnits);
    EXPECT_EQ(Results(), expected(1, 0));
    // Row 7 has to come last: its factor 8 is a power of two, so the full comparison below is
    // exact. Rows 2999 and 1500 have the factors 3000 and 1501, whose quotients may be rounded,
    // and only their unit and panel are checked.
    for (int row : {2999, 1500, 7}) {
        ClickRow(w.ConvTypes, row);
        EXPECT_EQ(w.CurUnit(), w.CurUnitType()->Units[std::size_t(row)].get()) << row;
        EXPECT_EQ(Panel(1), QStringLiteral("单位%1").arg(row));
    }
    Type(QStringLiteral("3"));
    // The lines are replaced and not appended: after several recomputations there are still 3000
    // of them.
    EXPECT_EQ(Results(), expected(3, 7));
}

TEST_F(MainWindowConversion, EveryRecomputationRemovesTheResultHighlight)
{
    TfmMain &w = Start(MassAndLength());
    ClickRow(w.ConvResults, 1);
    EXPECT_EQ(w.ConvResults->ItemIndex(), 1);
    Type(QStringLiteral("4"));
    EXPECT_EQ(w.ConvResults->ItemIndex(), -1);
    ClickRow(w.ConvResults, 2);
    // 千克 was current already, so the numbers stay the same, and the highlight goes all the same.
    ClickRow(w.ConvTypes, 0);
    EXPECT_EQ(w.ConvResults->ItemIndex(), -1);
}
