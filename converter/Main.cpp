/*
 * Builds the converter's main window and keeps its lists, labels and status bar in step with the
 * catalogue held by FManager. Control runs from the chosen tab to the current group, on to the
 * unit list, and from the current unit and the typed value to the results. Menu handlers edit the
 * catalogue through modal dialogs and then rerun the part of that chain that they touched.
 * FCurUnitType and FCurUnit only borrow objects that FManager owns, so code that removes one must
 * refresh the window before the object dies. Edits stay in memory until SaveClick writes them.
 */
#include "converter/Main.h"

#include "converter/Option.h"
#include "converter/UnitOpt.h"
#include "converter/UnitTypeOpt.h"
#include "converter/controls/Anchors.h"
#include "converter/controls/Design.h"
#include "converter/controls/ListBox.h"
#include "converter/controls/MessageBoxes.h"
#include "converter/controls/StatusBar.h"
#include "converter/controls/TabControl.h"
#include "converter/controls/TextLines.h"
#include "converter/controls/UpDown.h"
#include "converter/core/Conversion.h"
#include "converter/core/NumberText.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusTipEvent>

#include <limits>

// Does not own the window. StartMensoray sets it after the constructor has returned, so code that
// runs during construction cannot rely on it.
TfmMain *fmMain = nullptr;

namespace {

const QString CatalogueFile = QStringLiteral("Unit.XML");
const QString HelpFileName = QStringLiteral("help.chm");

// Designed client area and the frame around it, in pixels.
constexpr QSize ClientSize(393, 387);
// The window is not resized to this; it serves to centre the window and, with MinimumOuterSize, to
// work out how far the window may shrink.
constexpr QSize OuterSize(401, 441);
constexpr QSize MinimumOuterSize(401, 360);
// The reference size for the positions inside ConvFamilies; a control's rectangle on the page is
// given for exactly this size.
constexpr QSize TabsSize(385, 365);
constexpr int StatusBarHeight = 19;
constexpr int RowHeight = 12;

} // namespace

// The controls and the menu come first because loading the catalogue ends in RefreshTypeTabs,
// which writes to them. FManager does not exist while they are being built.
TfmMain::TfmMain(QWidget *owner, const QString &folder) : QMainWindow(owner), FFolder(folder)
{
    BuildControls();
    BuildMenu();

    FManager = std::make_unique<TManager>();
    FCurUnitType = nullptr;
    FCurUnit = nullptr;

    // The folder and the file name are simply joined, so FFolder has to end in a separator.
    const QString path = FFolder + CatalogueFile;
    if (CatalogueFileExists(path)) {
        // An exception from the load leaves the constructor and no window opens, unlike a failing
        // recomputation below.
        FManager->LoadFromFile(path);
        SetStayOnTop(FManager->IsAtTop);
        // A failing first recomputation (the current factor 0) is shown and the window opens
        // without results, so that the user can still mend the factor.
        HandleEvent(this, [this] {
            try {
                RefreshTypeTabs(0, 0);
            } catch (...) {
                // RefreshResults keeps the rows it had finished before the failure; here they are
                // dropped, and the rethrow passes the error on to be shown.
                ConvResults->Clear();
                throw;
            }
        });
    } else {
        // The window still opens, with an empty catalogue and no current group, so the unit
        // commands return at once while AddTypeClick can start a new group.
        ShowBox(this, QStringLiteral("警告"), QStringLiteral("单位文件丢失,请您检查！"), TBoxIcon::None);
    }
}

TfmMain::~TfmMain()
{
    FormDestroy();
}

