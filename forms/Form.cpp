/*
 * Builds a window from design tables, then finds its controls by name and runs its first showing.
 * The constructor makes a control for each row, and only then links containers, stacks widgets and
 * sets the tab order, because those steps look controls up by name or by row number. They share
 * order_, which holds the controls in table order, so that order_[i] belongs to controls[i];
 * owned_ keeps the same objects alive. Wrong tables and failed lookups end in exceptions, not null
 * results. Loading, sizing and placing wait for the first setVisible(true).
 */
#include "forms/Forms.h"

#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace forms {

// Qt's substitution table is shared by the whole process, so one run serves every form. Both
// spellings of the family are entered because the lookup goes by the name a font asks for.
void installFontSubstitutions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution(QString::fromUtf8("宋体"), QStringLiteral("AR PL UMing CN"));
        QFont::insertSubstitution(QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"));
    });
}

namespace {

// Spells the object name that control() searches for: ("opt", -1) gives "opt" and ("opt", 2) gives
// "opt(2)". Index 0 is a real array element, "opt(0)", and differs from plain "opt".
QString key(const QString &name, int index)
{
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::Label: return "label";
    case Kind::TextBox: return "text box";
    case Kind::CommandButton: return "command button";
    case Kind::OptionButton: return "option button";
    case Kind::CheckBox: return "check box";
    case Kind::Frame: return "frame";
    case Kind::PictureBox: return "picture box";
    case Kind::Line: return "line";
    case Kind::Shape: return "shape";
    case Kind::MenuItem: return "menu item";
    }
    return "control";
}

bool drawnOnContainer(Kind kind) { return kind == Kind::Label || kind == Kind::Line || kind == Kind::Shape; }

// Ties each control class to its Kind. typed() casts on the strength of this match, so it must
// agree with the classes made in the constructor's switch.
template <class T> constexpr Kind kindOf();
template <> constexpr Kind kindOf<Label>() { return Kind::Label; }
template <> constexpr Kind kindOf<TextBox>() { return Kind::TextBox; }
template <> constexpr Kind kindOf<CommandButton>() { return Kind::CommandButton; }
template <> constexpr Kind kindOf<OptionButton>() { return Kind::OptionButton; }
template <> constexpr Kind kindOf<CheckBox>() { return Kind::CheckBox; }
template <> constexpr Kind kindOf<Frame>() { return Kind::Frame; }
template <> constexpr Kind kindOf<PictureBox>() { return Kind::PictureBox; }
template <> constexpr Kind kindOf<Line>() { return Kind::Line; }
template <> constexpr Kind kindOf<Shape>() { return Kind::Shape; }
template <> constexpr Kind kindOf<MenuItem>() { return Kind::MenuItem; }

} // namespace

namespace {

// The client area asks for its designed size.
class ClientArea : public QWidget {
public:
    ClientArea(QWidget *parent, QSize designed) : QWidget(parent), designed_(designed) {}
    // The main window's layout asks for this, so the window's own sizeHint() comes out as the
    // designed client area plus a visible menu bar.
    QSize sizeHint() const override { return designed_; }

private:
    QSize designed_;
};

} // namespace

