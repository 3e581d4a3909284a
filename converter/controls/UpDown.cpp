/*
 * Steps an integer by button or arrow key and shows it in the associated edit box. Both routes end
 * in Step, which starts from the box's number when that is usable and from the stored position
 * otherwise, then clamps the sum and writes it back. SetPosition changes only the stored value, so
 * a valid number still in the box wins at the next step.
 */
#include "converter/controls/UpDown.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace {

// The box's text as a position: optional sign and decimal digits, nothing else.
bool WholeNumber(const QString &text, long long &value)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Refuses an empty text and a lone sign.
    if (i == text.size())
        return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
        v = v * 10 + (text[i].unicode() - u'0');
        // Tested after each digit, so v is at most 1000000000 before it is multiplied again, which
        // fits easily in a long long.
        if (v > 1000000000LL)          // far beyond any limit; stop before overflow
            return false;
    }
    value = negative ? -v : v;
    return true;
}

} // namespace

TUpDown::TUpDown(QWidget *parent) : QWidget(parent)
{
    FUp = new QToolButton(this);
    FDown = new QToolButton(this);
    for (QToolButton *b : {FUp, FDown}) {
        // Clicking an arrow leaves the keyboard focus where it was, such as in the edit box.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
    }
    FUp->setArrowType(Qt::UpArrow);
    FDown->setArrowType(Qt::DownArrow);
    FUp->setObjectName(QStringLiteral("Up"));
    FDown->setObjectName(QStringLiteral("Down"));
    connect(FUp, &QToolButton::clicked, this, [this] { StepUp(); });
    connect(FDown, &QToolButton::clicked, this, [this] { StepDown(); });
    setFocusPolicy(Qt::NoFocus);
}

void TUpDown::SetPosition(int position)
{
    FPosition = Clamp(position);
}

void TUpDown::Associate(QLineEdit *edit)
{
    // The former box must lose the filter, or its arrow keys would keep arriving here. Passing
    // null just detaches.
    if (FEdit)
        FEdit->removeEventFilter(this);
    FEdit = edit;
    if (FEdit)
        FEdit->installEventFilter(this);
}

int TUpDown::Clamp(long long position) const
{
    if (position < Min)
        return Min;
    if (position > Max)
        return Max;
    return static_cast<int>(position);
}

void TUpDown::Step(int direction)
{
    // A box holding a whole number within the limits is where the step starts.
    long long typed = 0;
    // With limits 0 to 100, Increment 5 and a stored 10, the text "98" steps up to 103, clamped to
    // 100; "abc" or "250" is ignored and the step gives 15.
    if (FEdit && WholeNumber(FEdit->text(), typed) && typed >= Min && typed <= Max)
        FPosition = static_cast<int>(typed);

    // Computed in long long, since an int sum near the type's limits could overflow before Clamp
    // sees it.
    FPosition = Clamp(static_cast<long long>(FPosition) + static_cast<long long>(direction) * Increment);
    if (FEdit)
        FEdit->setText(QString::number(FPosition));
}

bool TUpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FEdit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            Step(key->key() == Qt::Key_Up ? +1 : -1);
            // Consumes the key, so the edit box does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // With an odd height the lower button gets the spare pixel: 21 splits into 10 and 11.
    const int upper = height() / 2;
    FUp->setGeometry(0, 0, width(), upper);
    FDown->setGeometry(0, upper, width(), height() - upper);
}
