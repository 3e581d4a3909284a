// The three dialogs as designed: names, kinds, captions, positions, tab order, hidden controls,
// the Song face with every glyph, the fixed frame, and how they close.
#include "tests/converter/window/Fixtures.h"

#include "converter/Option.h"
#include "converter/UnitOpt.h"
#include "converter/UnitTypeOpt.h"
#include "converter/controls/ListBox.h"
#include "converter/controls/TabControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// One expected control, compared by ExpectDesign. Kind goes to QObject::inherits, so a subclass of
// the named Qt class passes. Parent must be the immediate parent, and Geometry is relative to it.
struct ControlCase {
    const char *Name;
    const char *Kind;     // the Qt class it is or derives from
    const char *Parent;   // object name of the parent
    // ExpectDesign takes a width of 0 as the sign to compare the position alone, so a control
    // whose size matters needs its real width here.
    QRect Geometry;       // a label's only place is its top-left corner: width and height 0
    QString Text;
    // True by default, so the tables spell out just the hidden controls.
    bool Shown = true;
};

// The whole expectation for one dialog. TabOrder must not be empty, since ExpectDesign takes its
// front, and its first name must be the control that has the focus once the dialog is active.
struct DialogCase {
    const char *Name;
    QString Caption;
    QSize Client;
    std::vector<ControlCase> Controls;
    QStringList TabOrder;   // shown controls that take focus, by the Tab key from the first
};

// Reads the visible text through whichever property the kind of control keeps it in.
// QAbstractButton covers push buttons and check boxes alike. A frame, a tab widget or a list
// matches no branch and yields a null string, which compares equal to kNoText.
QString TextOf(const QWidget *control)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    return QString();
}

// A null string. Qt's == treats null and empty as equal, so it also matches an edit box that
// exists but is empty.
const QString kNoText;

// Controls inside Panel1 are placed relative to the panel: edtName at (47, 13) is at (54, 29) in
// the dialog, because the panel starts at (7, 16).
DialogCase UnitDialog()
{
    // These are the values of a dialog nobody has filled in, hence the factor box already holding
    // 1. btnApply has a row but no place in the tab order: it is expected to be disabled, and the
    // Tab key skips disabled controls.
    return {"fmUnitOpt", QStringLiteral("单位特性"), QSize(257, 153),
            {
                {"btnOk", "QPushButton", "fmUnitOpt", QRect(16, 129, 75, 20), QStringLiteral("确定")},
                {"btnCancel", "QPushButton", "fmUnitOpt", QRect(96, 129, 75, 20), QStringLiteral("取消")},
                {"btnApply", "QPushButton", "fmUnitOpt", QRect(176, 129, 75, 20), QStringLiteral("应用(&A)")},
                {"Panel1", "QFrame", "fmUnitOpt", QRect(7, 16, 243, 97), kNoText},
                {"Label2", "QLabel", "Panel1", QRect(13, 16, 0, 0), QStringLiteral("名称:")},
                {"Label3", "QLabel", "Panel1", QRect(13, 40, 0, 0), QStringLiteral("倍率:")},
                {"Label4", "QLabel", "Panel1", QRect(13, 64, 0, 0), QStringLiteral("备注:")},
                {"edtName", "QLineEdit", "Panel1", QRect(47, 13, 186, 20), kNoText},
                {"edtDynameter", "QLineEdit", "Panel1", QRect(47, 37, 122, 20), QStringLiteral("1")},
                {"edtRemark", "QLineEdit", "Panel1", QRect(47, 61, 184, 20), kNoText},
            },
            {"btnOk", "btnCancel", "edtName", "edtDynameter", "edtRemark"}};
}

// The tab order is its own list because it does not follow the positions: edtRemark at y 61 comes
// before cboUnit at y 37, and the check box at y 88 comes first.
DialogCase GroupDialog()
{
    return {"fmUnitTypeOpt", QStringLiteral("单位类型特性"), QSize(277, 141),
            {
                {"Label1", "QLabel", "fmUnitTypeOpt", QRect(32, 16, 0, 0), QStringLiteral("名称:")},
                {"Label2", "QLabel", "fmUnitTypeOpt", QRect(8, 40, 0, 0), QStringLiteral("国际单位:")},
                {"Label3", "QLabel", "fmUnitTypeOpt", QRect(32, 64, 0, 0), QStringLiteral("备注:")},
                {"ckbVisible", "QCheckBox", "fmUnitTypeOpt", QRect(65, 88, 137, 17), QStringLiteral("在页面中显示")},
                {"edtName", "QLineEdit", "fmUnitTypeOpt", QRect(66, 13, 200, 20), kNoText},
                {"edtRemark", "QLineEdit", "fmUnitTypeOpt", QRect(66, 61, 200, 20), kNoText},
                {"cboUnit", "QComboBox", "fmUnitTypeOpt", QRect(66, 37, 200, 20), kNoText},
                {"btnOk", "QPushButton", "fmUnitTypeOpt", QRect(115, 116, 75, 20), QStringLiteral("确定")},
                {"btnCancel", "QPushButton", "fmUnitTypeOpt", QRect(195, 116, 75, 20), QStringLiteral("取消")},
            },
            {"ckbVisible", "edtName", "edtRemark", "cboUnit", "btnOk", "btnCancel"}};
}

