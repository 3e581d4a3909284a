#pragma once
// The forms run time: windows built from design tables, with typed controls over Qt
// Widgets. Positions and sizes are twips (15 twips = 1 pixel at 96 dpi).
#include "forms/Design.h"
#include "forms/Numbers.h"

#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <QPalette>
#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <vector>

class QAction;

namespace forms {

class Form;

// Call once before the first form is built (Form does it too): maps "宋体" to the
// installed Song-style face.
void installFontSubstitutions();

// A design colour as the screen shows it; system colours come from the application palette.
QColor toQColor(Color color);
QFont toQFont(const Font &font, const QFont &formFont);   // a control's font on its form
QFont withFont(QFont base, const Font &font);               // face, size and weight given

constexpr int TwipsPerPixel = 15;
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);

struct MouseEvent {
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers shift = Qt::NoModifier;
    int x = 0, y = 0;   // twips, relative to the control
};

using ClickHandler = std::function<void()>;
using MouseHandler = std::function<void(const MouseEvent &)>;

// Everything a form holds, menu items included.
class Control {
public:
    virtual ~Control();
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    Kind kind() const { return kind_; }
    const QString &name() const { return name_; }       // "Label1"
    int index() const { return index_; }                // -1 when not an array element
    QString objectName() const;                         // "Label1(0)" for array elements
    Form &form() const { return form_; }

    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
    QString tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }

    // Labels, buttons, option buttons, check boxes, frames, picture boxes, menu items.
    void onClick(ClickHandler handler) { click_ = std::move(handler); }
    // Behaves as a user's click: a hidden control (or one in a hidden container) ignores it.
    virtual void click();

protected:
    Control(Form &form, const ControlDesign &design);
    void fireClick() const;
    virtual bool reachable() const;

private:
    Form &form_;
    Kind kind_;
    QString name_;
    int index_;
    QString tag_;
    ClickHandler click_;
};

// A control that is a widget in the form's client area or in a container.
class VisualControl : public Control {
public:
    ~VisualControl() override;
    QWidget *widget() const { return widget_; }
    VisualControl *container() const { return container_; }   // nullptr: the form

    bool visible() const override;
    void setVisible(bool visible) override;
    QString toolTipText() const;
    void setToolTipText(const QString &text);
    Color foreColor() const { return fore_; }
    void setForeColor(Color color);
    Color backColor() const { return back_; }   // Default: transparent, the container shows
    void setBackColor(Color color);
    QFont font() const;
    void setFont(const QFont &font);

    // Labels, frames and picture boxes at least.
    void onMouseDown(MouseHandler handler) { mouseDown_ = std::move(handler); }
    void onMouseUp(MouseHandler handler) { mouseUp_ = std::move(handler); }

    // For the widgets' own event code.
    void fireMouseDown(const MouseEvent &event) const;
    void fireMouseUp(const MouseEvent &event) const;
    void fireClickFromWidget() const { fireClick(); }

protected:
    VisualControl(Form &form, const ControlDesign &design, QWidget *widget, Color defaultFore,
                  Color defaultBack);
    bool reachable() const override;
    virtual void applyColors();
    void applyPalette(QPalette::ColorRole foreRole, QPalette::ColorRole backRole, bool fill);

private:
    friend class Form;
    QWidget *widget_;
    VisualControl *container_ = nullptr;
    Color fore_, back_;
    MouseHandler mouseDown_, mouseUp_;
};

// A control placed by left, top, width and height.
class BoxControl : public VisualControl {
public:
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void move(int left, int top, int width, int height);

protected:
    BoxControl(Form &form, const ControlDesign &design, QWidget *widget, Color defaultFore,
               Color defaultBack);
    virtual void placed() {}   // after every change of place or size

private:
    void place();
    int left_, top_, width_, height_;
};

class Label : public BoxControl {
public:
    Label(Form &form, const ControlDesign &design);
    QString caption() const;
    void setCaption(const QString &caption);
    Align alignment() const { return alignment_; }
    void setAlignment(Align alignment);
    bool wordWrap() const;
    bool border() const;
    // Draws a caption that does not fit the label in full, beyond the label's edges where
    // its alignment puts it (right of a left-aligned caption too wide, below one too
    // tall), over other labels and behind windowed controls. Hidden while the caption fits.
    QWidget *overflowWidget() const;

protected:
    void placed() override;

private:
    Align alignment_;
};

class TextBox : public BoxControl {
public:
    TextBox(Form &form, const ControlDesign &design);
    QString text() const;
    void setText(const QString &text);
    bool locked() const;
    void setLocked(bool locked);             // read-only, text still selectable
    Pointer mousePointer() const { return pointer_; }
    void setMousePointer(Pointer pointer);
    Align alignment() const { return alignment_; }
    void setAlignment(Align alignment);

protected:
    void applyColors() override;

private:
    Pointer pointer_;
    Align alignment_;
};

class CommandButton : public BoxControl {
public:
    CommandButton(Form &form, const ControlDesign &design);
    QString caption() const;
    void setCaption(const QString &caption);

protected:
    void applyColors() override;
};

