// The six editing commands: what each needs, their dialogs, deleting with its question,
// the refresh after each, and what a refused edit leaves alone.
#include "tests/converter/window/Fixtures.h"

#include "converter/UnitOpt.h"
#include "converter/UnitTypeOpt.h"
#include "converter/controls/ListBox.h"
#include "converter/controls/TabControl.h"
#include "converter/core/NumberText.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using EditingCommands = WindowTest;

namespace {

// The numeric values serve as indexes into the names in NameOf and the Shown column of the first
// test, so a new or moved command means changing those places in the same order.
enum class Command { AddUnit, EditUnit, DeleteUnit, AddType, EditType, DeleteType };

// Maps a command to the menu action that starts it, so table-driven tests go through the same
// entry as a user. With no default branch, a compiler can warn about a command left out; the
// nullptr merely ends the function.
QAction *Entry(const TfmMain &w, Command command)
{
    switch (command) {
    case Command::AddUnit: return w.AddUnit;
    case Command::EditUnit: return w.EditUnit;
    case Command::DeleteUnit: return w.DeleteUnit;
    case Command::AddType: return w.AddType;
    case Command::EditType: return w.EditType;
    case Command::DeleteType: return w.DeleteType;
    }
    return nullptr;
}

// Names a command in failure traces. The list must follow the order of the enum, since the value
// is used as the index without a check.
const char *NameOf(Command command)
{
    const char *names[] = {"AddUnit", "EditUnit", "DeleteUnit", "AddType", "EditType", "DeleteType"};
    return names[int(command)];
}

const Command kAllCommands[] = {Command::AddUnit, Command::EditUnit, Command::DeleteUnit,
                                Command::AddType, Command::EditType, Command::DeleteType};

// The two dialog strings are compared with the object names recorded in Dialogs.Shown.
const QString kUnitDialog = QStringLiteral("fmUnitOpt");
const QString kGroupDialog = QStringLiteral("fmUnitTypeOpt");
// A marker for the tables, not an object name: it stands for a message box counted in
// Recorder.Boxes.
const QString kQuestion = QStringLiteral("question");
// Equals none of the three strings above, so a cell holding it expects neither a dialog nor a box.
const QString kNothing;

// The group without units comes first so that it is the current one after the start. The second
// group has a unit, which must not count as meeting the need of a unit command.
std::unique_ptr<TManager> GroupWithoutUnitsFirst()
{
    return Catalogue({{QStringLiteral("空组"), QStringLiteral("无"), {}},
                      {QStringLiteral("长度"), QStringLiteral("米"), {{QStringLiteral("米"), 1}}}});
}

// The catalogue has a group and a unit, but with the group hidden there is no tab and so no
// current group. The state therefore differs from an empty catalogue, while the expected behaviour
// does not.
std::unique_ptr<TManager> AllHidden()
{
    return Catalogue({{QStringLiteral("质量"), QStringLiteral("千克"), {{QStringLiteral("克"), 1}}, false}});
}

// Exactly one box: the standard error box with that text.
void ExpectErrorBox(const BoxRecorder &recorder, const QString &text)
{
    // Counts everything recorded so far, so callers clear the recorder first if earlier boxes may
    // be in it. The ASSERT protects the indexing below but leaves this helper alone; a caller that
    // goes on to use Boxes[0] has to check for the failure itself.
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, text);
    EXPECT_EQ(recorder.Boxes[0].Caption, QStringLiteral("Velmora单位换算器 1.0"));
    EXPECT_EQ(recorder.Boxes[0].Icon, TBoxIcon::Stop);
}

} // namespace

// A command whose need is not met does nothing at all: no dialog, no question, no change.
TEST_F(EditingCommands, EachCommandActsOnlyWhenItsNeedIsMet)
{
    // Each row is one state of the window and each column one command, in enum order. Adding a
    // group needs nothing, editing or deleting a group needs a current group, and so does adding a
    // unit. Editing or deleting a unit needs a current unit.
    const struct {
        const char *State;
        std::function<std::unique_ptr<TManager>()> Make;   // null: no file
        QString Shown[6];                                  // per command: the dialog, the question or nothing
    } states[] = {
        {"no catalogue file", nullptr, {kNothing, kNothing, kNothing, kGroupDialog, kNothing, kNothing}},
        {"every group hidden", AllHidden, {kNothing, kNothing, kNothing, kGroupDialog, kNothing, kNothing}},
        {"a group without units", GroupWithoutUnitsFirst,
         {kUnitDialog, kNothing, kNothing, kGroupDialog, kGroupDialog, kQuestion}},
        {"a current unit", MassAndLength, {kUnitDialog, kUnitDialog, kQuestion, kGroupDialog, kGroupDialog, kQuestion}},
    };
    for (const auto &state : states) {
        for (Command command : kAllCommands) {
            SCOPED_TRACE(std::string(state.State) + ", " + NameOf(command));
            auto catalogue = state.Make ? state.Make() : nullptr;
            TfmMain &w = Start(catalogue.get());
            // Clears what the start itself may have recorded, so that the counts below belong to
            // the command alone.
            Recorder.Boxes.clear();
            // With No as the answer and dialogs closed without OK, even a command whose need is
            // met must leave the state as it was. That lets one comparison serve every cell.
            Recorder.Answer = TBoxResult::No;
            Dialogs.Shown.clear();
            Dialogs.Act = nullptr;   // every dialog is closed without OK
            const WindowState before = StateOf(w);

            Entry(w, command)->trigger();

            const QString &expected = state.Shown[int(command)];
            // A cell naming a dialog expects exactly that one dialog and no box; the question
            // expects no dialog and one box. For DeleteUnit with a current unit that is an empty
            // list here and a count of 1 on the next line.
            EXPECT_EQ(Dialogs.Shown, expected == kUnitDialog || expected == kGroupDialog ? QStringList{expected} : QStringList());
            EXPECT_EQ(Recorder.Boxes.size(), expected == kQuestion ? 1u : 0u);
            EXPECT_EQ(StateOf(w), before);
        }
    }
}

