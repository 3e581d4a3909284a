// The window as designed: names, menu, sizes and anchors, font, status bar and hints.
#include "tests/converter/window/Fixtures.h"

#include "converter/controls/ListBox.h"
#include "converter/controls/StatusBar.h"
#include "converter/controls/TabControl.h"
#include "converter/controls/UpDown.h"

#include <QAction>
#include <QEnterEvent>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using MainWindowDesign = WindowTest;

// findChild searches the whole tree below the window, so a name alone would not show where a
// control sits. The parentWidget check pins the six listed controls directly inside ConvFamilies,
// which also fixes the origin their positions are measured from.
TEST_F(MainWindowDesign, ControlsCarryTheirNamesAndParents)
{
    TfmMain &w = Start(MassAndLength());
    EXPECT_EQ(w.objectName(), QStringLiteral("fmMain"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Velmora单位换算器 1.0"));
    for (const char *name : {"Label1", "lbMainUnit", "ConvTypes", "ConvValue", "ConvValueIncDec", "ConvResults"}) {
        QWidget *control = w.findChild<QWidget *>(QString::fromLatin1(name));
        // ASSERT rather than EXPECT, because the next line dereferences the pointer.
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->parentWidget(), w.ConvFamilies) << name;
    }
    // These two look-ups tie the object name to the window's member: both must lead to the same
    // widget.
    EXPECT_EQ(w.findChild<QWidget *>(QStringLiteral("ConvFamilies")), w.ConvFamilies);
    EXPECT_EQ(w.findChild<QWidget *>(QStringLiteral("StatusBar")), w.StatusBar);
    EXPECT_EQ(w.ConvValueIncDec->Associated(), w.ConvValue);
    EXPECT_EQ(w.ConvValueIncDec->Min, -32000);
    EXPECT_EQ(w.ConvValueIncDec->Max, 32000);
    EXPECT_EQ(w.ConvValueIncDec->Position(), 1);
    // Qt::TabFocus is a single bit that Qt::StrongFocus contains too, so the mask rejects both
    // policies, while a list that takes focus by click alone still passes.
    EXPECT_EQ(w.ConvResults->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("国际单位;"));
}

TEST_F(MainWindowDesign, MenuEntriesAsDesigned)
{
    TfmMain &w = Start(MassAndLength());
    // The rows are compared with the menu bar and the menus by index, so their order is part of
    // the expectation: an entry moved to another place fails as surely as a missing one.
    const struct {
        const char *Menu;
        QString Caption;
        std::vector<std::pair<const char *, QString>> Entries;   // separators have an empty caption
    } menus[] = {
        {"N1", QStringLiteral("文件(&F)"), {{"Save", QStringLiteral("保存(&S)")}, {"N4", {}}, {"Exit", QStringLiteral("退出(&E)")}}},
        {"U1", QStringLiteral("自定义(&U)"),
         {{"AddUnit", QStringLiteral("增加单位(&A)...")}, {"EditUnit", QStringLiteral("单位修改(&E)...")},
          {"DeleteUnit", QStringLiteral("删除单位(&D)")}, {"N7", {}}, {"AddType", QStringLiteral("新建单位组(&N)...")},
          {"EditType", QStringLiteral("单位组属性(&P)...")}, {"DeleteType", QStringLiteral("删除单位组(&D)")}}},
        {"T1", QStringLiteral("工具(&T)"),
         {{"C1", QStringLiteral("复制结果到剪切板(&C)")}, {"N6", {}}, {"Option", QStringLiteral("选项(&O)...")}}},
        {"H1", QStringLiteral("帮助(&H)"), {{"Help", QStringLiteral("帮助(&H)")}, {"N9", {}}, {"About", QStringLiteral("关于(&A)...")}}},
    };
    const QList<QAction *> bar = w.MainMenu1->actions();
    // The count must be settled first, because the loop indexes both the bar and the table up to
    // 3.
    ASSERT_EQ(bar.size(), 4);
    for (int m = 0; m < 4; ++m) {
        QMenu *menu = bar[m]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QString::fromLatin1(menus[m].Menu));
        EXPECT_EQ(menu->title(), menus[m].Caption);
        const QList<QAction *> entries = menu->actions();
        // Stops the test on a different number of entries. Without it the loop below could read
        // past the end of the expected vector.
        ASSERT_EQ(entries.size(), static_cast<qsizetype>(menus[m].Entries.size())) << menus[m].Menu;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const auto &[name, caption] = menus[m].Entries[static_cast<std::size_t>(i)];
            EXPECT_EQ(entries[i]->objectName(), QString::fromLatin1(name));
            // The empty caption does two jobs: it marks the row as a separator here and is the
            // expected text on the next line.
            EXPECT_EQ(entries[i]->isSeparator(), caption.isEmpty()) << name;
            EXPECT_EQ(entries[i]->text(), caption) << name;
            EXPECT_TRUE(entries[i]->isEnabled()) << name;
        }
    }
    EXPECT_EQ(w.Help->shortcut(), QKeySequence(Qt::Key_F1));
}

