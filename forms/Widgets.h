#pragma once
// The Qt widgets behind the controls (private to the run time).
#include "forms/Forms.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace forms::detail {

MouseEvent toMouseEvent(const QMouseEvent *event);

// Press and release go to the control the button went down on (Qt's implicit grab);
// a left-button release inside the control completes a click.
template <class Base> class MouseWidget : public Base {
public:
    MouseWidget(VisualControl &owner, QWidget *parent) : Base(parent), owner_(owner) {}

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            leftDown_ = true;
        owner_.fireMouseDown(toMouseEvent(event));
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const bool clicked = event->button() == Qt::LeftButton && leftDown_
                             && this->rect().contains(event->position().toPoint());
        if (event->button() == Qt::LeftButton)
            leftDown_ = false;
        owner_.fireMouseUp(toMouseEvent(event));
        if (clicked)
            owner_.fireClickFromWidget();
    }
    VisualControl &owner_;

private:
    bool leftDown_ = false;
};

class CaptionOverflow;

// Labels draw their caption themselves so that a caption wider or taller than the label
// is never cut: such a caption is drawn whole by the label's overflow, a sibling that
// spans label and caption, takes no mouse and stacks above every windowless control of
// the container and below the windowed ones. The label's own rectangle, background and
// border stay as designed.
class LabelWidget : public MouseWidget<QLabel> {
public:
    LabelWidget(VisualControl &owner, QWidget *parent);
    CaptionOverflow *overflow() const;
    // After a change of caption, alignment, wrapping or place.
    void placeOverflow();
    // Where and how the caption is laid out, in the label's coordinates.
    QRect textRect() const;
    int textFlags() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect captionBox() const;
    QPointer<CaptionOverflow> overflow_;
    bool overflowing_ = false;
};

class CaptionOverflow : public QWidget {
public:
    CaptionOverflow(LabelWidget *label, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<LabelWidget> label_;
};

// Command buttons wrap their caption as the platform's buttons do: at word boundaries
// and between CJK characters (inside a word only where it alone is wider than the
// button), each line centred, the lines together centred in the button.
class ButtonWidget : public QPushButton {
public:
    explicit ButtonWidget(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class FrameWidget : public MouseWidget<QWidget> {
public:
    using MouseWidget::MouseWidget;
    QString caption;
    QColor back;   // invalid: transparent
    QColor fore;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class PictureWidget : public MouseWidget<QWidget> {
public:
    using MouseWidget::MouseWidget;
};

// Option buttons and check boxes: the indicator at the left, the caption beside it,
// wrapped at the control's width and centred in its height.
class ChoiceWidget : public QAbstractButton {
public:
    ChoiceWidget(bool radio, QWidget *parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect indicatorRect() const;
    bool radio_;
};

// An option button's state only the run time changes: a click asks the owner.
class OptionWidget : public ChoiceWidget {
public:
    OptionWidget(OptionButton &owner, QWidget *parent);

protected:
    void nextCheckState() override {}
};

// Lines and shapes are drawings: they take no mouse input.
class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(QWidget *parent);
    ShapeKind kind = ShapeKind::Rectangle;
    QColor border, back, fill;   // back, fill: invalid when not drawn
    int borderWidth = 1;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class LineWidget : public QWidget {
public:
    explicit LineWidget(QWidget *parent);
    QPoint from, to;   // local pixels
    QColor color;
    int width = 1;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace forms::detail