TEST_F(EditingCommands, AddDialogsOpenAsDesignedEditDialogsShowTheCurrentEntry)
{
    auto catalogue = MassAndLength();
    // Group 0 is the first tab. The remarks and the odd factor are set before the start so that
    // each box of the edit dialogs has something distinct to show.
    catalogue->UnitTypes[0]->Remark = QStringLiteral("常用");
    catalogue->UnitTypes[0]->Units[1]->Remark = QStringLiteral("千分之一千克");
    catalogue->UnitTypes[0]->Units[2]->Dynameter = 1.0 / 3;
    TfmMain &w = Start(catalogue);
    QStringList seen;
    // The start value is 198 away by manhattanLength, so the centring check fails if no dialog
    // ever replaces it.
    QPoint offset(99, 99);
    // Runs while a dialog is open and joins its boxes with bars, so one string per case shows the
    // contents and the kind of dialog at once. It presses no button, so no case changes the
    // catalogue for the next.
    Dialogs.Act = [&](QDialog &dialog) {
        EXPECT_EQ(dialog.parentWidget(), &w);
        offset = dialog.frameGeometry().center() - w.frameGeometry().center();
        if (auto *unit = dynamic_cast<TfmUnitOpt *>(&dialog)) {
            // The global pointer must refer to the open dialog for as long as it is shown; after
            // the command it is checked to be null again.
            EXPECT_EQ(fmUnitOpt, unit);
            seen << unit->edtName->text() + u'|' + unit->edtDynameter->text() + u'|' + unit->edtRemark->text();
        } else if (auto *group = dynamic_cast<TfmUnitTypeOpt *>(&dialog)) {
            EXPECT_EQ(fmUnitTypeOpt, group);
            seen << group->edtName->text() + u'|' + group->cboUnit->currentText() + u'|' + group->edtRemark->text()
                        + (group->ckbVisible->isChecked() ? QStringLiteral("|shown") : QStringLiteral("|hidden"));
        }
    };

    // The cases share one window and run in this order. EditUnit without a row has to come before
    // the cases that click one, since a row of -1 merely skips the click. A third is shown with
    // fifteen digits, as 0.333333333333333.
    const struct {
        Command Cmd;
        int Row;   // highlighted before: -1 none
        QString Seen;
    } cases[] = {
        {Command::AddUnit, -1, QStringLiteral("|1|")},
        {Command::EditUnit, -1, QStringLiteral("千克|1|")},   // the current unit, no row highlighted
        {Command::EditUnit, 1, QStringLiteral("克|1000|千分之一千克")},
        {Command::EditUnit, 2, QStringLiteral("斤|0.333333333333333|")},
        {Command::AddType, -1, QStringLiteral("|||shown")},
        {Command::EditType, -1, QStringLiteral("质量|千克|常用|shown")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(NameOf(c.Cmd));
        if (c.Row >= 0)
            ClickRow(w.ConvTypes, c.Row);
        seen.clear();
        Entry(w, c.Cmd)->trigger();
        EXPECT_EQ(seen, QStringList{c.Seen});
        // Halving odd sizes can shift a centre by a pixel, so a distance of 1 is allowed.
        EXPECT_LE(offset.manhattanLength(), 1);   // centred on the main window
        EXPECT_EQ(fmUnitOpt, nullptr);
        EXPECT_EQ(fmUnitTypeOpt, nullptr);
        EXPECT_TRUE(w.findChildren<QDialog *>().isEmpty());   // destroyed before the command returned
    }
    EXPECT_TRUE(Recorder.Boxes.empty());
}

// Each case starts on the second tab, so that a return to the first tab is visible. The last two
// cases show that an addition refused for its name still moves the selection there, and without a
// message.
TEST_F(EditingCommands, AddingAGroup)
{
    const struct {
        const char *What;
        QString Name;
        bool Visible;
        QStringList Tabs;
        int Tab;
        QString Current;
        // MassAndLength has three groups, one of them hidden, so 4 means the group was added and 3
        // that it was refused.
        qsizetype Groups;
    } cases[] = {
        {"a shown group gets the last tab, selected", QStringLiteral("面积"), true,
         {QStringLiteral("质量"), QStringLiteral("长度"), QStringLiteral("面积")}, 2, QStringLiteral("面积"), 4},
        {"a hidden group gets no tab; the first is selected", QStringLiteral("面积"), false,
         {QStringLiteral("质量"), QStringLiteral("长度")}, 0, QStringLiteral("质量"), 4},
        {"a name like a hidden group's adds nothing", QStringLiteral("隐藏"), true,
         {QStringLiteral("质量"), QStringLiteral("长度")}, 0, QStringLiteral("质量"), 3},
        {"a name like a shown group's adds nothing", QStringLiteral("长度"), true,
         {QStringLiteral("质量"), QStringLiteral("长度")}, 0, QStringLiteral("质量"), 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TfmMain &w = Start(MassAndLength());
        // Leaves the tab that the start selects. Otherwise an expected index of 0 could not be
        // told from a selection that never moved.
        ClickTab(1);
        Dialogs.OkGroup(c.Name, QStringLiteral("平方米"), c.Visible, QStringLiteral("备注"));
        w.AddType->trigger();
        EXPECT_EQ(Tabs(w), c.Tabs);
        EXPECT_EQ(w.ConvFamilies->TabIndex(), c.Tab);
        // Guards the dereference on the next line.
        ASSERT_NE(w.CurUnitType(), nullptr);
        EXPECT_EQ(w.CurUnitType()->Name(), c.Current);
        ASSERT_EQ(qsizetype(w.Manager()->UnitTypes.size()), c.Groups);
        // Doubles as the sign that the addition was accepted. The new group is then the last of
        // the catalogue, and all that was typed in the dialog must have reached it.
        if (c.Groups == 4) {
            const TUnitType &added = *w.Manager()->UnitTypes.back();
            EXPECT_EQ(added.Name(), c.Name);
            EXPECT_EQ(added.InternationalUnit, QStringLiteral("平方米"));
            EXPECT_EQ(added.Remark, QStringLiteral("备注"));
            EXPECT_EQ(added.Visible, c.Visible);
            EXPECT_TRUE(added.Units.empty());
        }
        if (c.Current == QStringLiteral("面积")) {   // a group without units: no current unit, its unit shown
            EXPECT_EQ(w.CurUnit(), nullptr);
            EXPECT_EQ(w.ConvTypes->count(), 0);
            EXPECT_EQ(w.lbMainUnit->text(), QStringLiteral("平方米"));
        }
        EXPECT_TRUE(Recorder.Boxes.empty());
    }
}

// After an edit the selection stays at the same tab index if a tab is still there, and falls back
// to the first if not. Hiding the second of two tabs leaves index 1 empty, so 0 is selected.
// Hiding the first leaves index 0 to 长度.
TEST_F(EditingCommands, EditingAGroupSelectsTheTabAtItsPlace)
{
    const struct {
        const char *What;
        int Tab;   // selected before
        QString Name;
        bool Visible;
        QStringList Tabs;
        int TabAfter;
        QString Current;
    } cases[] = {
        {"renamed, still shown", 1, QStringLiteral("距离"), true, {QStringLiteral("质量"), QStringLiteral("距离")}, 1,
         QStringLiteral("距离")},
        {"the last tab hidden: the first is selected", 1, QStringLiteral("长度"), false, {QStringLiteral("质量")}, 0,
         QStringLiteral("质量")},
        {"the first tab hidden: the tab now there", 0, QStringLiteral("质量"), false, {QStringLiteral("长度")}, 0,
         QStringLiteral("长度")},
        {"its own name again", 0, QStringLiteral("质量"), true, {QStringLiteral("质量"), QStringLiteral("长度")}, 0,
         QStringLiteral("质量")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TfmMain &w = Start(MassAndLength());
        if (c.Tab > 0)
            ClickTab(c.Tab);
        Dialogs.OkGroup(c.Name, QStringLiteral("新单位"), c.Visible, QStringLiteral("新备注"));
        w.EditType->trigger();
        EXPECT_EQ(Tabs(w), c.Tabs);
        EXPECT_EQ(w.ConvFamilies->TabIndex(), c.TabAfter);
        ASSERT_NE(w.CurUnitType(), nullptr);
        EXPECT_EQ(w.CurUnitType()->Name(), c.Current);
        // Tab numbers skip hidden groups, catalogue indexes do not. The hidden group is at index
        // 1, so the second tab is group 2.
        const TUnitType &edited = *w.Manager()->UnitTypes[c.Tab == 0 ? 0 : 2];
        EXPECT_EQ(edited.Name(), c.Name);
        EXPECT_EQ(edited.InternationalUnit, QStringLiteral("新单位"));
        EXPECT_EQ(edited.Remark, QStringLiteral("新备注"));
        EXPECT_EQ(edited.Visible, c.Visible);
        EXPECT_TRUE(Recorder.Boxes.empty());
    }

    // Hiding the only shown group leaves no current group.
    TfmMain &w = Start(Catalogue({{QStringLiteral("质量"), QStringLiteral("千克"), {{QStringLiteral("克"), 1}}}}));
    // The group keeps its name and unit; its visibility is the one thing this edit changes.
    Dialogs.OkGroup(QStringLiteral("质量"), QStringLiteral("千克"), false);
    w.EditType->trigger();
    EXPECT_EQ(w.ConvFamilies->TabCount(), 0);
    EXPECT_EQ(w.CurUnitType(), nullptr);
    EXPECT_EQ(w.CurUnit(), nullptr);
}

// After adding, editing or deleting a unit the group's first unit is current and no row is
// highlighted, whatever row was highlighted before.
TEST_F(EditingCommands, UnitCommandsLeaveTheFirstUnitCurrent)
{
    // The expected results follow from 1 × factor / factor of the current unit. With 两 = 20 in
    // first place, 克 gives 1000 / 20 = 50 and 斤 gives 2 / 20 = 0.1. With 千克 deleted, 克 is current
    // and 斤 gives 2 / 1000 = 0.002.
    const struct {
        Command Cmd;
        int Row;
        QStringList Units;
        QStringList Results;
    } cases[] = {
        {Command::AddUnit, 2, {QStringLiteral("千克"), QStringLiteral("克"), QStringLiteral("斤"), QStringLiteral("两")},
         {QStringLiteral("1  千克"), QStringLiteral("1000  克"), QStringLiteral("2  斤"), QStringLiteral("20  两")}},
        {Command::EditUnit, 2, {QStringLiteral("千克"), QStringLiteral("克"), QStringLiteral("两")},
         {QStringLiteral("1  千克"), QStringLiteral("1000  克"), QStringLiteral("20  两")}},
        {Command::EditUnit, 0, {QStringLiteral("两"), QStringLiteral("克"), QStringLiteral("斤")},
         {QStringLiteral("1  两"), QStringLiteral("50  克"), QStringLiteral("0.1  斤")}},
        {Command::DeleteUnit, 1, {QStringLiteral("千克"), QStringLiteral("斤")}, {QStringLiteral("1  千克"), QStringLiteral("2  斤")}},
        {Command::DeleteUnit, 0, {QStringLiteral("克"), QStringLiteral("斤")},
         {QStringLiteral("1  克"), QStringLiteral("0.002  斤")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.Cmd)) + " row " + std::to_string(c.Row));
        TfmMain &w = Start(MassAndLength());
        ClickRow(w.ConvTypes, c.Row);
        // The answer matters to the delete cases and the prepared dialog input to the others; both
        // are set for every case to keep the loop uniform.
        Recorder.Answer = TBoxResult::Yes;
        Dialogs.OkUnit(QStringLiteral("两"), QStringLiteral("20"), QStringLiteral("一两"));
        Entry(w, c.Cmd)->trigger();
        EXPECT_EQ(Units(), c.Units);
        EXPECT_EQ(w.ConvTypes->ItemIndex(), -1);
        // Stops before the current unit is used. The next check compares addresses, so it must be
        // the group's first unit itself and not one that merely looks the same.
        ASSERT_NE(w.CurUnit(), nullptr);
        EXPECT_EQ(w.CurUnit(), w.CurUnitType()->Units.front().get());
        EXPECT_EQ(Results(), c.Results);
        // The second status panel names the current unit and so has to follow the refresh.
        EXPECT_EQ(Panel(1), c.Units.front());
        if (c.Cmd != Command::DeleteUnit) {
            const TUnit *two = w.CurUnitType()->FindUnit(QStringLiteral("两"));
            ASSERT_NE(two, nullptr);
            EXPECT_EQ(two->Dynameter, 20);
            EXPECT_EQ(two->Remark, QStringLiteral("一两"));
        }
    }
}

// Unlike a rename to a taken name, which brings up the error box, an addition is dropped silently.
// The factor 7 differs from the existing 1000, so overwriting the unit instead of refusing would
// show in the summary.
TEST_F(EditingCommands, AddingAUnitOfATakenNameAddsNothingAndSaysNothing)
{
    TfmMain &w = Start(MassAndLength());
    Dialogs.OkUnit(QStringLiteral("克"), QStringLiteral("7"));
    w.AddUnit->trigger();
    EXPECT_EQ(Summary(*w.Manager()), Summary(*MassAndLength()));
    EXPECT_TRUE(Recorder.Boxes.empty());
}

TEST_F(EditingCommands, DeletingAsksFirst)
{
    const struct {
        Command Cmd;
        TBoxResult Answer;
        // The summary writes a group as name[unit/remark]:unit=factor(remark), puts ~ after the
        // name of a hidden group and separates groups with bars. In the third row just 克 is gone,
        // in the fourth the whole of 长度.
        QString Catalogue;   // null: unchanged
    } cases[] = {
        {Command::DeleteUnit, TBoxResult::No, QString()},
        {Command::DeleteType, TBoxResult::No, QString()},
        {Command::DeleteUnit, TBoxResult::Yes,
         QStringLiteral("质量[千克/]:千克=1(),斤=2()|隐藏~[无/]:个=1()|长度[米/]:米=1(),厘米=100()")},
        {Command::DeleteType, TBoxResult::Yes, QStringLiteral("质量[千克/]:千克=1(),克=1000(),斤=2()|隐藏~[无/]:个=1()")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.Cmd)) + (c.Answer == TBoxResult::Yes ? " yes" : " no"));
        TfmMain &w = Start(MassAndLength());
        Recorder.Boxes.clear();
        // For the group case the second tab is chosen, so the deletion must hit the last group of
        // the catalogue and skip the hidden one between the tabs.
        if (c.Cmd == Command::DeleteType)
            ClickTab(1);
        // Highlights a row that is not the first. A refresh would drop the highlight, which makes
        // it visible even when the catalogue is unchanged.
        ClickRow(w.ConvTypes, 1);
        const WindowState before = StateOf(w);
        Recorder.Answer = c.Answer;
        Entry(w, c.Cmd)->trigger();

        // Exactly one question, whatever the answer; it also makes the reference to the first box
        // valid.
        ASSERT_EQ(Recorder.Boxes.size(), 1u);
        const TBoxRequest &box = Recorder.Boxes[0];
        EXPECT_EQ(box.Text, QStringLiteral("确实要删除吗"));
        EXPECT_EQ(box.Caption, QStringLiteral("警告"));
        EXPECT_EQ(box.Icon, TBoxIcon::Question);
        EXPECT_EQ(box.Buttons, TBoxButtons::YesNo);
        EXPECT_EQ(box.DefaultButton, TBoxResult::Yes);
        EXPECT_EQ(box.Owner, &w);
        // isNull tells a deliberately absent summary from an empty one, so the No cases must use a
        // null string.
        if (c.Catalogue.isNull()) {
            EXPECT_EQ(StateOf(w), before);   // nothing refreshed either: the row stays highlighted
        } else {
            EXPECT_EQ(Summary(*w.Manager()), c.Catalogue);
            EXPECT_EQ(w.ConvFamilies->TabIndex(), 0);
            EXPECT_EQ(w.ConvTypes->ItemIndex(), -1);
            ASSERT_NE(w.CurUnit(), nullptr);
            EXPECT_EQ(w.CurUnit(), w.CurUnitType()->Units.front().get());
        }
        // The question is a message box, so no dialog may be recorded.
        EXPECT_TRUE(Dialogs.Shown.isEmpty());
    }
}

