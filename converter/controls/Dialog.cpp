/*
 * Builds fixed-size dialogs from designed rectangles and runs them to an OK or Cancel result. A
 * TDialog constructor sets the frame and font, then its helpers create named child controls at
 * given positions. CloseButton ties a click to accept or reject, which sets the result that
 * ShowModal translates. An installed handler takes the place of the modal loop, and ShowModal then
 * drives showing and closing itself.
 */
#include "converter/controls/Dialog.h"
#include "converter/controls/Design.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <qdrawutil.h>

#include <limits>

namespace {

TDialogHandler &Handler()
{
    static TDialogHandler handler;
    return handler;
}

// No button is a default that Enter presses from an edit box, yet Enter presses the button that
// has the focus, as Space does.
class TDialogButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Enter on the numeric keypad carries KeypadModifier, so that bit is masked out before the
        // test; Ctrl+Enter and the like go to the base class.
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            // Returning without the base call leaves the event accepted, so the dialog does not
            // handle the same key again.
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

constexpr Qt::WindowFlags DialogBorder = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

TDialogHandler SetDialogHandler(TDialogHandler handler)
{
    TDialogHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

TModalResult ShowModal(QDialog &dialog)
{
    // Showing centres a dialog on its owner's window.
    dialog.setResult(QDialog::Rejected);
    // show() returns at once, unlike exec(), so the handler runs on a visible dialog. It also
    // leaves the result alone, hence the reset to Rejected above: a dialog accepted in an earlier
    // run would otherwise still read as OK.
    if (const TDialogHandler &handler = Handler()) {
        dialog.show();
        handler(dialog);
        // A handler that leaves the dialog open counts as Cancel, and the dialog is hidden before
        // the caller goes on.
        if (dialog.isVisible())
            dialog.reject();
        return dialog.result() == QDialog::Accepted ? TModalResult::Ok : TModalResult::Cancel;
    }
    return dialog.exec() == QDialog::Accepted ? TModalResult::Ok : TModalResult::Cancel;
}

TBevelPanel::TBevelPanel(QWidget *parent) : QFrame(parent) {}

void TBevelPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), true, 1);
    // Inset by one pixel on each side so that the raised bevel lies inside the sunken one: a 100
    // by 50 panel gets an inner frame of 98 by 48.
    qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), palette(), false, 1);
}

TDialog::TDialog(QWidget *owner, const char *name, const QString &caption, QSize clientSize)
    : QDialog(owner, DialogBorder)
{
    // The substitution is registered before the design font is set; child controls then inherit
    // that font from the dialog.
    InstallFonts();
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setFont(DesignFont());
    setFixedSize(clientSize);
    setSizeGripEnabled(false);
}

QPushButton *TDialog::Button(QWidget *parent, const char *name, const QString &caption, QRect rect)
{
    auto *button = new TDialogButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter in an edit
    // box would then press one.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(rect);
    return button;
}

QPushButton *TDialog::CloseButton(QWidget *parent, const char *name, const QString &caption, QRect rect, bool accepts)
{
    QPushButton *button = Button(parent, name, caption, rect);
    connect(button, &QPushButton::clicked, this, accepts ? &QDialog::accept : &QDialog::reject);
    return button;
}

QLineEdit *TDialog::Edit(QWidget *parent, const char *name, QRect rect, const QString &text)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    // QLineEdit stops at 32767 characters by default, which would cut longer texts.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setGeometry(rect);
    return edit;
}

QComboBox *TDialog::EditableCombo(QWidget *parent, const char *name, QRect rect)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);   // the list stays as filled
    // The line edit exists only once the combo is editable, so setEditable must come earlier.
    combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    combo->setGeometry(rect);
    return combo;
}

QLabel *TDialog::Label(QWidget *parent, const char *name, const QString &caption, QPoint at)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Keeps a caption containing markup characters from being shown as rich text. It precedes
    // adjustSize, which measures the text as it will be drawn.
    label->setTextFormat(Qt::PlainText);
    label->move(at);
    label->adjustSize();
    return label;
}

QCheckBox *TDialog::CheckBox(QWidget *parent, const char *name, const QString &caption, QRect rect, bool checked)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    box->setGeometry(rect);
    return box;
}

void TDialog::TabOrder(std::initializer_list<QWidget *> widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        // Links neighbours pairwise: A, B, C gives A to B, then B to C. The first widget has no
        // predecessor, so a list of one or none changes nothing.
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}
