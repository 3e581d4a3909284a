#pragma once
// The converter's modal dialogs: a fixed-size dialog frame built from its design, the seam
// that shows them (tests replace the modal loop), and the global instance for one command.
#include <QDialog>
#include <QFrame>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

enum class TModalResult { Ok, Cancel };

// Acts on a shown dialog as the user would (fills its controls, presses a button or closes it).
using TDialogHandler = std::function<void(QDialog &dialog)>;

// Installs a handler and returns the one before; an empty handler restores exec().
TDialogHandler SetDialogHandler(TDialogHandler handler);

// Shows the dialog modally, centred on its owner's window. OK only when the dialog was accepted
// (its OK button); any other way of closing it is Cancel.
TModalResult ShowModal(QDialog &dialog);

// A dialog for the time of one command, held in its global instance variable; the dialog is
// destroyed, and the variable cleared, when the command leaves, an error included.
template <class D>
class TDialogInstance {
public:
    TDialogInstance(D *&global, QWidget *owner) : FGlobal(global), FDialog(std::make_unique<D>(owner))
    {
        FGlobal = FDialog.get();
    }
    ~TDialogInstance() { FGlobal = nullptr; }
    TDialogInstance(const TDialogInstance &) = delete;
    TDialogInstance &operator=(const TDialogInstance &) = delete;

    D *operator->() const { return FDialog.get(); }
    D &operator*() const { return *FDialog; }

private:
    D *&FGlobal;
    std::unique_ptr<D> FDialog;
};

// A panel with a lowered outer and a raised inner bevel.
class TBevelPanel : public QFrame {
public:
    explicit TBevelPanel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A dialog border of the designed client size: not resizable, no size grip, the design font.
// Its buttons are never the default: Enter presses only the button that has the focus; Escape
// closes as Cancel.
class TDialog : public QDialog {
    Q_OBJECT
protected:
    TDialog(QWidget *owner, const char *name, const QString &caption, QSize clientSize);

    static QPushButton *Button(QWidget *parent, const char *name, const QString &caption, QRect rect);
    // A button that closes the dialog: accepted (OK) or rejected (Cancel).
    QPushButton *CloseButton(QWidget *parent, const char *name, const QString &caption, QRect rect, bool accepts);
    // Edit boxes take texts of any length.
    static QLineEdit *Edit(QWidget *parent, const char *name, QRect rect, const QString &text = QString());
    static QComboBox *EditableCombo(QWidget *parent, const char *name, QRect rect);
    static QLabel *Label(QWidget *parent, const char *name, const QString &caption, QPoint at);
    static QCheckBox *CheckBox(QWidget *parent, const char *name, const QString &caption, QRect rect, bool checked);
    // Tab order: the widgets in the order given.
    static void TabOrder(std::initializer_list<QWidget *> widgets);
};
