#pragma once
// An up/down control attached to an edit box: two arrow buttons that step an integer
// position within Min..Max (no wrapping) and write it into the box; the up and down
// arrow keys in the box step it too.
#include <QWidget>

class QLineEdit;
class QToolButton;

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget *parent = nullptr);

    int Min = 0;
    int Max = 100;
    int Increment = 1;

    int Position() const { return FPosition; }
    void SetPosition(int position);          // no text written

    void Associate(QLineEdit *edit);
    QLineEdit *Associated() const { return FEdit; }

    // One step up (+Increment) or down, as a click on an arrow does.
    void StepUp() { Step(+1); }
    void StepDown() { Step(-1); }

    QToolButton *UpButton() const { return FUp; }
    QToolButton *DownButton() const { return FDown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Step(int direction);
    int Clamp(long long position) const;

    int FPosition = 0;
    QLineEdit *FEdit = nullptr;
    QToolButton *FUp = nullptr;
    QToolButton *FDown = nullptr;
};