TEST_F(EditingCommands, DeletingTheOnlyShownGroupLeavesNoneAndADeleteAfterDoesNothing)
{
    TfmMain &w = Start(Catalogue({{QStringLiteral("质量"), QStringLiteral("千克"), {{QStringLiteral("克"), 1}}},
                                  {QStringLiteral("隐藏"), QString(), {}, false}}));
    Recorder.Answer = TBoxResult::Yes;
    // The hidden group survives but gets no tab, so the window is left with a catalogue that is
    // not empty and still no current group or unit.
    w.DeleteType->trigger();
    EXPECT_EQ(Recorder.Boxes.size(), 1u);
    EXPECT_EQ(w.ConvFamilies->TabCount(), 0);
    EXPECT_EQ(w.CurUnitType(), nullptr);
    EXPECT_EQ(w.CurUnit(), nullptr);
    EXPECT_EQ(w.ConvTypes->count(), 0);
    EXPECT_EQ(w.ConvResults->count(), 0);
    EXPECT_EQ(Summary(*w.Manager()), QStringLiteral("隐藏~[/]:"));

    // With no current group both commands must return before asking. The count of boxes stays at 1
    // although the recorder would answer Yes.
    w.DeleteType->trigger();
    w.DeleteUnit->trigger();
    EXPECT_EQ(Recorder.Boxes.size(), 1u);
    EXPECT_EQ(Summary(*w.Manager()), QStringLiteral("隐藏~[/]:"));
}

