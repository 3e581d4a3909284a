// The options: the group list and stay-on-top, applied and saved on OK, nothing on Cancel;
// the hidden move buttons; a save that fails.
#include "tests/converter/window/Fixtures.h"

#include "converter/Option.h"
#include "converter/controls/ListBox.h"
#include "converter/controls/TabControl.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QTest>
#include <unistd.h>

using Options = WindowTest;

namespace {

// The cast to a reference throws std::bad_cast for a dialog of another type, so a test that meets
// the wrong dialog fails instead of reading a foreign object.
TfmOption &AsOptions(QDialog &dialog) { return dynamic_cast<TfmOption &>(dialog); }

// One text per row, the check first. Both prefixes are four characters wide, and
// TheMoveButtonsMoveTheHighlightedGroup gets the bare name back with mid(4), so the width has to
// stay the same in both.
QStringList RowTexts(const TCheckListBox *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << (list->Checked(i) ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + list->RowText(i);
    return rows;
}

// The user toggles a row's check: a click highlights the row, the space key toggles it.
void ToggleRow(TCheckListBox *list, int row)
{
    const QRect rect = list->RowRect(row);
    // The click lands 5 pixels inside the right edge, so that it highlights and nothing more: if
    // it toggled the check as well, the space key would turn it back. Mouse events go to the
    // viewport, key events to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rect.right() - 5, rect.center().y()));
    QTest::keyClick(list, Qt::Key_Space);
}

// A QCheckBox reacts only over its indicator and label. The default click position, the middle of
// the widget, can miss both when the box is wider than its text; 6 pixels from the left is on the
// indicator.
void ClickCheckBox(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2)); }

// The user sets every row's check as given (by toggling the rows that differ) and clicks OK.
std::function<void(QDialog &)> CheckRowsAndOk(std::vector<bool> checks, bool atTop)
{
    // Captured by copy: the function runs later, when the dialog opens, and the arguments are gone
    // by then.
    return [=](QDialog &dialog) {
        TfmOption &o = AsOptions(dialog);
        // Row i is matched with checks[i], so checks may not be longer than the list; rows past
        // its end keep their state. With rows on, off, on and checks {true, true, true} only row 1
        // is toggled.
        for (std::size_t i = 0; i < checks.size(); ++i)
            if (o.clbTypeVisible->Checked(int(i)) != checks[i])
                ToggleRow(o.clbTypeVisible, int(i));
        if (o.ckbAtTop->isChecked() != atTop)
            ClickCheckBox(o.ckbAtTop);
        Click(dialog, "btnOk");
    };
}

} // namespace

TEST_F(Options, TheDialogListsEveryGroupInOrderAndChecksGoByPosition)
{
    TfmMain &w = Start(Catalogue({{QStringLiteral("甲"), QString(), {}}, {QStringLiteral("乙"), QString(), {}, false},
                                  {QStringLiteral("丙"), QString(), {}}},
                                 true));
    // With equal names, only the position tells row 0 from row 2. Unchecking row 2 must hide the
    // third group and leave the first visible, which a search by name would get wrong.
    w.Manager()->UnitTypes[2]->SetName(QStringLiteral("甲"));   // two groups of one name, held in memory only
    QStringList rows;
    bool atTop = false;
    Dialogs.Act = [&](QDialog &dialog) {
        EXPECT_EQ(fmOption, &AsOptions(dialog));
        // Read before CheckRowsAndOk changes the rows. The values are copied into locals because
        // the dialog no longer exists when the expectations below look at them.
        rows = RowTexts(AsOptions(dialog).clbTypeVisible);
        atTop = AsOptions(dialog).ckbAtTop->isChecked();
        CheckRowsAndOk({true, false, false}, true)(dialog);
    };
    w.Option->trigger();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("[x] 甲"), QStringLiteral("[ ] 乙"), QStringLiteral("[x] 甲")}));
    EXPECT_TRUE(atTop);
    // Once the action returns, the global pointer is cleared and the window has no dialog left
    // among its children.
    EXPECT_EQ(fmOption, nullptr);
    EXPECT_TRUE(w.findChildren<QDialog *>().isEmpty());
    EXPECT_TRUE(w.Manager()->UnitTypes[0]->Visible);
    EXPECT_FALSE(w.Manager()->UnitTypes[2]->Visible);
    EXPECT_EQ(Tabs(w), QStringList{QStringLiteral("甲")});
}

