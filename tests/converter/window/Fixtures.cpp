/*
 * Supplies the shared test fixtures: it swaps the program's message-box, dialog and
 * document-opening hooks for recording ones, builds and reads back small catalogues, and drives
 * the main window with simulated mouse and keyboard input. Each recorder installs its handler on
 * construction and puts the former one back on destruction, so nested recorders must end in
 * reverse order of creation. The text-building functions flatten a catalogue, a list or a whole
 * window into strings, which tests then compare as plain values.
 */
#include "tests/converter/window/Fixtures.h"

#include "converter/controls/ListBox.h"
#include "converter/controls/TabControl.h"
#include "converter/core/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

BoxRecorder::BoxRecorder()
{
    // The handler keeps a pointer to this recorder, so the object must stay where it was built.
    // Answer is read at each box, so a test can change it between two boxes.
    FPrevious = SetBoxHandler([this](const TBoxRequest &request) {
        Boxes.push_back(request);
        return Answer;
    });
}

BoxRecorder::~BoxRecorder() { SetBoxHandler(std::move(FPrevious)); }

DialogDriver::DialogDriver()
{
    // The name is recorded before Act runs, so a dialog is listed even when no Act is set.
    FPrevious = SetDialogHandler([this](QDialog &dialog) {
        Shown.append(dialog.objectName());
        if (Act)
            Act(dialog);
    });
}

DialogDriver::~DialogDriver() { SetDialogHandler(std::move(FPrevious)); }

void DialogDriver::OkUnit(const QString &name, const QString &factor, const QString &remark)
{
    // The texts are captured by copy because the lambda runs later, when a dialog is shown. It
    // stays in place for every further dialog until Act is replaced.
    Act = [=](QDialog &dialog) {
        const std::pair<const char *, QString> boxes[] = {{"edtName", name}, {"edtDynameter", factor}, {"edtRemark", remark}};
        // Null and empty differ here: a null text leaves the box as the dialog filled it, while an
        // empty, non-null one clears it.
        for (const auto &[box, text] : boxes)
            if (!text.isNull())
                TypeInto(dialog.findChild<QLineEdit *>(QString::fromLatin1(box)), text);
        Click(dialog, "btnOk");
    };
}

void DialogDriver::OkGroup(const QString &name, const QString &internationalUnit, bool visible, const QString &remark)
{
    // Unlike OkUnit, null texts are not skipped, so an argument left at its default clears its
    // box.
    Act = [=](QDialog &dialog) {
        TypeInto(dialog.findChild<QLineEdit *>(QStringLiteral("edtName")), name);
        TypeInto(dialog.findChild<QComboBox *>(QStringLiteral("cboUnit")), internationalUnit);
        TypeInto(dialog.findChild<QLineEdit *>(QStringLiteral("edtRemark")), remark);
        auto *visibleBox = dialog.findChild<QCheckBox *>(QStringLiteral("ckbVisible"));
        // A click toggles the box, so it is made only when the state differs from the wanted one.
        // It lands near the left edge, where the check mark is, since the widget may be wider than
        // its label.
        if (visibleBox->isChecked() != visible)
            QTest::mouseClick(visibleBox, Qt::LeftButton, Qt::NoModifier, QPoint(6, visibleBox->height() / 2));
        Click(dialog, "btnOk");
    };
}

void Click(QDialog &dialog, const char *button)
{
    auto *target = dialog.findChild<QPushButton *>(QString::fromLatin1(button));
    // A failed ASSERT leaves only this function: the test is marked failed, but the caller carries
    // on.
    ASSERT_NE(target, nullptr) << button;
    QTest::mouseClick(target, Qt::LeftButton);
}

void TypeInto(QWidget *box, const QString &text)
{
    ASSERT_NE(box, nullptr);
    // A combo box is no QLineEdit, so this cast gives null and the combo's inner edit takes its
    // place. A combo that isn't editable has none and stops at the second check.
    QLineEdit *edit = qobject_cast<QLineEdit *>(box);
    if (auto *combo = qobject_cast<QComboBox *>(box))
        edit = combo->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Chinese text arrives from the input method as one committed string.
    QInputMethodEvent input;
    input.setCommitString(text);
    QCoreApplication::sendEvent(edit, &input);
}

OpenRecorder::OpenRecorder()
{
    FPrevious = SetDocumentOpener([this](const QString &path) { Paths.append(path); });
}

OpenRecorder::~OpenRecorder() { SetDocumentOpener(std::move(FPrevious)); }

std::unique_ptr<TManager> Catalogue(std::initializer_list<GroupRow> groups, bool atTop)
{
    auto catalogue = std::make_unique<TManager>();
    catalogue->IsAtTop = atTop;
    for (const GroupRow &row : groups) {
        auto group = std::make_unique<TUnitType>();
        group->SetName(row.Name);
        group->InternationalUnit = row.InternationalUnit;
        group->Visible = row.Visible;
        for (const UnitRow &u : row.Units) {
            auto unit = std::make_unique<TUnit>();
            unit->SetName(u.Name);
            unit->Dynameter = u.Dynameter;
            group->Units.push_back(std::move(unit));
        }
        catalogue->UnitTypes.push_back(std::move(group));
    }
    return catalogue;
}

