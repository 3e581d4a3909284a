#pragma once
// The converter's main window: group tabs, unit list, value box, result list, status bar, menu.
#include <QMainWindow>
#include <QString>
#include <memory>

#include "converter/controls/Application.h"
#include "converter/core/Unitmanager.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class TAnchors;
class TListBox;
class TStatusBar;
class TTabControl;
class TUpDown;

class TfmMain : public QMainWindow {
    Q_OBJECT
public:
    // folder: where "Unit.XML" and "help.chm" live, ending in the separator.
    explicit TfmMain(QWidget *owner = nullptr, const QString &folder = ProgramFolder());
    ~TfmMain() override;

    void RefreshTypeTabs(int TabIndex, int UnitIndex);
    void RefreshUnitList();
    void RefreshResults();

    // Handlers; an error leaves them as an exception (the menu and controls show it).
    void ConvFamiliesChange();
    void ConvTypesClick();
    void FormDestroy();
    void SaveClick();
    void ExitClick();
    void C1Click();
    void HelpClick();
    void AboutClick();
    void AddUnitClick();
    void EditUnitClick();
    void DeleteUnitClick();
    void AddTypeClick();
    void EditTypeClick();
    void DeleteTypeClick();
    void OptionClick();
    void AddUnitFromDialog();      // the unit of fmUnitOpt, added to the current group
    void FillTypeVisibleList();    // fmOption's group list from the catalogue

    TManager *Manager() const { return FManager.get(); }
    TUnitType *CurUnitType() const { return FCurUnitType; }
    TUnit *CurUnit() const { return FCurUnit; }
    QString Folder() const { return FFolder; }

    TTabControl *ConvFamilies = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lbMainUnit = nullptr;
    TListBox *ConvTypes = nullptr;
    QLineEdit *ConvValue = nullptr;
    TUpDown *ConvValueIncDec = nullptr;
    TListBox *ConvResults = nullptr;
    TStatusBar *StatusBar = nullptr;

    QMenuBar *MainMenu1 = nullptr;
    QMenu *N1 = nullptr;
    QAction *Save = nullptr;
    QAction *N4 = nullptr;
    QAction *Exit = nullptr;
    QMenu *U1 = nullptr;
    QAction *AddUnit = nullptr;
    QAction *EditUnit = nullptr;
    QAction *DeleteUnit = nullptr;
    QAction *N7 = nullptr;
    QAction *AddType = nullptr;
    QAction *EditType = nullptr;
    QAction *DeleteType = nullptr;
    QMenu *T1 = nullptr;
    QAction *C1 = nullptr;
    QAction *N6 = nullptr;
    QAction *Option = nullptr;
    QMenu *H1 = nullptr;
    QAction *Help = nullptr;
    QAction *N9 = nullptr;
    QAction *About = nullptr;

protected:
    bool event(QEvent *event) override;

private:
    void BuildControls();
    void BuildMenu();
    QAction *MenuEntry(QMenu *menu, const char *name, const QString &caption,
                       void (TfmMain::*handler)(), const QString &hint = QString());
    QAction *Separator(QMenu *menu, const char *name);
    void SelectTabGroup();
    void ShowNoGroup();
    void SetStayOnTop(bool onTop);
    bool ConfirmDelete();

    std::unique_ptr<TManager> FManager;
    TUnitType *FCurUnitType = nullptr;
    TUnit *FCurUnit = nullptr;
    QString FFolder;
};

// The only main window while the program runs.
extern TfmMain *fmMain;