// Checks the geometry twice, at the designed size and after growing the window, so the second
// block shows which edges follow the window. Geometry is relative to the parent: ConvFamilies is
// placed in the client area, the controls listed after it in ConvFamilies.
TEST_F(MainWindowDesign, SizesAndAnchorsKeepTheirDistances)
{
    TfmMain &w = Start(MassAndLength());
    QWidget *client = w.centralWidget();
    EXPECT_EQ(client->size(), QSize(393, 387));
    EXPECT_EQ(w.ConvFamilies->geometry(), QRect(4, 1, 385, 365));
    EXPECT_EQ(w.Label1->geometry(), QRect(8, 32, 54, 12));
    EXPECT_EQ(w.ConvTypes->geometry(), QRect(8, 48, 174, 308));
    EXPECT_EQ(w.ConvValue->geometry(), QRect(192, 29, 167, 20));
    EXPECT_EQ(w.ConvValueIncDec->geometry(), QRect(359, 29, 16, 20));
    EXPECT_EQ(w.ConvResults->geometry(), QRect(192, 53, 183, 303));
    EXPECT_EQ(w.StatusBar->geometry(), QRect(0, 368, 393, 19));
    // The minimum is set on the window, which includes the menu bar, and the bar's height depends
    // on style and font. It is therefore read at run time and added to the fixed 306.
    EXPECT_EQ(w.minimumSize(), QSize(393, w.MainMenu1->sizeHint().height() + 306));

    // No event processing stands between the resize and the checks, so the new layout must be in
    // place when resize returns. ConvTypes grows in height alone, 308 + 50 = 358. ConvValue grows
    // in width alone, 167 + 100 = 267, and ConvValueIncDec moves with its right edge: 192 + 267 =
    // 459. The status bar keeps its height and moves down to 368 + 50 = 418.
    w.resize(w.width() + 100, w.height() + 50);
    EXPECT_EQ(client->size(), QSize(493, 437));
    EXPECT_EQ(w.ConvFamilies->geometry(), QRect(4, 1, 485, 415));
    EXPECT_EQ(w.Label1->geometry(), QRect(8, 32, 54, 12));
    EXPECT_EQ(w.ConvTypes->geometry(), QRect(8, 48, 174, 358));
    EXPECT_EQ(w.ConvValue->geometry(), QRect(192, 29, 267, 20));
    EXPECT_EQ(w.ConvValueIncDec->geometry(), QRect(459, 29, 16, 20));
    EXPECT_EQ(w.ConvResults->geometry(), QRect(192, 53, 283, 353));
    EXPECT_EQ(w.StatusBar->geometry(), QRect(0, 418, 493, 19));
}

// QFont::family gives the name that was asked for, QFontInfo the face the system really matched.
// The test needs both: the window goes on asking for the Song face, and the machine running the
// test must resolve it to the named installed one.
TEST_F(MainWindowDesign, SongFontMapsToTheInstalledFace)
{
    TfmMain &w = Start(MassAndLength());
    EXPECT_EQ(w.font().family(), QStringLiteral("宋体"));
    EXPECT_EQ(w.font().pixelSize(), 12);
    EXPECT_EQ(QFontInfo(w.ConvTypes->font()).family(), QStringLiteral("AR PL UMing CN"));
    EXPECT_EQ(QFontInfo(w.N1->font()).family(), QStringLiteral("AR PL UMing CN"));
}

TEST_F(MainWindowDesign, StatusBarHasThreePanelsOfTheDesignedWidths)
{
    TfmMain &w = Start(MassAndLength());
    ASSERT_EQ(w.StatusBar->PanelCount(), 3);
    // Direct children only, so a label nested deeper would not count as a panel. findChildren
    // returns siblings in child order, which the indexes below rely on.
    const QList<QLabel *> panels = w.StatusBar->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panels.size(), 3);
    EXPECT_EQ(panels[0]->x(), 0);
    EXPECT_EQ(panels[1]->x(), 150);
    EXPECT_EQ(panels[2]->x(), 250);
    // QRect::right is left + width - 1, hence the -1. In a bar 393 wide the last panel runs from
    // 250 to 392 and so takes up the remaining width.
    EXPECT_EQ(panels[2]->geometry().right(), w.StatusBar->width() - 1);
}

TEST_F(MainWindowDesign, HintsShowInTheFirstPanelNeverAsTooltips)
{
    TfmMain &w = Start(MassAndLength());
    EXPECT_EQ(Panel(0), QString());

    // The enter and leave events are made by hand and delivered at once by sendEvent, so the
    // result does not depend on where the real mouse pointer is.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(w.ConvValue, &enter);
    EXPECT_EQ(Panel(0), QStringLiteral("倍率系数"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w.ConvValue, &leave);
    EXPECT_EQ(Panel(0), QString());

    // Entries without a hint stand after entries with one on purpose-sensitive ground: Exit must
    // clear the text that Save has just put in the panel, and AddUnit that of Option.
    const struct {
        QAction *Entry;
        QString Hint;
    } entries[] = {
        {w.Save, QStringLiteral("保存自定义中的修改内容")},
        {w.Exit, QString()},
        {w.Option, QStringLiteral("配置单位换算器")},
        {w.AddUnit, QString()},
        {w.Help, QString()},
    };
    for (const auto &e : entries) {
        e.Entry->showStatusText(w.MainMenu1);   // what hovering the entry in its menu does
        EXPECT_EQ(Panel(0), e.Hint) << e.Entry->objectName().toStdString();
    }
    for (QWidget *control : w.findChildren<QWidget *>())
        EXPECT_EQ(control->toolTip(), QString()) << control->objectName().toStdString();
}

TEST_F(MainWindowDesign, StaysOnTopOnlyWhenTheCatalogueSaysSo)
{
    // Both values are tried, so a window that ignores the catalogue fails one of the two rounds.
    // The flag is set before Start, which receives the catalogue.
    for (bool atTop : {true, false}) {
        auto catalogue = MassAndLength();
        catalogue->IsAtTop = atTop;
        TfmMain &w = Start(catalogue);
        EXPECT_EQ(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint), atTop);
    }
}