std::unique_ptr<TManager> MassAndLength()
{
    // The hidden group stands in the middle so that tab and catalogue positions differ: 长度 is
    // UnitTypes[2] but the second tab, index 1. Each call builds a new catalogue, which a test may
    // alter freely.
    return Catalogue({
        {QStringLiteral("质量"), QStringLiteral("千克"),
         {{QStringLiteral("千克"), 1}, {QStringLiteral("克"), 1000}, {QStringLiteral("斤"), 2}}},
        {QStringLiteral("隐藏"), QStringLiteral("无"), {{QStringLiteral("个"), 1}}, false},
        {QStringLiteral("长度"), QStringLiteral("米"),
         {{QStringLiteral("米"), 1}, {QStringLiteral("厘米"), 100}}},
    });
}

void CatalogueFolder::Write(const TManager &catalogue) const { catalogue.SaveToFile(CataloguePath()); }

void CatalogueFolder::WriteBytes(const QByteArray &bytes) const
{
    QFile file(CataloguePath());
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray CatalogueFolder::Bytes() const
{
    QFile file(CataloguePath());
    // A file that can't be opened gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Rows(const TListBox *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows.append(list->RowText(i));
    return rows;
}

// With empty remarks, the hidden group 隐藏 with its unit 个 begins as 隐藏~[无/]:个= followed by the
// factor and ().
QString Summary(const TManager &catalogue)
{
    QStringList groups;
    for (const auto &group : catalogue.UnitTypes) {
        QStringList units;
        for (const auto &unit : group->Units)
            units << unit->Name() + u'=' + numtext::FormatFloat(unit->Dynameter, u'.') + u'(' + unit->Remark + u')';
        groups << group->Name() + (group->Visible ? QString() : QStringLiteral("~")) + u'[' + group->InternationalUnit
                      + u'/' + group->Remark + QStringLiteral("]:") + units.join(u',');
    }
    return (catalogue.IsAtTop ? QStringLiteral("top ") : QString()) + groups.join(u'|');
}

QStringList Tabs(const TfmMain &window)
{
    QStringList tabs;
    for (int i = 0; i < window.ConvFamilies->TabCount(); ++i)
        tabs.append(window.ConvFamilies->TabCaption(i));
    return tabs;
}

#include "converter/controls/StatusBar.h"

#include <QLabel>
#include <QTabBar>

// Everything is copied out as text or numbers, so a state taken before an action stays unchanged
// and can be compared with one taken after it.
WindowState StateOf(const TfmMain &w)
{
    WindowState state;
    state.Catalogue = Summary(*w.Manager());
    state.Tabs = Tabs(w);
    state.Tab = w.ConvFamilies->TabIndex();
    state.Units = Rows(w.ConvTypes);
    state.Row = w.ConvTypes->ItemIndex();
    state.Results = Rows(w.ConvResults);
    state.Group = w.CurUnitType() ? w.CurUnitType()->Name() : QStringLiteral("-");
    state.Unit = w.CurUnit() ? w.CurUnit()->Name() : QStringLiteral("-");
    state.MainUnit = w.lbMainUnit->text();
    state.UnitPanel = w.StatusBar->PanelText(1);
    state.FactorPanel = w.StatusBar->PanelText(2);
    return state;
}

// GoogleTest finds this overload by its argument type and uses it to show both states when a
// comparison fails.
void PrintTo(const WindowState &s, std::ostream *out)
{
    *out << "{" << s.Catalogue.toStdString() << " tabs " << s.Tabs.join(u',').toStdString() << " @" << s.Tab
         << " units " << s.Units.join(u',').toStdString() << " @" << s.Row << " results "
         << s.Results.join(u',').toStdString() << " current " << s.Group.toStdString() << "/" << s.Unit.toStdString()
         << " label " << s.MainUnit.toStdString() << " panels " << s.UnitPanel.toStdString() << "|"
         << s.FactorPanel.toStdString() << "}";
}

TfmMain &WindowTest::Start(const TManager *catalogue)
{
    SetApplicationTitle(QStringLiteral("Velmora单位换算器 1.0"));
    // With null nothing is written, and the window starts on whatever the folder already holds,
    // such as bytes a test wrote there first.
    if (catalogue)
        Dir.Write(*catalogue);
    Window = std::make_unique<TfmMain>(nullptr, Dir.Folder());
    Window->show();
    return *Window;
}

QString WindowTest::Panel(int index) const { return Window->StatusBar->PanelText(index); }

QStringList WindowTest::Results() const { return Rows(Window->ConvResults); }

QStringList WindowTest::Units() const { return Rows(Window->ConvTypes); }

void WindowTest::ClickRow(TListBox *list, int row)
{
    list->scrollTo(list->model()->index(row, 0));   // as the user scrolls to a row below the last shown
    // The rectangle is taken after scrolling, because scrolling moves the row within the viewport
    // that receives the click.
    const QRect rect = list->RowRect(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

void WindowTest::ClickTab(int index)
{
    QTabBar *bar = Window->ConvFamilies->TabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

void WindowTest::Type(const QString &text)
{
    Window->ConvValue->selectAll();
    // Typing an empty text would send no key and leave the old value, hence Delete. Other texts go
    // in key by key, the first replacing the selection: "12" passes through "1".
    if (text.isEmpty())
        QTest::keyClick(Window->ConvValue, Qt::Key_Delete);
    else
        QTest::keyClicks(Window->ConvValue, text);
}
