/*
 * Builds the options page and moves a highlighted group within the catalogue. The constructor
 * creates the widgets, hides some and connects the two move buttons, which share one routine. That
 * routine changes the main window's catalogue directly, not a copy, so a move takes effect at once
 * and needs fmMain to be set. A list row doubles as a catalogue position, so the list must show
 * the groups in catalogue order.
 */
#include "converter/Option.h"

#include "converter/Main.h"
#include "converter/controls/ListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>


TfmOption *fmOption = nullptr;

TfmOption::TfmOption(QWidget *owner) : TDialog(owner, "fmOption", QStringLiteral("选项"), QSize(363, 375))
{
    btnOk = CloseButton(this, "btnOk", QStringLiteral("确定"), QRect(125, 351, 75, 20), true);
    btnCancel = CloseButton(this, "btnCancel", QStringLiteral("取消"), QRect(205, 351, 75, 20), false);
    btnApply = Button(this, "btnApply", QStringLiteral("应用(&A)"), QRect(285, 351, 75, 20));
    btnApply->setEnabled(false);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(4, 4, 357, 342);
    // Created without a parent because addTab hands the page to the tab widget, which then owns it
    // and the controls on it.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("环境选项"));

    QWidget *page = TabSheet1;
    Label3 = Label(page, "Label3", QStringLiteral("页显示:"), QPoint(8, 8));
    clbTypeVisible = new TCheckListBox(page);
    clbTypeVisible->setObjectName(QStringLiteral("clbTypeVisible"));
    clbTypeVisible->ItemHeight = 12;
    clbTypeVisible->setGeometry(8, 24, 329, 121);
    ckbAtTop = CheckBox(page, "ckbAtTop", QStringLiteral("处于最上层(&U)"), QRect(8, 152, 145, 17), false);
    Button1 = Button(page, "Button1", QStringLiteral("上移"), QRect(264, 152, 75, 20));
    Button2 = Button(page, "Button2", QStringLiteral("下移"), QRect(264, 176, 75, 20));
    Label5 = Label(page, "Label5", QStringLiteral("默认使用的单位文件:"), QPoint(8, 208));
    ComboBox1 = EditableCombo(page, "ComboBox1", QRect(8, 224, 153, 20));
    CheckBox2 = CheckBox(page, "CheckBox2", QStringLiteral("采用科学计数方式"), QRect(8, 248, 153, 17), true);
    CheckBox3 = CheckBox(page, "CheckBox3", QStringLiteral("Windows XP 外观风格(需要操作系统支持)"),
                         QRect(8, 264, 265, 17), true);
    CheckBox1 = CheckBox(page, "CheckBox1", QStringLiteral("创建桌面快捷方式"), QRect(8, 280, 161, 17), false);
    // Designed but never shown.
    for (QWidget *hidden : std::initializer_list<QWidget *>{Button1, Button2, Label5, ComboBox1, CheckBox2, CheckBox3, CheckBox1})
        hidden->hide();
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    TabOrder({btnOk, btnCancel, btnApply, PageControl1, clbTypeVisible, CheckBox1, CheckBox2, ComboBox1, CheckBox3,
              ckbAtTop, Button1, Button2});
}

void TfmOption::Button1Click() { MoveHighlightedGroup(-1); }

void TfmOption::Button2Click() { MoveHighlightedGroup(+1); }

// Moves the group of the highlighted row, refills the list from the stored visibility
// (checks changed in the list are lost) and highlights the moved group's row.
void TfmOption::MoveHighlightedGroup(int by)
{
    // A negative row stands for no highlight. With five groups, row 4 moved down gives 5, which
    // equals the count, and row 0 moved up gives -1; both return with the catalogue untouched.
    const int row = clbTypeVisible->ItemIndex();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= clbTypeVisible->count())
        return;
    // The casts rely on the range check above, since a negative index would turn into a huge one.
    // The catalogue changes first because the refill reads it; the highlight comes last because
    // the refill rebuilds the rows.
    fmMain->Manager()->UnitTypes.move(std::size_t(row), std::size_t(to));
    fmMain->FillTypeVisibleList();
    clbTypeVisible->SetItemIndex(to);
}
