/*
 * Builds the unit dialog in its constructor: buttons sit on the dialog itself, while the labels
 * and edits sit on a bevelled panel.
 */
#include "converter/UnitOpt.h"

#include <QLineEdit>
#include <QPushButton>

TfmUnitOpt *fmUnitOpt = nullptr;

TfmUnitOpt::TfmUnitOpt(QWidget *owner) : TDialog(owner, "fmUnitOpt", QStringLiteral("单位特性"), QSize(257, 153))
{
    btnOk = CloseButton(this, "btnOk", QStringLiteral("确定"), QRect(16, 129, 75, 20), true);
    btnCancel = CloseButton(this, "btnCancel", QStringLiteral("取消"), QRect(96, 129, 75, 20), false);
    btnApply = Button(this, "btnApply", QStringLiteral("应用(&A)"), QRect(176, 129, 75, 20));
    btnApply->setEnabled(false);

    Panel1 = new TBevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // Controls on the panel are placed relative to it: edtName at (47, 13) lands at (54, 29) in
    // the dialog.
    Panel1->setGeometry(7, 16, 243, 97);
    Label2 = Label(Panel1, "Label2", QStringLiteral("名称:"), QPoint(13, 16));
    Label3 = Label(Panel1, "Label3", QStringLiteral("倍率:"), QPoint(13, 40));
    Label4 = Label(Panel1, "Label4", QStringLiteral("备注:"), QPoint(13, 64));
    edtName = Edit(Panel1, "edtName", QRect(47, 13, 186, 20));
    // The factor is held as text, so code reading it back has to convert it to a number.
    edtDynameter = Edit(Panel1, "edtDynameter", QRect(47, 37, 122, 20), QStringLiteral("1"));
    edtRemark = Edit(Panel1, "edtRemark", QRect(47, 61, 184, 20));

    TabOrder({btnOk, btnCancel, btnApply, edtName, edtDynameter, edtRemark});
}