TEST_F(Options, OkAppliesTheChecksByPositionRebuildsTheTabsAndSaves)
{
    // Checks are the rows to confirm, by position, and Tabs the names expected afterwards. The
    // catalogue starts with 质量 and 长度 visible and 隐藏 between them hidden, so {true, false, true}
    // changes nothing.
    const struct {
        const char *What;
        std::vector<bool> Checks;
        QStringList Tabs;
        QString Catalogue;
    } cases[] = {
        {"no change: the first tab selected", {true, false, true}, {QStringLiteral("质量"), QStringLiteral("长度")},
         QString()},
        {"a group checked again keeps its place", {true, true, true},
         {QStringLiteral("质量"), QStringLiteral("隐藏"), QStringLiteral("长度")}, QString()},
        {"the first group hidden", {false, false, true}, {QStringLiteral("长度")}, QString()},
        {"every row unchecked", {false, false, false}, {}, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TfmMain &w = Start(MassAndLength());
        // The second tab is selected first, so that index 0 after OK shows a selection made anew
        // by the rebuild and not one that never moved.
        ClickTab(1);
        ASSERT_TRUE(QFile::remove(Dir.CataloguePath()));   // OK writes it again, changed or not
        Dialogs.Act = CheckRowsAndOk(c.Checks, false);
        w.Option->trigger();
        EXPECT_TRUE(Recorder.Boxes.empty());

        EXPECT_EQ(Tabs(w), c.Tabs);
        for (std::size_t i = 0; i < c.Checks.size(); ++i)
            EXPECT_EQ(w.Manager()->UnitTypes[i]->Visible, c.Checks[i]) << i;
        // Without a visible group there is no tab to select, so both the current group and the
        // current unit must be null.
        if (c.Tabs.isEmpty()) {
            EXPECT_EQ(w.CurUnitType(), nullptr);
            EXPECT_EQ(w.CurUnit(), nullptr);
        } else {
            EXPECT_EQ(w.ConvFamilies->TabIndex(), 0);
            ASSERT_NE(w.CurUnitType(), nullptr);
            EXPECT_EQ(w.CurUnitType()->Name(), c.Tabs.front());
        }

        // The file holds what is in memory, and the next start shows the same tabs.
        const QString inMemory = Summary(*w.Manager());
        // The summary has to be taken before this: the reset ends the window that w refers to, and
        // w may not be used afterwards. The new window then gets its groups from the file that OK
        // wrote.
        Window.reset();
        TfmMain &again = Start(nullptr);
        EXPECT_TRUE(Recorder.Boxes.empty());
        EXPECT_EQ(Summary(*again.Manager()), inMemory);
        EXPECT_EQ(Tabs(again), c.Tabs);
    }
}

TEST_F(Options, OkAlsoSavesTheEditsMadeBefore)
{
    TfmMain &w = Start(MassAndLength());
    Dialogs.OkUnit(QStringLiteral("两"), QStringLiteral("20"));
    w.AddUnit->trigger();
    // OK with no option touched: the save must not depend on a changed check. The dialog's answer
    // is set before the trigger, because the dialog runs inside it.
    Dialogs.Act = [](QDialog &dialog) { Click(dialog, "btnOk"); };
    w.Option->trigger();
    // A second manager reads the file, so the comparison covers what reached the disk.
    TManager read;
    read.LoadFromFile(Dir.CataloguePath());
    EXPECT_EQ(Summary(read), Summary(*w.Manager()));
    // The equal summaries alone would also pass if the unit had never been added; this shows that
    // the edit took place.
    EXPECT_NE(read.UnitTypes[0]->FindUnit(QStringLiteral("两")), nullptr);
}

TEST_F(Options, CancelLeavesCatalogueWindowAndFileAsTheyWere)
{
    TfmMain &w = Start(MassAndLength());
    ClickTab(1);
    ClickRow(w.ConvTypes, 1);
    const WindowState before = StateOf(w);
    const QByteArray file = Dir.Bytes();
    const QRect place = w.geometry();
    // Both ways of leaving run on the same window, so the second round also starts from what the
    // first one left.
    for (const char *how : {"btnCancel", "close box"}) {
        SCOPED_TRACE(how);
        Dialogs.Act = [&](QDialog &dialog) {
            TfmOption &o = AsOptions(dialog);
            // Every row and the check box are changed before leaving, so anything applied despite
            // the cancel shows up in the state, the file or the window flags.
            for (int row = 0; row < o.clbTypeVisible->count(); ++row)
                ToggleRow(o.clbTypeVisible, row);
            ClickCheckBox(o.ckbAtTop);
            // The string_view makes this a comparison of characters; two plain char pointers would
            // compare addresses.
            if (how == std::string_view("btnCancel"))
                Click(dialog, "btnCancel");
            else
                dialog.close();
        };
        w.Option->trigger();
        EXPECT_EQ(StateOf(w), before);
        EXPECT_EQ(Dir.Bytes(), file);
        EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(w.geometry(), place);
        EXPECT_TRUE(Recorder.Boxes.empty());
    }
}

TEST_F(Options, StayOnTopTakesEffectAtOnceInPlaceAndIsSaved)
{
    TfmMain &w = Start(MassAndLength());
    // Moved and resized away from the start-up place, so a window put back to its default geometry
    // is noticed.
    w.move(120, 90);
    w.resize(w.width() + 40, w.height() + 30);
    const QRect place = w.geometry();
    // Switched on and then off in the same window, so both directions start from the opposite
    // setting.
    for (bool atTop : {true, false}) {
        SCOPED_TRACE(atTop);
        Dialogs.Act = CheckRowsAndOk({true, false, true}, atTop);
        w.Option->trigger();
        EXPECT_EQ(w.Manager()->IsAtTop, atTop);
        EXPECT_EQ(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint), atTop);
        // Qt hides a window when its flags change. It has to be shown again, and at the same
        // place.
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.geometry(), place);
        EXPECT_TRUE(Dir.Bytes().contains(atTop ? "IsAtTop=\"fsStayOnTop\"" : "IsAtTop=\"fsNormal\""));
    }
    EXPECT_TRUE(Recorder.Boxes.empty());
}

