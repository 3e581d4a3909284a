#pragma once
// The options dialog "选项": which groups have a tab, and whether the main window stays on top.
// Besides the two hidden move buttons it holds no logic; the main window fills it and reads it back.
#include "converter/controls/Dialog.h"

class QTabWidget;
class TCheckListBox;

class TfmOption : public TDialog {
    Q_OBJECT
public:
    explicit TfmOption(QWidget *owner = nullptr);

    // The hidden move buttons: the highlighted group one place up or down in the catalogue.
    void Button1Click();
    void Button2Click();

    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnApply = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QLabel *Label3 = nullptr;
    TCheckListBox *clbTypeVisible = nullptr;
    QCheckBox *ckbAtTop = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QLabel *Label5 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QCheckBox *CheckBox1 = nullptr;

private:
    void MoveHighlightedGroup(int by);
};

// The options dialog while the options command shows it; null otherwise.
extern TfmOption *fmOption;
