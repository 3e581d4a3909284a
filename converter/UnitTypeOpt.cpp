/*
 * Builds the group dialog in its constructor, with every control placed directly on the dialog, so
 * all coordinates are the dialog's own.
 */
#include "converter/UnitTypeOpt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TfmUnitTypeOpt *fmUnitTypeOpt = nullptr;

TfmUnitTypeOpt::TfmUnitTypeOpt(QWidget *owner)
    : TDialog(owner, "fmUnitTypeOpt", QStringLiteral("单位类型特性"), QSize(277, 141))
{
    Label1 = Label(this, "Label1", QStringLiteral("名称:"), QPoint(32, 16));
    Label2 = Label(this, "Label2", QStringLiteral("国际单位:"), QPoint(8, 40));
    Label3 = Label(this, "Label3", QStringLiteral("备注:"), QPoint(32, 64));
    ckbVisible = CheckBox(this, "ckbVisible", QStringLiteral("在页面中显示"), QRect(65, 88, 137, 17), true);
    edtName = Edit(this, "edtName", QRect(66, 13, 200, 20));
    edtRemark = Edit(this, "edtRemark", QRect(66, 61, 200, 20));
    // Editable, so the text can be a unit name that is not among the list's entries.
    cboUnit = EditableCombo(this, "cboUnit", QRect(66, 37, 200, 20));
    btnOk = CloseButton(this, "btnOk", QStringLiteral("确定"), QRect(115, 116, 75, 20), true);
    btnCancel = CloseButton(this, "btnCancel", QStringLiteral("取消"), QRect(195, 116, 75, 20), false);

    // Comes last because the members stay null until assigned above.
    TabOrder({ckbVisible, edtName, edtRemark, cboUnit, btnOk, btnCancel});
}