// Rows ending in false are controls that must exist with their place and text but stay hidden, so
// they are missing from the tab order. TabSheet1 appears as a parent without a row of its own; the
// OptionsDialog test checks it separately.
DialogCase OptionsDialog()
{
    return {"fmOption", QStringLiteral("选项"), QSize(363, 375),
            {
                {"btnOk", "QPushButton", "fmOption", QRect(125, 351, 75, 20), QStringLiteral("确定")},
                {"btnCancel", "QPushButton", "fmOption", QRect(205, 351, 75, 20), QStringLiteral("取消")},
                {"btnApply", "QPushButton", "fmOption", QRect(285, 351, 75, 20), QStringLiteral("应用(&A)")},
                {"PageControl1", "QTabWidget", "fmOption", QRect(4, 4, 357, 342), kNoText},
                {"Label3", "QLabel", "TabSheet1", QRect(8, 8, 0, 0), QStringLiteral("页显示:")},
                {"clbTypeVisible", "QListView", "TabSheet1", QRect(8, 24, 329, 121), kNoText},
                {"ckbAtTop", "QCheckBox", "TabSheet1", QRect(8, 152, 145, 17), QStringLiteral("处于最上层(&U)")},
                {"Button1", "QPushButton", "TabSheet1", QRect(264, 152, 75, 20), QStringLiteral("上移"), false},
                {"Button2", "QPushButton", "TabSheet1", QRect(264, 176, 75, 20), QStringLiteral("下移"), false},
                {"Label5", "QLabel", "TabSheet1", QRect(8, 208, 0, 0), QStringLiteral("默认使用的单位文件:"), false},
                {"ComboBox1", "QComboBox", "TabSheet1", QRect(8, 224, 153, 20), kNoText, false},
                {"CheckBox2", "QCheckBox", "TabSheet1", QRect(8, 248, 153, 17), QStringLiteral("采用科学计数方式"), false},
                {"CheckBox3", "QCheckBox", "TabSheet1", QRect(8, 264, 265, 17),
                 QStringLiteral("Windows XP 外观风格(需要操作系统支持)"), false},
                {"CheckBox1", "QCheckBox", "TabSheet1", QRect(8, 280, 161, 17), QStringLiteral("创建桌面快捷方式"), false},
            },
            {"btnOk", "btnCancel", "PageControl1", "clbTypeVisible", "ckbAtTop"}};
}

// The object name of the control that has the focus, or of the named control whose part has it.
QString FocusName(const QDialog &dialog, const DialogCase &design)
{
    // Climbs from the focused widget towards the dialog and stops at the first name the design
    // lists. The focus of a tab widget sits on its inner tab bar, which has no row, so the climb
    // goes on to PageControl1. A control on the page is found before PageControl1 is reached.
    for (QWidget *w = QApplication::focusWidget(); w && w != &dialog; w = w->parentWidget())
        for (const ControlCase &c : design.Controls)
            if (w->objectName() == QLatin1String(c.Name))
                return w->objectName();
    // Reached when nothing has the focus or no listed control encloses it. The placeholder then
    // shows up in the compared tab order as a readable mismatch.
    return QStringLiteral("(none)");
}