// A factor that is no number, or lies beyond a double, changes nothing at all: the error box
// tells, and the catalogue, the lists and the current unit stay as they were.
TEST_F(EditingCommands, AFailedFactorChangesNothing)
{
    // The last row is the largest double rounded to fifteen digits. The rounding goes up, from
    // 1.797693134862315…E308 to 1.79769313486232E308, so reading the text back lies beyond the
    // range and must fail like 1e400.
    const struct {
        QString Factor;
        QString Shown;
    } factors[] = {
        {QStringLiteral("abc"), QStringLiteral("'abc' is not a valid floating point value.")},
        {QStringLiteral(""), QStringLiteral("'' is not a valid floating point value.")},
        {QStringLiteral("2,5"), QStringLiteral("'2,5' is not a valid floating point value.")},   // "." in force
        {QStringLiteral("1e400"), QStringLiteral("Floating point overflow.")},
        {QStringLiteral("1.79769313486232E308"), QStringLiteral("Floating point overflow.")},
    };
    for (Command command : {Command::AddUnit, Command::EditUnit}) {
        for (const auto &f : factors) {
            SCOPED_TRACE(std::string(NameOf(command)) + " " + f.Factor.toStdString());
            TfmMain &w = Start(MassAndLength());
            Recorder.Boxes.clear();
            // A refresh would clear this highlight, so the comparison below also catches a command
            // that redraws the lists before it fails.
            ClickRow(w.ConvTypes, 1);
            const WindowState before = StateOf(w);
            // Name and remark are valid and new. If they were stored before the factor is read,
            // the catalogue would change in spite of the error.
            Dialogs.OkUnit(QStringLiteral("两"), f.Factor, QStringLiteral("新备注"));
            Entry(w, command)->trigger();
            ExpectErrorBox(Recorder, f.Shown);
            EXPECT_EQ(StateOf(w), before);
            // The failure must not leave the dialog behind: its global pointer is null again, as
            // after a command that succeeds.
            EXPECT_EQ(fmUnitOpt, nullptr);
        }
    }
}

