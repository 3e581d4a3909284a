#pragma once
// Shared fixtures: recorded message boxes and opened documents, a catalogue folder,
// small catalogues built in code and a main window started on them.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "converter/Main.h"
#include "converter/controls/Application.h"
#include "converter/controls/Dialog.h"
#include "converter/controls/MessageBoxes.h"
#include "converter/core/Unitmanager.h"
#include "tests/converter/QStringPrint.h"

class TListBox;

// Records every message box instead of showing it.
class BoxRecorder {
public:
    BoxRecorder();
    ~BoxRecorder();
    std::vector<TBoxRequest> Boxes;
    TBoxResult Answer = TBoxResult::Ok;

private:
    TBoxHandler FPrevious;
};

// Records the documents the program asks the desktop to open.
class OpenRecorder {
public:
    OpenRecorder();
    ~OpenRecorder();
    QStringList Paths;

private:
    TDocumentOpener FPrevious;
};

// Answers the converter's dialogs instead of a modal loop: Act gets each dialog shown and
// acts on it as the user would; a dialog that Act leaves open counts as closed (Cancel).
class DialogDriver {
public:
    DialogDriver();
    ~DialogDriver();
    std::function<void(QDialog &)> Act;
    QStringList Shown;   // the dialogs' object names, in order

    // The user types into the unit dialog's boxes (null: leave the box) and clicks OK.
    void OkUnit(const QString &name, const QString &factor = QString(), const QString &remark = QString());
    // The user fills the group dialog and clicks OK.
    void OkGroup(const QString &name, const QString &internationalUnit = QString(), bool visible = true,
                 const QString &remark = QString());

private:
    TDialogHandler FPrevious;
};

// A real click on the dialog's button of that name.
void Click(QDialog &dialog, const char *button);
// Replaces the text of an edit box (or an editable combo box) by typing it.
void TypeInto(QWidget *box, const QString &text);

// Makes the window the global main window for as long as it lives.
class MainWindowGuard {
public:
    explicit MainWindowGuard(TfmMain *window) { fmMain = window; }
    ~MainWindowGuard() { fmMain = nullptr; }
};

struct UnitRow {
    QString Name;
    double Dynameter;
};

struct GroupRow {
    QString Name;
    QString InternationalUnit;
    std::vector<UnitRow> Units;
    bool Visible = true;
};

std::unique_ptr<TManager> Catalogue(std::initializer_list<GroupRow> groups, bool atTop = false);

// A catalogue folder of its own, ending in the separator.
class CatalogueFolder {
public:
    QString Folder() const { return FDir.path() + QStringLiteral("/"); }
    QString CataloguePath() const { return Folder() + QStringLiteral("Unit.XML"); }
    void Write(const TManager &catalogue) const;
    void WriteBytes(const QByteArray &bytes) const;
    QByteArray Bytes() const;

private:
    QTemporaryDir FDir;
};

QStringList Rows(const TListBox *list);
// The whole catalogue as one text: groups by "|", a hidden one marked "~", units by ",".
QString Summary(const TManager &catalogue);
QStringList Tabs(const TfmMain &window);

// The mass group most tests convert in: 千克 1, 克 1000, 斤 2; then a hidden group and 长度.
std::unique_ptr<TManager> MassAndLength();

#include <gtest/gtest.h>
#include <ostream>


// What the window shows, and what it has current, at one moment.
struct WindowState {
    QString Catalogue;   // Summary
    QStringList Tabs;
    int Tab = -1;
    QStringList Units;
    int Row = -1;
    QStringList Results;
    QString Group, Unit;   // the current ones' names; "-" for none
    QString MainUnit, UnitPanel, FactorPanel;
    bool operator==(const WindowState &) const = default;
};
WindowState StateOf(const TfmMain &window);
void PrintTo(const WindowState &state, std::ostream *out);

// A main window started on a catalogue written to its own folder (or on no file).
class WindowTest : public ::testing::Test {
protected:
    TfmMain &Start(const TManager *catalogue);
    TfmMain &Start(const std::unique_ptr<TManager> &catalogue) { return Start(catalogue.get()); }
    QString Panel(int index) const;
    QStringList Results() const;
    QStringList Units() const;
    void ClickRow(TListBox *list, int row);
    void ClickTab(int index);
    void Type(const QString &text);   // replaces the value box's text by typing it

    CatalogueFolder Dir;
    BoxRecorder Recorder;
    OpenRecorder Opened;
    DialogDriver Dialogs;
    std::unique_ptr<TfmMain> Window;
};
