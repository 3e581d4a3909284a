#include "Fixtures.h"

#include "ListBox.h"
#include "TabControl.h"

#include <QFile>

BoxRecorder::BoxRecorder()
{
    FPrevious = SetBoxHandler([this](const TBoxRequest &request) {
        Boxes.push_back(request);
        return Answer;
    });
}

BoxRecorder::~BoxRecorder() { SetBoxHandler(std::move(FPrevious)); }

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
        group->Name = row.Name;
        group->InternationalUnit = row.InternationalUnit;
        group->Visible = row.Visible;
        for (const UnitRow &u : row.Units) {
            auto unit = std::make_unique<TUnit>();
            unit->Name = u.Name;
            unit->Dynameter = u.Dynameter;
            group->Units.push_back(std::move(unit));
        }
        catalogue->UnitTypes.push_back(std::move(group));
    }
    return catalogue;
}

std::unique_ptr<TManager> MassAndLength()
{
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
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Rows(const TListBox *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows.append(list->RowText(i));
    return rows;
}

QStringList Tabs(const TfmMain &window)
{
    QStringList tabs;
    for (int i = 0; i < window.ConvFamilies->TabCount(); ++i)
        tabs.append(window.ConvFamilies->TabCaption(i));
    return tabs;
}

#include "StatusBar.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTest>

TfmMain &WindowTest::Start(const TManager *catalogue)
{
    SetApplicationTitle(QStringLiteral("Velmora单位换算器 1.0"));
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
    const QRect rect = list->visualItemRect(list->item(row));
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
    if (text.isEmpty())
        QTest::keyClick(Window->ConvValue, Qt::Key_Delete);
    else
        QTest::keyClicks(Window->ConvValue, text);
}