// The hidden move buttons: the highlighted group one place up or down at once, the list refilled
// from the stored visibility, the moved row highlighted.
TEST_F(Options, TheMoveButtonsMoveTheHighlightedGroup)
{
    // Rows is the list right after the button. Moving row 2 up swaps 隐藏 and 长度 and refills: 质量 and
    // 长度 are checked again and the highlight is on row 1. Where nothing moves there is no refill,
    // so the two checks removed by the test stay off and all three rows read "[ ]".
    const struct {
        const char *What;
        bool Up;
        int Row;   // highlighted; -1 none
        QStringList Rows;
        int RowAfter;
    } cases[] = {
        {"up from the third row", true, 2, {QStringLiteral("[x] 质量"), QStringLiteral("[x] 长度"), QStringLiteral("[ ] 隐藏")}, 1},
        {"down from the first row", false, 0, {QStringLiteral("[ ] 隐藏"), QStringLiteral("[x] 质量"), QStringLiteral("[x] 长度")}, 1},
        {"up from the first row: nothing", true, 0, {QStringLiteral("[ ] 质量"), QStringLiteral("[ ] 隐藏"), QStringLiteral("[ ] 长度")}, 0},
        {"down from the last row: nothing", false, 2, {QStringLiteral("[ ] 质量"), QStringLiteral("[ ] 隐藏"), QStringLiteral("[ ] 长度")}, 2},
        {"no row highlighted: nothing", true, -1, {QStringLiteral("[ ] 质量"), QStringLiteral("[ ] 隐藏"), QStringLiteral("[ ] 长度")}, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TfmMain &w = Start(MassAndLength());
        const MainWindowGuard global(&w);
        QStringList rows;
        // Neither a row nor the -1 for no highlight, so a dialog that never ran cannot match any
        // case.
        int rowAfter = -2;
        Dialogs.Act = [&](QDialog &dialog) {
            TfmOption &o = AsOptions(dialog);
            o.clbTypeVisible->SetChecked(0, false);   // changed in the list only: a refill forgets it
            o.clbTypeVisible->SetChecked(2, false);
            o.clbTypeVisible->SetItemIndex(c.Row);
            if (c.Up)
                o.Button1Click();
            else
                o.Button2Click();
            rows = RowTexts(o.clbTypeVisible);
            rowAfter = o.clbTypeVisible->ItemIndex();
            Click(dialog, "btnCancel");
        };
        w.Option->trigger();
        EXPECT_EQ(rows, c.Rows);
        EXPECT_EQ(rowAfter, c.RowAfter);
        // The order stays changed after Cancel; the visibility does not.
        QStringList order;
        for (const auto &group : w.Manager()->UnitTypes)
            order << group->Name();
        QStringList expected;
        for (const QString &row : c.Rows)
            expected << row.mid(4);
        EXPECT_EQ(order, expected);
        // The one mark belongs to 隐藏. The checks taken off rows 0 and 2 in the list did not reach
        // the stored visibility.
        EXPECT_EQ(Summary(*w.Manager()).count(u'~'), 1);
    }
}

namespace {

// Options OK while the catalogue's folder cannot be written: the save's error box, the old file
// byte for byte, and the new settings in effect.
void ExpectFailedSaveKeepsOldFileAndNewSettings(TfmMain &w, BoxRecorder &recorder, DialogDriver &dialogs,
                                                const QString &path, const QByteArray &old)
{
    // Earlier boxes are dropped so that the count of one below is this save's box alone.
    recorder.Boxes.clear();
    dialogs.Act = CheckRowsAndOk({false, false, true}, true);
    w.Option->trigger();
    // Stops only this helper, so the calling test still goes on to give the folder its permissions
    // back.
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    // Only the start is compared, since the reason after the colon comes from the system.
    EXPECT_TRUE(recorder.Boxes[0].Text.startsWith(QStringLiteral("Cannot write file ") + path + QStringLiteral(": ")))
        << recorder.Boxes[0].Text.toStdString();
    EXPECT_EQ(recorder.Boxes[0].Icon, TBoxIcon::Stop);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(Tabs(w), QStringList{QStringLiteral("长度")});
    EXPECT_FALSE(w.Manager()->UnitTypes[0]->Visible);
    EXPECT_TRUE(w.Manager()->IsAtTop);
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

} // namespace

TEST_F(Options, AFailedSaveKeepsTheOldFileAndTheNewSettings)
{
    TfmMain &w = Start(MassAndLength());
    const QByteArray old = Dir.Bytes();
    // Write permission is missing for everyone, but the execute bits stay: without them the files
    // inside the folder could not be opened for reading either.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    const QString folder = Dir.Folder().chopped(1);
    ASSERT_TRUE(QFile::setPermissions(folder, readOnly));
    if (geteuid() == 0) {
        // Root writes into read-only folders: the options are confirmed as an unprivileged user.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // The statement runs in a child process, so the dropped rights never touch the test
        // runner. The group goes first, because after setuid the process may no longer change it.
        // Expectations that fail in the child do not reach the parent by themselves; they are
        // turned into exit code 1, while 2 means the rights could not be dropped. Only 0 passes.
        EXPECT_EXIT(
            {
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    std::_Exit(2);
                ExpectFailedSaveKeepsOldFileAndNewSettings(w, Recorder, Dialogs, Dir.CataloguePath(), old);
                std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
            },
            ::testing::ExitedWithCode(0), "");
    } else {
        ExpectFailedSaveKeepsOldFileAndNewSettings(w, Recorder, Dialogs, Dir.CataloguePath(), old);
    }
    // Writing is allowed again whatever the expectations said, since none of them leaves this
    // function early.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(Dir.Bytes(), old);
}
