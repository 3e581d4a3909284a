#pragma once
// The unit dialog "单位特性": name, factor and remark of a unit. It holds no logic; the main
// window's commands fill it and read it back.
#include "converter/controls/Dialog.h"

class TfmUnitOpt : public TDialog {
    Q_OBJECT
public:
    explicit TfmUnitOpt(QWidget *owner = nullptr);

    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnApply = nullptr;
    TBevelPanel *Panel1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *edtName = nullptr;
    QLineEdit *edtDynameter = nullptr;
    QLineEdit *edtRemark = nullptr;
};

// The unit dialog while a command shows it; null otherwise.
extern TfmUnitOpt *fmUnitOpt;