// Compares a dialog with its table. The dialog must already be shown, because isVisible is false
// for every control of a hidden window. The ASSERT inside leaves this function alone, so the
// calling test carries on with its own checks.
void ExpectDesign(QDialog &dialog, const DialogCase &design)
{
    SCOPED_TRACE(design.Name);
    EXPECT_EQ(dialog.objectName(), QLatin1String(design.Name));
    EXPECT_EQ(dialog.windowTitle(), design.Caption);
    EXPECT_EQ(dialog.size(), design.Client);
    // Equal minimum and maximum sizes are what make the dialog fixed in Qt; checking one of them
    // would still allow resizing in the other direction.
    EXPECT_EQ(dialog.minimumSize(), design.Client);   // a dialog border: no resizing
    EXPECT_EQ(dialog.maximumSize(), design.Client);
    EXPECT_FALSE(dialog.isSizeGripEnabled());
    EXPECT_EQ(dialog.font().family(), QStringLiteral("宋体"));
    EXPECT_EQ(dialog.font().pixelSize(), 12);

    for (const ControlCase &c : design.Controls) {
        SCOPED_TRACE(c.Name);
        auto *control = dialog.findChild<QWidget *>(QString::fromLatin1(c.Name));
        // A missing control ends the comparison here, since all further checks of the row use the
        // pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->inherits(c.Kind)) << control->metaObject()->className();
        EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(c.Parent));
        // A label's size follows from its font and text, so its table row promises only the
        // corner.
        if (c.Geometry.width() == 0) {
            EXPECT_EQ(control->pos(), c.Geometry.topLeft());
        } else {
            EXPECT_EQ(control->geometry(), c.Geometry);
        }
        EXPECT_EQ(TextOf(control), c.Text);
        EXPECT_EQ(control->isVisible(), c.Shown);
        // The string_view makes this a comparison of characters. Comparing the two char pointers
        // directly would compare addresses.
        EXPECT_EQ(control->isEnabled(), c.Name != std::string_view("btnApply"));
        if (auto *button = qobject_cast<QPushButton *>(control)) {
            // Qt turns autoDefault on by itself for push buttons in a dialog, so this holds only
            // if it was switched off for each button.
            EXPECT_FALSE(button->isDefault());
            EXPECT_FALSE(button->autoDefault());   // Enter presses no button
        }
        if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            // QLineEdit stops at 32767 characters unless told otherwise. LongTextsAreKept sends
            // more than that through these boxes.
            EXPECT_EQ(edit->maxLength(), std::numeric_limits<int>::max());
        }
        if (auto *combo = qobject_cast<QComboBox *>(control)) {
            EXPECT_TRUE(combo->isEditable());
            // The list starts empty; the text part is covered by the Text column.
            EXPECT_EQ(combo->count(), 0);
            EXPECT_EQ(combo->lineEdit()->maxLength(), std::numeric_limits<int>::max());
        }
        // Every glyph of the caption is in the face that stands in for the Song face.
        const QFontMetrics metrics(control->font());
        // Goes by code points rather than UTF-16 units, so a character stored as a surrogate pair
        // is looked up as one glyph.
        for (char32_t c32 : c.Text.toUcs4())
            EXPECT_TRUE(metrics.inFontUcs4(c32)) << std::hex << uint(c32);
        EXPECT_EQ(QFontInfo(control->font()).family(), QStringLiteral("AR PL UMing CN"));
    }

    // The Tab key walks the shown controls in the designed order, starting at the first.
    QApplication::setActiveWindow(&dialog);
    // The list starts with the control focused before any key is pressed. One Tab per designed
    // stop then gives one name more than the design has: for the unit dialog five presses give six
    // names, the last being btnOk again.
    QStringList walked{FocusName(dialog, design)};
    for (qsizetype i = 0; i < design.TabOrder.size(); ++i) {
        // The key goes to the widget that has the focus at that moment, as it would from a
        // keyboard, so it has to be asked for anew in each round.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.append(FocusName(dialog, design));
    }
    QStringList expected = design.TabOrder;
    expected.append(design.TabOrder.front());   // and round again
    EXPECT_EQ(walked, expected);
}

} // namespace

// The dialog is built without a main window and without an entry to show, so the table sees its
// initial state.
TEST(DialogDesign, UnitDialog)
{
    TfmUnitOpt dialog;
    dialog.show();
    ExpectDesign(dialog, UnitDialog());
}

TEST(DialogDesign, GroupDialog)
{
    TfmUnitTypeOpt dialog;
    dialog.show();
    ExpectDesign(dialog, GroupDialog());
    // Neither the table nor TextOf covers a check mark. A new group is therefore offered as shown
    // unless the user clears the box.
    EXPECT_TRUE(dialog.ckbVisible->isChecked());
}

TEST(DialogDesign, OptionsDialog)
{
    TfmOption dialog;
    dialog.show();
    ExpectDesign(dialog, OptionsDialog());
    EXPECT_EQ(dialog.PageControl1->count(), 1);
    // Makes up for the missing row of TabSheet1: it is the sole page, so the parent name in the
    // table is known to mean the page on display.
    EXPECT_EQ(dialog.PageControl1->widget(0), dialog.TabSheet1);
    EXPECT_EQ(dialog.PageControl1->tabText(0), QStringLiteral("环境选项"));
    EXPECT_EQ(dialog.clbTypeVisible->ItemHeight, 12);
    EXPECT_FALSE(dialog.ckbAtTop->isChecked());
    // The states of the hidden check boxes are pinned as well, although no user can see them here.
    EXPECT_TRUE(dialog.CheckBox2->isChecked());
    EXPECT_TRUE(dialog.CheckBox3->isChecked());
    EXPECT_FALSE(dialog.CheckBox1->isChecked());
}