TEST_F(EditingCommands, TheFactorBoxTakesTheSeparatorInForceOnly)
{
    TfmMain &w = Start(MassAndLength());
    // The separator is shared by the whole process and not part of the window, so the test has to
    // put it back itself.
    numtext::SetDecimalSeparator(u',');
    // A null name leaves the name box as the dialog filled it, so this edit changes the factor
    // alone.
    Dialogs.OkUnit(QString(), QStringLiteral("2,5"));
    w.EditUnit->trigger();
    EXPECT_EQ(w.CurUnitType()->Units[0]->Dynameter, 2.5);
    Dialogs.OkUnit(QString(), QStringLiteral("2.5"));
    w.EditUnit->trigger();
    // Restored before the checks, so that what runs afterwards finds the point in force again.
    numtext::SetDecimalSeparator(u'.');
    // The recorder is not cleared in between, so exactly one box also shows that the edit with the
    // comma raised none. The refused text left the factor at 2.5 from the first edit.
    ExpectErrorBox(Recorder, QStringLiteral("'2.5' is not a valid floating point value."));
    EXPECT_EQ(w.CurUnitType()->Units[0]->Dynameter, 2.5);
}

// A rename to a name that another group, or another unit of the group, holds is refused with the
// error box; the entry stays exactly as it was. Its own name is no conflict.
TEST_F(EditingCommands, ARenameToATakenNameIsRefused)
{
    // Unit names need to be unique within their group alone, so 米 from the length group is free
    // for a mass unit. Group names are compared with all groups, hidden ones included, but not
    // with unit names.
    const struct {
        const char *What;
        Command Cmd;
        int Tab;
        QString Name;
        QString Shown;   // null: accepted
    } cases[] = {
        {"unit to another unit's name", Command::EditUnit, 0, QStringLiteral("克"), QStringLiteral("单位名称“克”已被使用.")},
        {"unit to a name of another group's unit", Command::EditUnit, 0, QStringLiteral("米"), QString()},
        {"unit to its own name", Command::EditUnit, 0, QStringLiteral("千克"), QString()},
        {"group to a shown group's name", Command::EditType, 0, QStringLiteral("长度"),
         QStringLiteral("单位组名称“长度”已被使用.")},
        {"group to a hidden group's name", Command::EditType, 1, QStringLiteral("隐藏"),
         QStringLiteral("单位组名称“隐藏”已被使用.")},
        {"group to its own name", Command::EditType, 1, QStringLiteral("长度"), QString()},
        {"group to a unit's name", Command::EditType, 0, QStringLiteral("千克"), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TfmMain &w = Start(MassAndLength());
        Recorder.Boxes.clear();
        if (c.Tab > 0)
            ClickTab(c.Tab);
        const WindowState before = StateOf(w);
        // Both branches change the other boxes too. In a refused case this shows whether anything
        // was stored before the name was rejected.
        if (c.Cmd == Command::EditUnit)
            Dialogs.OkUnit(c.Name, QStringLiteral("5"), QStringLiteral("新备注"));
        else
            Dialogs.OkGroup(c.Name, QStringLiteral("新单位"), true, QStringLiteral("新备注"));
        Entry(w, c.Cmd)->trigger();
        if (c.Shown.isNull()) {
            EXPECT_TRUE(Recorder.Boxes.empty());
            // The factor or the unit text and the remark change in every accepted case, so the
            // summary differs even where the entry keeps its own name.
            EXPECT_NE(Summary(*w.Manager()), before.Catalogue);
            continue;
        }
        ExpectErrorBox(Recorder, c.Shown);
        EXPECT_EQ(StateOf(w), before);
    }
}

// After a rename the new name finds the entry and the old one is free for an addition.
TEST_F(EditingCommands, ARenamedEntryIsFoundByItsNewNameAndItsOldNameIsFree)
{
    TfmMain &w = Start(MassAndLength());
    // Kept to compare addresses later: a rename has to change the existing unit in place, not
    // replace it by a new one.
    TUnit *const kilogram = w.CurUnit();
    Dialogs.OkUnit(QStringLiteral("公斤"), QStringLiteral("1"));
    w.EditUnit->trigger();
    EXPECT_EQ(w.CurUnitType()->FindUnit(QStringLiteral("公斤")), kilogram);
    EXPECT_EQ(w.CurUnitType()->FindUnit(QStringLiteral("千克")), nullptr);
    // The old name is free again, so this creates a second unit, which goes to the end of the
    // group. The next addition uses the new name and must find it taken.
    Dialogs.OkUnit(QStringLiteral("千克"), QStringLiteral("1"));
    w.AddUnit->trigger();
    Dialogs.OkUnit(QStringLiteral("公斤"), QStringLiteral("9"));
    w.AddUnit->trigger();   // refused
    EXPECT_EQ(Units(), (QStringList{QStringLiteral("公斤"), QStringLiteral("克"), QStringLiteral("斤"), QStringLiteral("千克")}));
    ClickRow(w.ConvTypes, 3);
    // Row 3 carries the old name but is the added unit. A look-up still tied to the old name would
    // lead to the renamed one here.
    EXPECT_NE(w.CurUnit(), kilogram);
    EXPECT_EQ(Panel(1), QStringLiteral("千克"));
    ClickRow(w.ConvTypes, 0);
    EXPECT_EQ(w.CurUnit(), kilogram);

    // The same sequence for groups. The renamed group keeps its place as the first tab and the
    // added one comes last; the hidden group between them has no tab.
    TUnitType *const mass = w.CurUnitType();
    Dialogs.OkGroup(QStringLiteral("重量"), QStringLiteral("千克"));
    w.EditType->trigger();
    Dialogs.OkGroup(QStringLiteral("质量"));
    w.AddType->trigger();
    Dialogs.OkGroup(QStringLiteral("重量"));
    w.AddType->trigger();   // refused
    EXPECT_EQ(Tabs(w), (QStringList{QStringLiteral("重量"), QStringLiteral("长度"), QStringLiteral("质量")}));
    ClickTab(0);
    EXPECT_EQ(w.CurUnitType(), mass);
    ClickTab(2);
    EXPECT_NE(w.CurUnitType(), mass);
    // The new group has taken over the old name and nothing else: the units stayed with the
    // renamed group.
    EXPECT_TRUE(w.CurUnitType()->Units.empty());
}

// The dialogs' boxes take any length: nothing of a long text is cut on the way back.
TEST_F(EditingCommands, LongTextsAreKept)
{
    // 40001 characters, above the 32767 that QLineEdit allows by default. The different last
    // character makes a cut at the end show up.
    const QString longName = QString(40000, u'长') + QStringLiteral("尾");
    TfmMain &w = Start(MassAndLength());
    // The null factor leaves that box alone, so the edit tests the name and the remark.
    Dialogs.OkUnit(longName, QString(), longName);
    w.EditUnit->trigger();
    EXPECT_EQ(w.CurUnitType()->Units[0]->Name(), longName);
    EXPECT_EQ(w.CurUnitType()->Units[0]->Remark, longName);

    // Edit and OK without a change keeps it too.
    Dialogs.Act = [](QDialog &dialog) { Click(dialog, "btnOk"); };
    // Here the text makes the full round trip, from the catalogue into the box and back, without
    // being typed in between.
    w.EditUnit->trigger();
    EXPECT_EQ(w.CurUnitType()->Units[0]->Name(), longName);

    Dialogs.OkGroup(longName, longName, true, longName);
    // A group dialog also sends its unit through the editable combo box, whose inner edit box has
    // a limit of its own.
    w.AddType->trigger();
    const TUnitType &added = *w.Manager()->UnitTypes.back();
    EXPECT_EQ(added.Name(), longName);
    EXPECT_EQ(added.InternationalUnit, longName);
    EXPECT_EQ(added.Remark, longName);
    EXPECT_TRUE(Recorder.Boxes.empty());
}

// The dialog shows a factor with fifteen digits and reads that text back on OK. For 1/3 the text
// 0.333333333333333 is a different double, so confirming without a change alters the stored value
// slightly.
TEST_F(EditingCommands, OkWithoutAChangeStoresTheFactorAsItsFifteenDigitText)
{
    TfmMain &w = Start(Catalogue({{QStringLiteral("g"), QString(), {{QStringLiteral("third"), 1.0 / 3}}}}));
    Dialogs.Act = [](QDialog &dialog) { Click(dialog, "btnOk"); };
    w.EditUnit->trigger();
    EXPECT_EQ(w.CurUnit()->Dynameter, 0.333333333333333);
    EXPECT_NE(w.CurUnit()->Dynameter, 1.0 / 3);
}

// Through the real window: groups and units added by the menu are saved, and a new window on
// the file shows the same catalogue.
TEST_F(EditingCommands, AddedGroupsAndUnitsSurviveSaveAndStart)
{
    // Starts without a catalogue, so everything that is saved later comes from the menu commands
    // of this test.
    TfmMain &w = Start(nullptr);
    Recorder.Boxes.clear();
    Dialogs.OkGroup(QStringLiteral("數據"), QStringLiteral("字节"), true, QStringLiteral("堃"));
    w.AddType->trigger();
    // Goes into the group just added, because a new shown group becomes the current one.
    Dialogs.OkUnit(QStringLiteral("字节"), QStringLiteral("1"));
    w.AddUnit->trigger();
    // 0.0009765625 is exactly 1/1024, which a double holds without rounding, so the text can be
    // compared exactly after the save and the reload.
    Dialogs.OkUnit(QStringLiteral("千字节"), QStringLiteral("0.0009765625"), QStringLiteral("1024 字节"));
    w.AddUnit->trigger();
    // A hidden group without units or texts, to show that empty parts and the hidden mark survive
    // the file as well.
    Dialogs.OkGroup(QStringLiteral("备用"), QString(), false);
    w.AddType->trigger();
    w.Save->trigger();
    EXPECT_TRUE(Recorder.Boxes.empty());

    // Taken before the window goes away, since its catalogue is not to be used after the reset
    // below.
    const QString saved = Summary(*w.Manager());
    EXPECT_EQ(saved, QStringLiteral("數據[字节/堃]:字节=1(),千字节=0.0009765625(1024 字节)|备用~[/]:"));
    const QStringList tabs = Tabs(w);
    // Destroys the first window before the second starts; the reference w must not be used from
    // here on. What the new window shows can then come from the saved file alone.
    Window.reset();
    TfmMain &again = Start(nullptr);
    EXPECT_EQ(Summary(*again.Manager()), saved);
    EXPECT_EQ(Tabs(again), tabs);
    // The first group and its first unit are current after the start, so the results are 1 and 1 ×
    // 0.0009765625.
    EXPECT_EQ(Results(), (QStringList{QStringLiteral("1  字节"), QStringLiteral("0.0009765625  千字节")}));
    EXPECT_TRUE(Recorder.Boxes.empty());
}

// A factor of 0 on the first unit is saved; the next start shows the error of its first
// recomputation and opens, and the user can mend the factor.
TEST_F(EditingCommands, AZeroFactorDoesNotLockTheUserOut)
{
    TfmMain &w = Start(MassAndLength());
    // The text is below the smallest double and becomes 0 without an error, whereas 1e400 at the
    // other end of the range is refused as an overflow.
    Dialogs.OkUnit(QString(), QStringLiteral("1e-400"));   // reads as 0
    w.EditUnit->trigger();
    EXPECT_EQ(w.CurUnitType()->Units[0]->Dynameter, 0);
    w.Save->trigger();

    // Boxes from the first window are dropped, so the one found below belongs to the new start.
    Recorder.Boxes.clear();
    TfmMain &again = Start(nullptr);
    // The ASSERT in the helper leaves only the helper. This wrapper ends the test too, which
    // matters because the next line reads Boxes[0].
    ASSERT_NO_FATAL_FAILURE(ExpectErrorBox(Recorder, QStringLiteral("Invalid floating point operation.")));
    EXPECT_EQ(Recorder.Boxes[0].Owner, &again);
    EXPECT_EQ(Units(), (QStringList{QStringLiteral("千克"), QStringLiteral("克"), QStringLiteral("斤")}));
    // The units are listed but no result is: with the first unit current, the recomputation
    // divides by its factor, and 0 / 0 is an invalid operation.
    EXPECT_TRUE(Results().isEmpty());
    EXPECT_EQ(Panel(2), QStringLiteral("倍率:0"));

    // The next recomputation runs as usual.
    ClickRow(again.ConvTypes, 1);
    // With 克 current the divisor is 1000, so the zero factor is harmless as a numerator: 0 / 1000
    // = 0, and 斤 gives 2 / 1000 = 0.002.
    EXPECT_EQ(Results(), (QStringList{QStringLiteral("0  千克"), QStringLiteral("1  克"), QStringLiteral("0.002  斤")}));

    ClickRow(again.ConvTypes, 0);   // fails again, and makes the unit current for mending
    EXPECT_EQ(Recorder.Boxes.size(), 2u);
    Dialogs.OkUnit(QString(), QStringLiteral("1"));
    again.EditUnit->trigger();
    // Still two boxes: with the factor back at 1, the recomputation after the edit runs without an
    // error.
    EXPECT_EQ(Recorder.Boxes.size(), 2u);
    EXPECT_EQ(Results(), (QStringList{QStringLiteral("1  千克"), QStringLiteral("1000  克"), QStringLiteral("2  斤")}));
}
