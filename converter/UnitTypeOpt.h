#pragma once
// The group dialog "单位类型特性": name, international unit, remark and visibility of a group.
// It holds no logic; the main window's commands fill it and read it back.
#include "converter/controls/Dialog.h"

class TfmUnitTypeOpt : public TDialog {
    Q_OBJECT
public:
    explicit TfmUnitTypeOpt(QWidget *owner = nullptr);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QCheckBox *ckbVisible = nullptr;
    QLineEdit *edtName = nullptr;
    QLineEdit *edtRemark = nullptr;
    QComboBox *cboUnit = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;
};

// The group dialog while a command shows it; null otherwise.
extern TfmUnitTypeOpt *fmUnitTypeOpt;
