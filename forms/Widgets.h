#pragma once
// The Qt widgets behind the controls (private to the run time).
#include "Forms.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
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

class LabelWidget : public MouseWidget<QLabel> {
public:
    using MouseWidget::MouseWidget;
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