// Only OK accepts; Cancel, Escape and the close box cancel; Enter in a box presses nothing, while
// Enter on a button that has the focus presses that button.
TEST(DialogDesign, OnlyOkAccepts)
{
    // In EnterInABox and Nothing the action leaves the dialog open, yet ShowModal is still
    // expected to return, with Cancel. An end without OK thus counts as a cancel.
    enum class Way { Ok, Cancel, Escape, CloseBox, EnterInABox, EnterOnOk, EnterOnCancel, Nothing };
    const struct {
        Way How;
        TModalResult Result;
    } ways[] = {
        {Way::Ok, TModalResult::Ok}, {Way::Cancel, TModalResult::Cancel}, {Way::Escape, TModalResult::Cancel},
        {Way::CloseBox, TModalResult::Cancel}, {Way::EnterInABox, TModalResult::Cancel},
        {Way::EnterOnOk, TModalResult::Ok}, {Way::EnterOnCancel, TModalResult::Cancel},
        {Way::Nothing, TModalResult::Cancel},
    };
    // Qt tells the main Return key from the keypad's Enter, so a dialog could treat them
    // differently. The ways that use no Enter key simply run twice.
    const Qt::Key enterKeys[] = {Qt::Key_Return, Qt::Key_Enter};
    DialogDriver driver;
    for (const auto &way : ways) {
        for (const Qt::Key enter : enterKeys) {
            // Fresh dialogs for each way and key, so no run sees the focus or the modal result
            // left by the one before. With 8 ways, 2 keys and 3 dialogs that makes 48 modal runs.
            std::vector<std::unique_ptr<QDialog>> dialogs;
            dialogs.push_back(std::make_unique<TfmUnitOpt>());
            dialogs.push_back(std::make_unique<TfmUnitTypeOpt>());
            dialogs.push_back(std::make_unique<TfmOption>());
            for (const auto &dialog : dialogs) {
                SCOPED_TRACE(dialog->objectName().toStdString() + " way " + std::to_string(int(way.How)) + " key "
                             + std::to_string(int(enter)));
                // Has to be recorded while the action runs: once ShowModal has returned, the
                // dialog is hidden whatever closed it.
                bool stillOpen = false;
                // Runs while ShowModal has the dialog open. It refers to this round's variables,
                // so it is assigned anew before each ShowModal.
                driver.Act = [&](QDialog &shown) {
                    // setFocus takes effect only in the active window, and the Enter ways depend
                    // on it.
                    QApplication::setActiveWindow(&shown);
                    switch (way.How) {
                    case Way::Ok: Click(shown, "btnOk"); break;
                    case Way::Cancel: Click(shown, "btnCancel"); break;
                    case Way::Escape: QTest::keyClick(&shown, Qt::Key_Escape); break;
                    case Way::CloseBox: shown.close(); break;
                    case Way::EnterInABox: {
                        QWidget *box = shown.findChild<QLineEdit *>();
                        if (!box)
                            box = shown.findChild<TCheckListBox *>();
                        box->setFocus();
                        QTest::keyClick(box, enter);
                        stillOpen = shown.isVisible();
                        break;
                    }
                    case Way::EnterOnOk:
                    case Way::EnterOnCancel: {
                        auto *button = shown.findChild<QPushButton *>(way.How == Way::EnterOnOk ? "btnOk" : "btnCancel");
                        button->setFocus();
                        // Confirms the precondition of the case. A key sent to a button without
                        // the focus would not show what Enter does for a user.
                        EXPECT_TRUE(button->hasFocus());
                        QTest::keyClick(button, enter);
                        stillOpen = shown.isVisible();
                        break;
                    }
                    case Way::Nothing: break;
                    }
                };
                EXPECT_EQ(ShowModal(*dialog), way.Result);
                EXPECT_FALSE(dialog->isVisible());
                // The Cancel result alone would also come from an Enter that pressed the Cancel
                // button. That the dialog was still open after the key shows it pressed nothing.
                if (way.How == Way::EnterInABox) {
                    EXPECT_TRUE(stillOpen);
                }
                // The same doubt the other way round: EnterOnCancel would end in Cancel even if
                // the key did nothing, so the test also demands that the dialog was closed right
                // after it.
                if (way.How == Way::EnterOnOk || way.How == Way::EnterOnCancel) {
                    EXPECT_FALSE(stillOpen);   // the key itself closed it
                }
            }
        }
    }
}