Form::Form(const FormDesign &design, std::span<const ControlDesign> controls, QWidget *parent)
    : QMainWindow(parent), design_(design),
      client_(new ClientArea(this, QSize(twipsToPixels(design.clientWidth), twipsToPixels(design.clientHeight)))),
      back_(design.backColor)
{
    installFontSubstitutions();
    // Resolved before the palette is filled, so back_ holds a definite colour from here on.
    if (back_.type == Color::Type::Default)
        back_ = sys(SysColor::BtnFace);
    font_ = withFont(QApplication::font(), design.font);
    setObjectName(QString::fromUtf8(design.name));
    setWindowTitle(QString::fromUtf8(design.caption));
    client_->setObjectName(QStringLiteral("client"));
    client_->setFont(font_);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, toQColor(back_));
    client_->setPalette(palette);
    // A plain child widget does not paint its palette's window colour unless this is set.
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);

    // Every control first, then containers and stacking, so rows may name a container
    // that comes later in the table.
    for (const ControlDesign &row : controls) {
        std::unique_ptr<Control> control;
        switch (row.kind) {
        case Kind::Label: control = std::make_unique<Label>(*this, row); break;
        case Kind::TextBox: control = std::make_unique<TextBox>(*this, row); break;
        case Kind::CommandButton: control = std::make_unique<CommandButton>(*this, row); break;
        case Kind::OptionButton: control = std::make_unique<OptionButton>(*this, row); break;
        case Kind::CheckBox: control = std::make_unique<CheckBox>(*this, row); break;
        case Kind::Frame: control = std::make_unique<Frame>(*this, row); break;
        case Kind::PictureBox: control = std::make_unique<PictureBox>(*this, row); break;
        case Kind::Line: control = std::make_unique<Line>(*this, row); break;
        case Kind::Shape: control = std::make_unique<Shape>(*this, row); break;
        case Kind::MenuItem:
            // The first call of menuBar() creates the bar; the actions line up on it in table
            // order.
            control = std::make_unique<MenuItem>(*this, row, menuBar()->addAction(QString::fromUtf8(row.caption)));
            break;
        }
        const QString name = control->objectName();
        // Uniqueness lets control() stop at its first match. Elements of one array pass because
        // their index is part of the name.
        if (std::any_of(order_.begin(), order_.end(), [&](Control *c) { return c->objectName() == name; }))
            throw std::invalid_argument("forms: two controls named " + name.toStdString());
        // The raw pointer must be taken before the move empties control.
        order_.push_back(control.get());
        owned_.push_back(std::move(control));
    }
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (order_[i]->kind() == Kind::MenuItem)
            continue;
        auto *visual = static_cast<VisualControl *>(order_[i]);
        VisualControl *container = containerFor(controls[i]);
        // Walks outwards from the proposed container before the link is stored. If A names B and B
        // names A, A's row passes because B has no container yet; B's row then goes from A to B,
        // meets itself and throws. This keeps container chains finite.
        for (VisualControl *up = container; up; up = up->container())
            if (up == visual)
                throw std::invalid_argument("forms: " + visual->objectName().toStdString() + " contains itself");
        visual->container_ = container;
        if (container)
            visual->widget()->setParent(container->widget());
        // Must follow setParent(), which hides the widget it moves.
        visual->widget()->setVisible(controls[i].visible);
    }
    // Within a container, labels, lines and shapes are drawn on it, behind the controls
    // that are windows of their own; each layer stacks in table order. What a label draws
    // beyond its edges lies over every drawing and behind every window.
    for (bool windowed : {false, true}) {
        // The first pass picks the drawn kinds, the second the rest. raise() puts a widget on top
        // of its siblings, so later rows end up above earlier ones.
        for (Control *control : order_)
            if (control->kind() != Kind::MenuItem && windowed != drawnOnContainer(control->kind()))
                static_cast<VisualControl *>(control)->widget()->raise();
        if (!windowed)
            for (Control *control : order_)
                if (control->kind() == Kind::Label)
                    static_cast<Label *>(control)->overflowWidget()->raise();
    }
    applyTabOrder(controls);

    const QSize client(twipsToPixels(design.clientWidth), twipsToPixels(design.clientHeight));
    client_->resize(client);
    // Asking for the bar creates it even when no row is a menu item; hidden, it takes no height
    // from the window.
    if (menuBar()->actions().isEmpty())
        menuBar()->hide();
    // CustomizeWindowHint switches off the default title bar buttons, so just the ones named here
    // and below appear.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint;
    if (design.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (design.maxButton && design.border == BorderStyle::Sizable)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    // The window takes the client area's size plus the menu bar when first shown.
    if (design.border == BorderStyle::FixedSingle) {
        client_->setFixedSize(client);
        // Holds the whole window to its layout's size hint, so the user cannot resize it.
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
}

// Left to the base class, client_ would be deleted after the members of Form had gone. Deleting it
// here also takes it off its parent, so it is not deleted twice.
Form::~Form()
{
    // The widgets go first: none of them may call into a control that is gone.
    delete client_;
    owned_.clear();
}

// Null stands for the form itself. An unknown name throws out_of_range from control(), a holder of
// the wrong kind invalid_argument. All controls must already be in order_, since a row may name a
// later one.
VisualControl *Form::containerFor(const ControlDesign &row) const
{
    if (!row.container || !*row.container)
        return nullptr;
    Control &holder = control(QString::fromUtf8(row.container));
    if (holder.kind() != Kind::Frame && holder.kind() != Kind::PictureBox)
        throw std::invalid_argument(std::string("forms: ") + row.container + " cannot hold controls");
    return static_cast<VisualControl *>(&holder);
}

// Design tab indexes in ascending order; controls without one keep their place after them.
void Form::applyTabOrder(std::span<const ControlDesign> controls)
{
    std::vector<std::pair<int, QWidget *>> stops;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].tabIndex >= 0 && controls[i].kind != Kind::MenuItem)
            stops.emplace_back(controls[i].tabIndex, static_cast<VisualControl *>(order_[i])->widget());
    // Stable, so equal indexes keep table order. Rows with tab indexes 2, 0, -1, 0 give the stops
    // row 1, row 3, row 0, linked below as 1 to 3, then 3 to 0.
    std::stable_sort(stops.begin(), stops.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
}