// One group per container: selecting a button clears the others of its container.
class OptionButton : public BoxControl {
public:
    OptionButton(Form &form, const ControlDesign &design);
    QString caption() const;
    void setCaption(const QString &caption);
    bool value() const;
    // true: selects the button and clears the others of its group; when it was not
    // selected before, its click handler runs at once, before setValue returns.
    void setValue(bool value);
    void click() override;
    std::vector<OptionButton *> group() const;

    void userClick();   // from the widget
};

class CheckBox : public BoxControl {
public:
    CheckBox(Form &form, const ControlDesign &design);
    QString caption() const;
    void setCaption(const QString &caption);
    bool value() const;
    // Runs the click handler when the value changes.
    void setValue(bool value);
    void click() override;
};

// A frame with a caption draws it in its border; without one, only the border.
class Frame : public BoxControl {
public:
    Frame(Form &form, const ControlDesign &design);
    QString caption() const;
    void setCaption(const QString &caption);

protected:
    void applyColors() override;
};

class PictureBox : public BoxControl {
public:
    PictureBox(Form &form, const ControlDesign &design);

protected:
    void applyColors() override;
};

// Border colour is the fore colour; opaque shapes are filled with the back colour,
// and a set fill colour fills solid over it.
class Shape : public BoxControl {
public:
    Shape(Form &form, const ControlDesign &design);
    ShapeKind shape() const { return shape_; }
    void setShape(ShapeKind kind);
    bool opaque() const { return opaque_; }
    void setOpaque(bool opaque);
    Color fillColor() const { return fill_; }
    void setFillColor(Color color);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);

protected:
    void applyColors() override;

private:
    ShapeKind shape_;
    bool opaque_;
    Color fill_;
    int borderWidth_;
};

// End points in twips within the container; the colour is the fore colour.
class Line : public VisualControl {
public:
    Line(Form &form, const ControlDesign &design);
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setX1(int twips);
    void setY1(int twips);
    void setX2(int twips);
    void setY2(int twips);
    void setPoints(int x1, int y1, int x2, int y2);
    int borderWidth() const { return width_; }
    void setBorderWidth(int pixels);

protected:
    void applyColors() override;

private:
    void place();
    int x1_, y1_, x2_, y2_;
    int width_;
};

// An item of the form's menu bar that acts when clicked.
class MenuItem : public Control {
public:
    MenuItem(Form &form, const ControlDesign &design, QAction *action);
    QAction *action() const { return action_; }
    QString caption() const;
    void setCaption(const QString &caption);
    bool visible() const override;
    void setVisible(bool visible) override;

protected:
    bool reachable() const override;

private:
    QAction *action_;
};

// A window built from its design: the controls in table order, later rows in front of
// earlier ones within a container. Showing it the first time runs its load handler first
// and applies the designed start state and position.
class Form : public QMainWindow {
    Q_OBJECT
public:
    Form(const FormDesign &design, std::span<const ControlDesign> controls, QWidget *parent = nullptr);
    ~Form() override;

    // Lookup by design name (and element index); throws std::out_of_range when there is
    // no such control of that kind.
    Control &control(const QString &name, int index = -1) const;
    Label &label(const QString &name, int index = -1) const;
    TextBox &textBox(const QString &name, int index = -1) const;
    CommandButton &button(const QString &name, int index = -1) const;
    OptionButton &option(const QString &name, int index = -1) const;
    CheckBox &checkBox(const QString &name, int index = -1) const;
    Frame &frame(const QString &name, int index = -1) const;
    PictureBox &pictureBox(const QString &name, int index = -1) const;
    Line &line(const QString &name, int index = -1) const;
    Shape &shape(const QString &name, int index = -1) const;
    MenuItem &menuItem(const QString &name, int index = -1) const;

    const std::vector<Control *> &controls() const { return order_; }   // table order
    QWidget *client() const { return client_; }
    QFont formFont() const { return font_; }
    Color backColor() const { return back_; }

    void onLoad(ClickHandler handler) { load_ = std::move(handler); }
    void load();   // runs the load handler once; showing the form calls it

    void setVisible(bool visible) override;

private:
    template <class T> T &typed(const QString &name, int index) const;
    VisualControl *containerFor(const ControlDesign &row) const;
    void applyTabOrder(std::span<const ControlDesign> controls);

    FormDesign design_;
    QWidget *client_;
    QFont font_;
    Color back_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control *> order_;
    ClickHandler load_;
    bool loaded_ = false;
    bool shown_ = false;
};

// The modal message box: the text alone, one OK button, no icon; the caption is the
// application's display name unless given.
void MsgBox(const QString &text);
void MsgBox(const QString &text, const QString &title);

// The box's seam: tests install a handler that records instead of showing a box.
using MsgBoxHandler = std::function<void(const QString &text, const QString &title)>;
MsgBoxHandler setMsgBoxHandler(MsgBoxHandler handler);   // returns the previous one

// Records every message box while it lives.
class MsgBoxRecorder {
public:
    struct Box {
        QString text, title;
    };
    MsgBoxRecorder();
    ~MsgBoxRecorder();
    MsgBoxRecorder(const MsgBoxRecorder &) = delete;
    MsgBoxRecorder &operator=(const MsgBoxRecorder &) = delete;
    const std::vector<Box> &boxes() const { return boxes_; }
    std::function<void(const Box &)> onBox;   // runs inside the box, while it is "open"

private:
    std::vector<Box> boxes_;
    MsgBoxHandler previous_;
};

} // namespace forms
