// The small controls the window is built from: text lines, list box, tab control, up/down.
#include "converter/controls/ListBox.h"
#include "converter/controls/TabControl.h"
#include "converter/controls/TextLines.h"
#include "converter/controls/UpDown.h"
#include "tests/converter/QStringPrint.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Reads the list back through count and RowText, so that one comparison covers the number of rows,
// their texts and their order.
QStringList Rows(const TListBox *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows.append(list->RowText(i));
    return rows;
}

} // namespace

TEST(TextLines, SplitsAtEveryKindOfLineBreak)
{
    // A carriage return followed by a line feed is one break, the other way round it is two, so
    // "a\n\rb" has an empty line in the middle. A break ends a line rather than starting one:
    // "a\r\nb\r\n" gives two lines, "\r\n" one empty line and the null string none at all. Blanks
    // and tabs stay as they are.
    const struct {
        QString Text;
        QStringList Lines;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral("a"), {QStringLiteral("a")}},
        {QStringLiteral("a\r\nb\r\n"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\rb\nc"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {QStringLiteral("\r\n"), {QString()}},
        {QStringLiteral("a\r\n\r\nb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QStringLiteral("a\n\rb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QStringLiteral(" a \tb"), {QStringLiteral(" a \tb")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LinesOfText(c.Text), c.Lines) << c.Text.toStdString();
}

TEST(TextLines, NamesRoundTripThroughText)
{
    // The empty name in the middle and the repeated one are what a join and split could lose. The
    // empty list is checked apart, because it must not come back as one empty name.
    const QStringList names = {QStringLiteral("克"), QString(), QStringLiteral("克")};
    EXPECT_EQ(LinesOfText(TextOfLines(names)), names);
    EXPECT_EQ(LinesOfText(TextOfLines({})), QStringList());
}

TEST(ListBox, FillingFromCodeHighlightsNothingAndFiresNoClick)
{
    TListBox list;
    list.resize(100, 100);
    list.show();
    QSignalSpy clicks(&list, &TListBox::Click);
    list.SetText(QStringLiteral("a\r\nb"));
    // Highlights "b" first, so that the second SetText has a highlight to remove; without this
    // line the -1 below would hold even if SetText left the index alone.
    list.SetItemIndex(1);
    list.SetText(QStringLiteral("c\nd\n"));
    EXPECT_EQ(Rows(&list), (QStringList{QStringLiteral("c"), QStringLiteral("d")}));
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(clicks.count(), 0);
}

TEST(ListBox, MouseAndKeysFireClick)
{
    TListBox list;
    list.resize(100, 100);
    list.show();
    list.SetText(QStringLiteral("a\nb\nc"));
    QSignalSpy clicks(&list, &TListBox::Click);

    // Focused with no row highlighted, the first key highlights the first row.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    // The focus event is sent by hand, so the list gets it whether or not the platform makes the
    // window active.
    QCoreApplication::sendEvent(&list, &focus);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_EQ(clicks.count(), 1);
    clicks.clear();

    const QPoint row1 = list.RowRect(1).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, row1);
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(clicks.count(), 1);

    // Clicking the highlighted row again is a click too.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, row1);
    EXPECT_EQ(clicks.count(), 2);

    // Goes from row 1 to row 2, the last one, which leaves the next key nowhere to go.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(clicks.count(), 3);

    // A key that moves nothing is no click.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 3);

    // Below the last row.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 95));
    EXPECT_EQ(clicks.count(), 3);
}

TEST(TabControl, CodeChangesAreSilentUserSelectionIsAChange)
{
    TTabControl tabs;
    tabs.resize(300, 200);
    tabs.show();
    QSignalSpy changes(&tabs, &TTabControl::Change);

    tabs.SetTabsText(QStringLiteral("甲\r\n乙\r\n丙\r\n"));
    EXPECT_EQ(tabs.TabCount(), 3);
    EXPECT_EQ(tabs.TabIndex(), 0);
    // Moves off the first tab, so that the 0 after the next SetTabsText shows a reset and not the
    // old index.
    tabs.SetTabIndex(2);
    EXPECT_EQ(tabs.TabIndex(), 2);
    tabs.SetTabsText(QStringLiteral("丁\n戊"));
    EXPECT_EQ(tabs.TabIndex(), 0);
    EXPECT_EQ(tabs.TabCaption(1), QStringLiteral("戊"));
    EXPECT_EQ(changes.count(), 0);

    QTest::mouseClick(tabs.TabBar(), Qt::LeftButton, Qt::NoModifier, tabs.TabBar()->tabRect(1).center());
    EXPECT_EQ(tabs.TabIndex(), 1);
    EXPECT_EQ(changes.count(), 1);

    // Taking the tabs away moves the index from 1 to -1, but code did it, so the count stays at
    // the one click above.
    tabs.SetTabsText(QString());
    EXPECT_EQ(tabs.TabCount(), 0);
    EXPECT_EQ(tabs.TabIndex(), -1);
    EXPECT_EQ(changes.count(), 1);
}

namespace {

enum class Act { Up, Down, KeyUp, KeyDown, ClickUp, ClickDown };

// Steps and Texts run side by side, with one expected text for each step.
struct StepCase {
    const char *What;
    QString Typed;             // typed into the box before the steps; null: leave "1"
    std::vector<Act> Steps;
    QStringList Texts;         // the box's text after each step
};

} // namespace

TEST(UpDown, StepsFromTheBoxOrFromItsLastPosition)
{
    const StepCase cases[] = {
        {"up from the design value", {}, {Act::Up, Act::Up, Act::Up},
         {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}},
        {"down through zero", {}, {Act::Down, Act::Down}, {QStringLiteral("0"), QStringLiteral("-1")}},
        {"arrow keys in the box", {}, {Act::KeyUp, Act::KeyUp, Act::KeyDown},
         {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("2")}},
        {"arrow buttons", {}, {Act::ClickUp, Act::ClickDown, Act::ClickDown},
         {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0")}},
        {"a typed whole number is the start", QStringLiteral("7"), {Act::Up}, {QStringLiteral("8")}},
        {"a typed negative number", QStringLiteral("-12"), {Act::Down}, {QStringLiteral("-13")}},
        {"a fraction steps from the last position", QStringLiteral("2.5"), {Act::Up}, {QStringLiteral("2")}},
        {"text steps from the last position", QStringLiteral("abc"), {Act::Down}, {QStringLiteral("0")}},
        {"a number past the limits steps from the last position", QStringLiteral("40000"), {Act::Up},
         {QStringLiteral("2")}},
        {"stops at the upper limit", QStringLiteral("31999"), {Act::Up, Act::Up, Act::KeyUp},
         {QStringLiteral("32000"), QStringLiteral("32000"), QStringLiteral("32000")}},
        {"stops at the lower limit", QStringLiteral("-31999"), {Act::Down, Act::Down},
         {QStringLiteral("-32000"), QStringLiteral("-32000")}},
        {"the limits themselves are positions", QStringLiteral("-32000"), {Act::Up}, {QStringLiteral("-31999")}},
    };
    for (const StepCase &c : cases) {
        SCOPED_TRACE(c.What);
        // The box and the control are new for each case, so that no position is carried over from
        // the case before.
        QLineEdit edit(QStringLiteral("1"));
        TUpDown updown;
        updown.Min = -32000;
        updown.Max = 32000;
        // Equals the text of the box. A typed text that is no whole number within the limits
        // leaves this as the start, so "2.5" and a step up give 2, while "abc" and a step down
        // give 0.
        updown.SetPosition(1);
        updown.Associate(&edit);
        updown.resize(16, 20);
        edit.show();
        updown.show();
        // A null text leaves the box alone. selectAll makes the typed keys replace the "1";
        // otherwise they would be added to it.
        if (!c.Typed.isNull()) {
            edit.selectAll();
            QTest::keyClicks(&edit, c.Typed);
        }
        // Stops the test before the loop could index Texts past its end.
        ASSERT_EQ(c.Steps.size(), static_cast<std::size_t>(c.Texts.size()));
        for (std::size_t i = 0; i < c.Steps.size(); ++i) {
            // KeyUp and KeyDown go to the box and not to the up/down control, so those cases hold
            // only if Associate makes the control act on the keys of its box.
            switch (c.Steps[i]) {
            case Act::Up: updown.StepUp(); break;
            case Act::Down: updown.StepDown(); break;
            case Act::KeyUp: QTest::keyClick(&edit, Qt::Key_Up); break;
            case Act::KeyDown: QTest::keyClick(&edit, Qt::Key_Down); break;
            case Act::ClickUp: QTest::mouseClick(updown.UpButton(), Qt::LeftButton); break;
            case Act::ClickDown: QTest::mouseClick(updown.DownButton(), Qt::LeftButton); break;
            }
            EXPECT_EQ(edit.text(), c.Texts[static_cast<qsizetype>(i)]) << "step " << i;
        }
    }
}