Control &Form::control(const QString &name, int index) const
{
    const QString wanted = key(name, index);
    for (Control *control : order_)
        if (control->objectName() == wanted)
            return *control;
    throw std::out_of_range("forms: no control " + wanted.toStdString() + " on " + objectName().toStdString());
}

template <class T> T &Form::typed(const QString &name, int index) const
{
    Control &found = control(name, index);
    // The check makes the cast below valid. A wrong kind throws the same exception type as a
    // missing name.
    if (found.kind() != kindOf<T>())
        throw std::out_of_range("forms: " + found.objectName().toStdString() + " is not a " + kindName(kindOf<T>()));
    return static_cast<T &>(found);
}

Label &Form::label(const QString &name, int index) const { return typed<Label>(name, index); }
TextBox &Form::textBox(const QString &name, int index) const { return typed<TextBox>(name, index); }
CommandButton &Form::button(const QString &name, int index) const { return typed<CommandButton>(name, index); }
OptionButton &Form::option(const QString &name, int index) const { return typed<OptionButton>(name, index); }
CheckBox &Form::checkBox(const QString &name, int index) const { return typed<CheckBox>(name, index); }
Frame &Form::frame(const QString &name, int index) const { return typed<Frame>(name, index); }
PictureBox &Form::pictureBox(const QString &name, int index) const { return typed<PictureBox>(name, index); }
Line &Form::line(const QString &name, int index) const { return typed<Line>(name, index); }
Shape &Form::shape(const QString &name, int index) const { return typed<Shape>(name, index); }
MenuItem &Form::menuItem(const QString &name, int index) const { return typed<MenuItem>(name, index); }

void Form::load()
{
    if (loaded_)
        return;
    // Set before the handler runs, so a handler that loads or shows this form does not start
    // itself again.
    loaded_ = true;
    if (load_)
        load_();
}

void Form::setVisible(bool visible)
{
    if (visible && !shown_) {
        // Hiding a form that was never shown does not use up the first showing. The handler runs
        // before sizing, so its changes count in the size hint.
        shown_ = true;
        load();
        // Qt sets this attribute on an explicit resize, so a size chosen earlier, for instance by
        // the load handler, is kept. Polishing first lets style and fonts settle before the hint
        // is measured.
        if (!testAttribute(Qt::WA_Resized)) {
            ensurePolished();
            resize(sizeHint());
        }
        if (design_.startState == WindowState::Maximized)
            setWindowState(windowState() | Qt::WindowMaximized);
        if (design_.startPosition == StartPosition::CenterScreen) {
            if (const QScreen *where = screen()) {
                // Needs the final size, hence after the resize. In an available area of 1920 by
                // 1040 at 0,0, a frame of 800 by 600 moves to 560,220.
                QRect frame = frameGeometry();
                frame.moveCenter(where->availableGeometry().center());
                move(frame.topLeft());
            }
        }
    }
    QMainWindow::setVisible(visible);
}

} // namespace forms