void TfmMain::BuildControls()
{
    InstallFonts();
    setObjectName(QStringLiteral("fmMain"));
    setWindowTitle(QStringLiteral("Velmora单位换算器 1.0"));
    setFont(DesignFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    setCentralWidget(client);
    auto *windowAnchors = new TAnchors(client, ClientSize);

    ConvFamilies = new TTabControl(client);
    ConvFamilies->setObjectName(QStringLiteral("ConvFamilies"));
    windowAnchors->Place(ConvFamilies, QRect(4, 1, TabsSize.width(), TabsSize.height()),
                         Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    connect(ConvFamilies, &TTabControl::Change, this, [this] { HandleEvent(this, [this] { ConvFamiliesChange(); }); });

    StatusBar = new TStatusBar({150, 100}, client);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    // The strip starts at 387 − 19 = 368, just below the tabs, which end at 1 + 365 = 366.
    windowAnchors->Place(StatusBar, QRect(0, ClientSize.height() - StatusBarHeight, ClientSize.width(), StatusBarHeight),
                         Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);

    auto *page = new TAnchors(ConvFamilies, TabsSize);

    Label1 = new QLabel(QStringLiteral("国际单位;"), ConvFamilies);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 32, 54, 12);

    lbMainUnit = new QLabel(QStringLiteral("千克"), ConvFamilies);
    lbMainUnit->setObjectName(QStringLiteral("lbMainUnit"));
    // Unit names come from the catalogue; without this, QLabel would guess the format and could
    // render a name that looks like markup as rich text.
    lbMainUnit->setTextFormat(Qt::PlainText);
    lbMainUnit->setGeometry(63, 32, 24, 12);

    ConvTypes = new TListBox(ConvFamilies);
    ConvTypes->setObjectName(QStringLiteral("ConvTypes"));
    ConvTypes->ItemHeight = RowHeight;
    page->Place(ConvTypes, QRect(8, 48, 174, 308), Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge);
    connect(ConvTypes, &TListBox::Click, this, [this] { HandleEvent(this, [this] { ConvTypesClick(); }); });

    ConvValue = new QLineEdit(QStringLiteral("1"), ConvFamilies);
    ConvValue->setObjectName(QStringLiteral("ConvValue"));
    // QLineEdit otherwise cuts its text at 32767 characters.
    ConvValue->setMaxLength(std::numeric_limits<int>::max());
    ConvValue->setStatusTip(QStringLiteral("倍率系数"));
    page->Place(ConvValue, QRect(192, 29, 167, 20), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
    // textChanged, unlike textEdited, also fires when code sets the text, so such a change
    // recomputes the results just as typing does.
    connect(ConvValue, &QLineEdit::textChanged, this, [this] { HandleEvent(this, [this] { ConvTypesClick(); }); });

    ConvValueIncDec = new TUpDown(ConvFamilies);
    ConvValueIncDec->setObjectName(QStringLiteral("ConvValueIncDec"));
    ConvValueIncDec->Min = -32000;
    ConvValueIncDec->Max = 32000;
    ConvValueIncDec->Increment = 1;
    ConvValueIncDec->SetPosition(1);
    ConvValueIncDec->Associate(ConvValue);
    page->Place(ConvValueIncDec, QRect(359, 29, 16, 20), Qt::TopEdge | Qt::RightEdge);

    ConvResults = new TListBox(ConvFamilies);
    ConvResults->setObjectName(QStringLiteral("ConvResults"));
    ConvResults->ItemHeight = RowHeight;
    // The results take the focus by a click but are left out of the Tab key's round.
    ConvResults->setFocusPolicy(Qt::ClickFocus);
    ConvResults->setBackgroundRole(QPalette::Base);
    page->Place(ConvResults, QRect(192, 53, 183, 303),
                Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    setTabOrder(ConvTypes, ConvValue);
}

// Adds a command whose handler runs inside HandleEvent. The wrapper hangs on the triggered signal,
// so it applies to a trigger() from code as well, which OptionClick uses for saving. The hint
// becomes the action's status tip and reaches the status bar through event().
QAction *TfmMain::MenuEntry(QMenu *menu, const char *name, const QString &caption,
                            void (TfmMain::*handler)(), const QString &hint)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setStatusTip(hint);
    connect(action, &QAction::triggered, this, [this, handler] { HandleEvent(this, [this, handler] { (this->*handler)(); }); });
    return action;
}

QAction *TfmMain::Separator(QMenu *menu, const char *name)
{
    QAction *action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void TfmMain::BuildMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    auto submenu = [this](const char *name, const QString &caption) {
        QMenu *menu = MainMenu1->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        menu->setAttribute(Qt::WA_WindowPropagation);   // the window's font
        return menu;
    };

    N1 = submenu("N1", QStringLiteral("文件(&F)"));
    Save = MenuEntry(N1, "Save", QStringLiteral("保存(&S)"), &TfmMain::SaveClick, QStringLiteral("保存自定义中的修改内容"));
    N4 = Separator(N1, "N4");
    Exit = MenuEntry(N1, "Exit", QStringLiteral("退出(&E)"), &TfmMain::ExitClick);

    U1 = submenu("U1", QStringLiteral("自定义(&U)"));
    AddUnit = MenuEntry(U1, "AddUnit", QStringLiteral("增加单位(&A)..."), &TfmMain::AddUnitClick);
    EditUnit = MenuEntry(U1, "EditUnit", QStringLiteral("单位修改(&E)..."), &TfmMain::EditUnitClick);
    DeleteUnit = MenuEntry(U1, "DeleteUnit", QStringLiteral("删除单位(&D)"), &TfmMain::DeleteUnitClick);
    N7 = Separator(U1, "N7");
    AddType = MenuEntry(U1, "AddType", QStringLiteral("新建单位组(&N)..."), &TfmMain::AddTypeClick);
    EditType = MenuEntry(U1, "EditType", QStringLiteral("单位组属性(&P)..."), &TfmMain::EditTypeClick);
    DeleteType = MenuEntry(U1, "DeleteType", QStringLiteral("删除单位组(&D)"), &TfmMain::DeleteTypeClick);

    T1 = submenu("T1", QStringLiteral("工具(&T)"));
    C1 = MenuEntry(T1, "C1", QStringLiteral("复制结果到剪切板(&C)"), &TfmMain::C1Click);
    N6 = Separator(T1, "N6");
    Option = MenuEntry(T1, "Option", QStringLiteral("选项(&O)..."), &TfmMain::OptionClick, QStringLiteral("配置单位换算器"));

    H1 = submenu("H1", QStringLiteral("帮助(&H)"));
    Help = MenuEntry(H1, "Help", QStringLiteral("帮助(&H)"), &TfmMain::HelpClick);
    Help->setShortcut(QKeySequence(Qt::Key_F1));
    N9 = Separator(H1, "N9");
    About = MenuEntry(H1, "About", QStringLiteral("关于(&A)..."), &TfmMain::AboutClick);

    // Outer size and minimum as designed: the frame takes what the client area does not.
    const int menuHeight = MainMenu1->sizeHint().height();
    // The menu bar's height is added on top, so that the client area below it keeps its designed
    // 387 pixels.
    resize(ClientSize.width(), ClientSize.height() + menuHeight);
    // The width may not shrink at all, 393 − (401 − 401) = 393, while the height may lose 441 −
    // 360 = 81 pixels, which leaves 306 below the menu.
    setMinimumSize(ClientSize.width() - (OuterSize.width() - MinimumOuterSize.width()),
                   menuHeight + ClientSize.height() - (OuterSize.height() - MinimumOuterSize.height()));
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres the designed outer size in the area that task bars leave free: in a 1920 × 1040
        // area at the origin the window goes to (759, 299). The area's own x and y count too,
        // since it need not start at 0.
        move(area.x() + (area.width() - OuterSize.width()) / 2, area.y() + (area.height() - OuterSize.height()) / 2);
    }
}

bool TfmMain::event(QEvent *event)
{
    // Qt sends this when the pointer enters an action or widget with a status tip, and with an
    // empty tip on leaving, which clears the panel. Handling it here keeps it from QMainWindow,
    // which would look for a QStatusBar, whereas this window has a TStatusBar of its own.
    if (event->type() == QEvent::StatusTip) {
        StatusBar->SetPanelText(0, static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// Puts the window into the state without a group. The handlers that edit or delete a unit or a
// group test these pointers and do nothing while they are null.
void TfmMain::ShowNoGroup()
{
    FCurUnitType = nullptr;
    FCurUnit = nullptr;
    ConvTypes->Clear();
    ConvResults->Clear();
}

void TfmMain::SelectTabGroup()
{
    // The group is looked up by caption because hidden groups have no tab, so a tab index is no
    // index into UnitTypes. With groups A, B (hidden) and C, tab 1 is C while UnitTypes[1] is B.
    FCurUnitType = FManager->FindUnitType(ConvFamilies->TabCaption(ConvFamilies->TabIndex()));
    // A caption that names no group (a name split at a line break): nothing of another group stays current.
    if (!FCurUnitType)
        ShowNoGroup();
}

// Rebuilds everything from the tabs down, for changes to the set of groups, their names or their
// visibility. Every path ends with FCurUnitType and FCurUnit pointing into the present catalogue
// or null.
void TfmMain::RefreshTypeTabs(int TabIndex, int UnitIndex)
{
    QStringList names;
    FManager->GetVisibleTypeNames(names);
    ConvFamilies->SetTabsText(TextOfLines(names));
    if (ConvFamilies->TabCount() == 0) {
        ShowNoGroup();
        return;
    }
    // An index out of range is allowed and leaves the tab that SetTabsText has selected;
    // AddTypeClick and EditTypeClick can pass one.
    if (TabIndex >= 0 && TabIndex < ConvFamilies->TabCount())
        ConvFamilies->SetTabIndex(TabIndex);
    SelectTabGroup();
    RefreshUnitList();
    // Without a group, SelectTabGroup has emptied ConvTypes, so FCurUnitType is not null inside
    // this branch. RefreshUnitList has already chosen the first unit; this moves on to the
    // requested row.
    if (ConvTypes->count() > 0) {
        FCurUnit = FCurUnitType->FindUnit(ConvTypes->RowText(UnitIndex));
        RefreshResults();
    }
}

void TfmMain::RefreshUnitList()
{
    if (!FCurUnitType)
        return;
    QStringList names;
    FCurUnitType->GetUnitNames(names);
    // SetText fires no Click, so the current unit has to be set here and the results recomputed
    // explicitly.
    ConvTypes->SetText(TextOfLines(names));
    // The first unit becomes current although no row is highlighted. In an empty group FCurUnit is
    // null and RefreshResults merely clears the list. The old pointer, perhaps to a unit just
    // deleted, is replaced before RefreshResults could use it.
    FCurUnit = ConvTypes->count() > 0 ? FCurUnitType->FindUnit(ConvTypes->RowText(0)) : nullptr;
    lbMainUnit->setText(FCurUnitType->InternationalUnit);
    // The label is in no layout, so it has to be fitted to each new name or a long one would be
    // cut off at the old width.
    lbMainUnit->adjustSize();
    RefreshResults();
}

void TfmMain::RefreshResults()
{
    // Cleared before the test, so that no results of an earlier unit stay behind when there is no
    // current one.
    ConvResults->Clear();
    if (!FCurUnit)
        return;
    const double D = FCurUnit->Dynameter;
    // Text that is no number, such as an empty field while the user is typing, counts as 1 and
    // raises no error.
    const double V = conv::ValueOf(ConvValue->text());
    StatusBar->SetPanelText(1, FCurUnit->Name());
    StatusBar->SetPanelText(2, QStringLiteral("倍率:") + numtext::FormatFloat(D));
    // The list is filled in one step; a failing line keeps the lines before it.
    QStringList lines;
    lines.reserve(qsizetype(FCurUnitType->Units.size()));
    try {
        for (const auto &unit : FCurUnitType->Units) {
            // Each row is the value × its own factor ÷ the current unit's factor: with V = 3, D =
            // 2 and a factor of 10 the row shows 15. The current unit's own row gives back V. A
            // factor D of 0 makes Convert throw.
            const double R = conv::Convert(V, unit->Dynameter, D);
            lines.append(conv::ResultLine(R, unit->Name()));
        }
    } catch (...) {
        ConvResults->AddLines(lines);
        throw;
    }
    ConvResults->AddLines(lines);
}

void TfmMain::ConvFamiliesChange()
{
    if (ConvFamilies->TabCount() == 0)
        return;
    // When the caption names no group, the lists are already empty after this and RefreshUnitList
    // returns at once.
    SelectTabGroup();
    RefreshUnitList();
}

// Serves both a click on a unit and a change of the value text.
void TfmMain::ConvTypesClick()
{
    // Also the way out for a value change while no catalogue is loaded yet, when ConvTypes has no
    // rows.
    if (ConvTypes->count() == 0) {
        FCurUnit = nullptr;
        return;
    }
    const int row = ConvTypes->ItemIndex();
    // Row −1 means no highlight, as after each refill of the list. FCurUnit then stays as it is,
    // so typing a value right after a tab change still converts from the first unit.
    if (row >= 0)
        FCurUnit = FCurUnitType ? FCurUnitType->FindUnit(ConvTypes->RowText(row)) : nullptr;
    RefreshResults();
}

void TfmMain::FormDestroy()
{
    // The borrowed pointers are cleared before reset() frees the groups and units they point to.
    FCurUnit = nullptr;
    FCurUnitType = nullptr;
    FManager.reset();
}

void TfmMain::SaveClick()
{
    FManager->SaveToFile(FFolder + CatalogueFile);
}

void TfmMain::ExitClick()
{
    // Once the last window is closed Qt ends the event loop, and StartMensoray goes on after
    // exec().
    close();
}

void TfmMain::C1Click()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Clearing comes first, so with no highlighted result the clipboard ends up empty instead of
    // keeping older content.
    clipboard->clear();
    const int row = ConvResults->ItemIndex();
    if (row >= 0)
        clipboard->setText(ConvResults->RowText(row));
}

void TfmMain::HelpClick()
{
    OpenDocument(FFolder + HelpFileName);
}

void TfmMain::AboutClick()
{
    const QStringList lines = {
        QStringLiteral("版权所有 (C) Velmora"),
        QStringLiteral("    版本：1.0.0.0"),
        QStringLiteral("支持网站：Velmora 产品支持页"),
        QStringLiteral("电子邮件：Velmora 客户服务"),
        QStringLiteral("联系电话：请见产品包装"),
    };
    ShowBox(this, QStringLiteral("关于单位换算器"), lines.join(u'\n'), TBoxIcon::Information);
}

void TfmMain::SetStayOnTop(bool onTop)
{
    // Without this test, setting the flag to the value it already has would hide the window and
    // show it again for nothing.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // A shown window hides when its flags change: show it again where it was, as large as it was.
    const bool shown = isVisible();
    const QPoint at = pos();
    const QSize size = this->size();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // The constructor calls this before the window is shown; then only the flag is set, and the
    // show() in StartMensoray brings the window up.
    if (shown) {
        move(at);
        resize(size);
        show();
    }
}

bool TfmMain::ConfirmDelete()
{
    // Any answer other than Yes counts as a refusal.
    return ShowBox(this, QStringLiteral("警告"), QStringLiteral("确实要删除吗"), TBoxIcon::Question,
                   TBoxButtons::YesNo, TBoxResult::Yes) == TBoxResult::Yes;
}

void TfmMain::AddUnitClick()
{
    if (!FCurUnitType)
        return;
    TDialogInstance<TfmUnitOpt> dialog(fmUnitOpt, this);
    // AddUnitFromDialog reads the fields through fmUnitOpt, so it has to run while the dialog
    // object is still in scope.
    if (ShowModal(*dialog) == TModalResult::Ok)
        AddUnitFromDialog();
}

void TfmMain::AddUnitFromDialog()
{
    // The factor is read first: one that is no number adds nothing.
    const double factor = numtext::StrToFloat(fmUnitOpt->edtDynameter->text());
    auto unit = std::make_unique<TUnit>();
    unit->SetName(fmUnitOpt->edtName->text());
    unit->Dynameter = factor;
    unit->Remark = fmUnitOpt->edtRemark->text();
    FCurUnitType->AppendUnit(unit);   // a unit of a name already there is refused and goes here
    // Rereads the whole list, so a refused unit does not appear, and the first unit becomes
    // current again.
    RefreshUnitList();
}

void TfmMain::EditUnitClick()
{
    if (!FCurUnitType || !FCurUnit)
        return;
    TDialogInstance<TfmUnitOpt> dialog(fmUnitOpt, this);
    dialog->edtName->setText(FCurUnit->Name());
    dialog->edtDynameter->setText(numtext::FormatFloat(FCurUnit->Dynameter));
    dialog->edtRemark->setText(FCurUnit->Remark);
    if (ShowModal(*dialog) != TModalResult::Ok)
        return;
    // Everything is checked before a field is set: a refused edit leaves the unit as it was.
    // Two units of one name would not survive the next start (the loader drops the second).
    const QString name = dialog->edtName->text();
    // The name is compared first because FindUnit would find the edited unit itself; otherwise
    // changing only the factor or the remark would be refused as a duplicate.
    if (name != FCurUnit->Name() && FCurUnitType->FindUnit(name))
        throw EDuplicateName(QStringLiteral("单位名称“%1”已被使用").arg(name));
    const double factor = numtext::StrToFloat(dialog->edtDynameter->text());
    FCurUnit->SetName(name);
    FCurUnit->Dynameter = factor;
    FCurUnit->Remark = dialog->edtRemark->text();
    // A new factor changes the results and a new name changes both lists, so everything below the
    // tab is rebuilt.
    RefreshUnitList();
}

void TfmMain::DeleteUnitClick()
{
    if (!FCurUnitType || !FCurUnit)
        return;
    // Finds the position by the pointer; −1 means that the group does not hold the unit, and then
    // no question is asked.
    const qsizetype index = FCurUnitType->Units.indexOf(FCurUnit);
    if (index < 0 || !ConfirmDelete())
        return;
    const std::unique_ptr<TUnit> removed = FCurUnitType->Units.takeAt(std::size_t(index));
    RefreshUnitList();
}   // the removed unit goes once the window no longer refers to it

void TfmMain::AddTypeClick()
{
    // The count before the addition is the index that a new last tab will get. With 3 tabs, a
    // visible new group appears as tab 3 and is selected; if it is hidden or refused there are
    // still 3 tabs, 3 is out of range, and RefreshTypeTabs does not select it.
    const int n = ConvFamilies->TabCount();
    TDialogInstance<TfmUnitTypeOpt> dialog(fmUnitTypeOpt, this);
    if (ShowModal(*dialog) != TModalResult::Ok)
        return;
    auto unitType = std::make_unique<TUnitType>();
    unitType->SetName(dialog->edtName->text());
    unitType->InternationalUnit = dialog->cboUnit->currentText();
    unitType->Remark = dialog->edtRemark->text();
    unitType->Visible = dialog->ckbVisible->isChecked();
    FManager->AppendUnitType(unitType);   // a group of a name already there is refused and goes here
    RefreshTypeTabs(n, 0);
}

void TfmMain::EditTypeClick()
{
    if (!FCurUnitType)
        return;
    // Taken before the edit, to return to the same position. If the edit hides the group, that
    // position holds the next visible group, or is out of range when the last tab was edited.
    const int i = ConvFamilies->TabIndex();
    TDialogInstance<TfmUnitTypeOpt> dialog(fmUnitTypeOpt, this);
    dialog->edtName->setText(FCurUnitType->Name());
    dialog->cboUnit->setEditText(FCurUnitType->InternationalUnit);
    dialog->edtRemark->setText(FCurUnitType->Remark);
    dialog->ckbVisible->setChecked(FCurUnitType->Visible);
    if (ShowModal(*dialog) != TModalResult::Ok)
        return;
    // Two groups of one name would not survive the next start (the loader drops the second).
    const QString name = dialog->edtName->text();
    // As with units, an unchanged name has to pass, since the lookup would find this very group.
    if (name != FCurUnitType->Name() && FManager->FindUnitType(name))
        throw EDuplicateName(QStringLiteral("单位组名称“%1”已被使用").arg(name));
    FCurUnitType->SetName(name);
    FCurUnitType->InternationalUnit = dialog->cboUnit->currentText();
    FCurUnitType->Remark = dialog->edtRemark->text();
    FCurUnitType->Visible = dialog->ckbVisible->isChecked();
    RefreshTypeTabs(i, 0);
}

void TfmMain::DeleteTypeClick()
{
    if (!FCurUnitType)
        return;
    const qsizetype index = FManager->UnitTypes.indexOf(FCurUnitType);
    if (index < 0 || !ConfirmDelete())
        return;
    const std::unique_ptr<TUnitType> removed = FManager->UnitTypes.takeAt(std::size_t(index));
    // Back to the first tab; if no visible group is left, RefreshTypeTabs ends in ShowNoGroup,
    // which clears both pointers.
    RefreshTypeTabs(0, 0);
}   // the removed group goes with its units once the window no longer refers to it

void TfmMain::OptionClick()
{
    TDialogInstance<TfmOption> dialog(fmOption, this);
    // Fills the list through fmOption, so the dialog instance above has to exist first.
    FillTypeVisibleList();
    dialog->ckbAtTop->setChecked(FManager->IsAtTop);
    if (ShowModal(*dialog) != TModalResult::Ok)
        return;
    // Row i of the check list belongs to UnitTypes[i], because FillTypeVisibleList adds one row
    // for every group in that order. A filter or a sort there would put the checks on the wrong
    // groups.
    for (std::size_t i = 0; i < FManager->UnitTypes.size(); ++i)
        FManager->UnitTypes[i]->Visible = dialog->clbTypeVisible->Checked(int(i));
    FManager->IsAtTop = dialog->ckbAtTop->isChecked();
    SetStayOnTop(FManager->IsAtTop);
    // The current group may just have been hidden, so the window starts again at the first tab.
    RefreshTypeTabs(0, 0);
    Save->trigger();   // as File > Save: a failure shows its box, the settings stay in effect
}

void TfmMain::FillTypeVisibleList()
{
    TCheckListBox *list = fmOption->clbTypeVisible;
    list->Clear();
    // Hidden groups are listed too, unchecked, since this is where the user can bring them back
    // after their tab is gone.
    for (const auto &unitType : FManager->UnitTypes)
        list->Add(unitType->Name(), unitType->Visible);
}
