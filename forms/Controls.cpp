/*
 * Backs form controls with Qt widgets: a control object keeps its geometry in twips and its
 * colours as abstract values, and pushes them as pixels, palettes and text into the widget made
 * for it. Geometry setters store their twips and end in place(); colour setters store the colour
 * and call applyColors(), which the constructors of the concrete visual controls also call for
 * their designed colours. Handlers run through fireClick(), reached from Qt signals, from click()
 * on a reachable control, and from value changes made in code. Labels work in pairs, with a
 * sibling widget drawing captions that outgrow the label.
 */
#include "forms/Forms.h"
#include "forms/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

// A null design string becomes an empty QString, so constructors can pass optional texts
// unchecked.
QString utf8(const char *text) { return text ? QString::fromUtf8(text) : QString(); }

// The caller supplies the vertical part: labels pass AlignTop, text boxes AlignVCenter. Left, and
// a value outside the enumerators, fall through to the last return.
Qt::Alignment toQt(Align alignment, Qt::Alignment vertical)
{
    switch (alignment) {
    case Align::Right: return Qt::AlignRight | vertical;
    case Align::Center: return Qt::AlignHCenter | vertical;
    case Align::Left: break;
    }
    return Qt::AlignLeft | vertical;
}

// Resolves a colour the design left open to the one usual for the control kind, once, at
// construction. An open back colour becomes the button face for a command button, while a label's
// fallback Transparent leaves the container showing.
Color orDefault(Color designed, Color fallback)
{
    return designed.type == Color::Type::Default ? fallback : designed;
}

// Default: not drawn (the container shows through).
QColor drawnColor(Color color)
{
    // An invalid QColor is the signal not to fill; the paint code tests isValid() before using it.
    return color.type == Color::Type::Default ? QColor() : toQColor(color);
}

const Color ButtonText = sys(SysColor::BtnText);
const Color ButtonFace = sys(SysColor::BtnFace);
const Color Transparent{};

} // namespace

// Rounds to the nearest pixel, halves away from zero. Pixels to twips and back is exact, but twips
// to pixels loses the remainder, so the controls keep their twips and convert only when placing
// the widget.
int twipsToPixels(int twips) { return static_cast<int>(std::lround(twips / double(TwipsPerPixel))); }
int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

// Reads the application palette at the moment of the call, so the result is a snapshot that does
// not follow a later palette change by itself. An RGB value is split from the high byte down:
// 0xFF8080 gives red 255, green 128, blue 128.
QColor toQColor(Color color)
{
    const QPalette palette = QApplication::palette();
    switch (color.type) {
    case Color::Type::Rgb:
        return QColor::fromRgb((color.rgb >> 16) & 0xFF, (color.rgb >> 8) & 0xFF, color.rgb & 0xFF);
    case Color::Type::System:
        switch (color.sys) {
        case SysColor::Background: return QColor(Qt::black);   // no desktop colour here
        case SysColor::Window: return palette.color(QPalette::Base);
        case SysColor::WindowText: return palette.color(QPalette::Text);
        case SysColor::BtnFace: return palette.color(QPalette::Button);
        case SysColor::BtnText: return palette.color(QPalette::ButtonText);
        }
        break;
    case Color::Type::Default: break;
    }
    // Default ends here as a text colour, which suits a foreground only. Back colours must be
    // tested for Default first, as drawnColor() and applyPalette() do, or they would be filled
    // with the text colour.
    return palette.color(QPalette::WindowText);
}

// Face and size replace the base only when given, but bold is overwritten either way: a bold base
// loses its weight to a font that is not bold.
QFont withFont(QFont base, const Font &font)
{
    if (font.face)
        base.setFamily(QString::fromUtf8(font.face));
    if (font.points > 0)
        base.setPointSizeF(font.points);
    base.setBold(font.bold);
    return base;
}

// A design font with neither face nor size counts as not given, its bold flag included. With only
// 12 points set, the result is the form's face at 12 points, with the weight taken from the design
// font.
QFont toQFont(const Font &font, const QFont &formFont)
{
    if (!font.face && font.points <= 0)
        return formFont;
    return withFont(formFont, font);
}

namespace detail {

// The position is relative to the widget and rounded to whole pixels first, so handlers receive
// multiples of TwipsPerPixel.
MouseEvent toMouseEvent(const QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    return MouseEvent{event->button(), event->modifiers(), pixelsToTwips(at.x()), pixelsToTwips(at.y())};
}

void FrameWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (back.isValid())
        painter.fillRect(rect(), back);
    const QFontMetrics metrics(font());
    // The top edge runs through the middle of the caption line, and it stays at this height when
    // the caption is empty.
    const int top = metrics.height() / 2;
    QRect textRect;
    if (!caption.isEmpty()) {
        textRect = QRect(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
        // the border stops at the caption
        painter.setClipRegion(QRegion(rect()).subtracted(QRegion(textRect)));
    }
    // A one-pixel outline covers one pixel more than the rectangle's size, and the light copy is
    // shifted by one more, hence the 2. At a width of 100 the dark outline covers columns 0 to 98
    // and the light one 1 to 99, just inside the widget.
    const QRect box(0, top, width() - 2, height() - top - 2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(box);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.translated(1, 1));
    if (!caption.isEmpty()) {
        // The clip region excludes exactly the caption's rectangle, so the text would vanish if
        // clipping stayed on.
        painter.setClipping(false);
        painter.setPen(fore);
        painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, caption);
    }
}

// Shared by option buttons and check boxes; radio picks the indicator. Nothing here makes buttons
// exclusive: deselecting the rest of a group is left to OptionButton::setValue().
ChoiceWidget::ChoiceWidget(bool radio, QWidget *parent) : QAbstractButton(parent), radio_(radio)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    // stand on the container like a label, not on a button face
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
}

QRect ChoiceWidget::indicatorRect() const
{
    // The size comes from the style, so the indicator, the text start and the size hint shift
    // together when the style changes.
    const int side = style()->pixelMetric(radio_ ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                          nullptr, this);
    return QRect(1, (height() - side) / 2, side, side);
}

QSize ChoiceWidget::sizeHint() const
{
    const QFontMetrics metrics(font());
    return QSize(indicatorRect().width() + 6 + metrics.horizontalAdvance(text()), metrics.height());
}

void ChoiceWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    // initFrom() overwrites both rect and state, so the indicator rectangle and the checked and
    // pressed flags have to be set after it.
    option.initFrom(this);
    option.rect = indicatorRect();
    option.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(radio_ ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &option,
                           &painter, this);
    // With an indicator 13 pixels wide, its rectangle spans columns 1 to 13 and the text starts at
    // column 18.
    const QRect textRect = rect().adjusted(option.rect.right() + 5, 0, 0, 0);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame hugs the wrapped caption; a caption taller than the control is cut to
        // the widget so that the frame's edges stay visible.
        focus.rect = painter.boundingRect(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text())
                         .intersected(rect());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

OptionWidget::OptionWidget(OptionButton &owner, QWidget *parent) : ChoiceWidget(true, parent)
{
    // The widget only reports the click; selecting the button, clearing the group and running the
    // handler happen in the owner. The lambda keeps a reference, so the owner must still exist
    // whenever the widget can be clicked.
    QObject::connect(this, &QAbstractButton::clicked, this, [&owner] { owner.userClick(); });
}

// ---- Labels and their overflow

LabelWidget::LabelWidget(VisualControl &owner, QWidget *parent)
    : MouseWidget(owner, parent), overflow_(new CaptionOverflow(this, parent))
{
    // The overflow is a sibling of the label, since a child would be clipped to the label's
    // rectangle. Without this explicit hide it would appear together with its parent, even for a
    // caption that fits.
    overflow_->hide();
}

CaptionOverflow *LabelWidget::overflow() const { return overflow_; }

// As QLabel lays out plain text: a label with a border indents the caption by half an x.
QRect LabelWidget::textRect() const
{
    // Only the sides named by the alignment move in: a centred, top-aligned caption is lowered but
    // not shifted sideways. An "x" 7 pixels wide gives an indent of 3.
    QRect r = contentsRect();
    if (frameWidth() > 0) {
        const int indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        const Qt::Alignment align = alignment();
        if (align & Qt::AlignLeft)
            r.setLeft(r.left() + indent);
        if (align & Qt::AlignRight)
            r.setRight(r.right() - indent);
        if (align & Qt::AlignTop)
            r.setTop(r.top() + indent);
        if (align & Qt::AlignBottom)
            r.setBottom(r.bottom() - indent);
    }
    return r;
}

int LabelWidget::textFlags() const
{
    // Measuring in captionBox() and both paint events use these same flags; if one of them
    // differed, lines could break elsewhere and the overflow would no longer match its caption.
    return int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextDontClip;
}

// The lines as laid out in the label, widened by as far as any of the caption's glyphs
// reaches beyond its advance (a bold "M" is wider than its advance).
QRect LabelWidget::captionBox() const
{
    const QFontMetrics metrics(font());
    const QString caption = text();
    // Starting at 0 means the box can only grow. QRect::right() is the last pixel covered, hence
    // the + 1: a glyph with an advance of 10 and ink from -1 to 10 adds 1 on either side. The
    // widest excess is applied to the whole box, wherever that glyph stands.
    int left = 0, right = 0;
    for (const QChar c : caption) {
        const QRect ink = metrics.boundingRect(c);
        left = std::max(left, -ink.left());
        right = std::max(right, ink.right() + 1 - metrics.horizontalAdvance(c));
    }
    return metrics.boundingRect(textRect(), textFlags(), caption).adjusted(-left, 0, right, 0);
}

// Decides whether the label or its overflow draws the caption. It has to run after a change of
// text, alignment, font, geometry, parent or visibility: event() covers those that Qt reports, and
// Label's setters cover the rest.
void LabelWidget::placeOverflow()
{
    if (!overflow_)
        return;
    // The union equals rect() exactly when the caption fits. A 100 by 20 label with a caption 130
    // wide and one line high gives 130 by 20, so the overflow takes over.
    const QRect area = text().isEmpty() ? rect() : rect().united(captionBox());
    const bool beyond = area != rect();
    // The area is in the label's coordinates, but the overflow is positioned in those of the
    // common parent, so the label's position is added.
    if (beyond)
        overflow_->setGeometry(area.translated(pos()));
    // isHidden() looks at the label's own flag, not at its containers; the overflow shares the
    // label's parent and disappears with it anyway.
    overflow_->setVisible(beyond && !isHidden());
    // overflowing_ decides whether the label paints its caption, so a change of it needs a repaint
    // of the label as well as of the overflow.
    if (beyond != overflowing_) {
        overflowing_ = beyond;
        update();
    }
    // A new text can leave the geometry as it was, so the repaint is requested in any case.
    overflow_->update();
}

bool LabelWidget::event(QEvent *event)
{
    // The base class handles the event first, so the measurement below sees the label in its new
    // state. Its result is passed on unchanged.
    const bool handled = MouseWidget::event(event);
    switch (event->type()) {
    // The overflow must follow the label, for example into a frame, because its position is only
    // meaningful under the same parent. setParent() also hides a widget, and placeOverflow() shows
    // it again if needed.
    case QEvent::ParentChange:
        if (overflow_)
            overflow_->setParent(parentWidget());
        placeOverflow();
        break;
    // Sent when the label itself is shown or hidden, even while its container is hidden, which
    // matches the isHidden() test in placeOverflow().
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        placeOverflow();
        break;
    // Colours do not change the layout, so repainting is enough.
    case QEvent::PaletteChange:
        if (overflow_)
            overflow_->update();
        break;
    default: break;
    }
    return handled;
}

void LabelWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    if (overflowing_)
        return;   // the overflow draws the whole caption
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(textRect(), textFlags(), text());
}

CaptionOverflow::CaptionOverflow(LabelWidget *label, QWidget *parent) : QWidget(parent), label_(label)
{
    // The overflow lies over the label and possibly its neighbours; without this it would take
    // their mouse events.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The whole caption as the label lays it out, over the labels that overlap it.
void CaptionOverflow::paintEvent(QPaintEvent *)
{
    if (!label_)
        return;
    QPainter painter(this);
    // Maps label coordinates to the overflow's own. With the label at (100, 40) and the overflow
    // at (90, 40) the origin is (10, 0), and the caption lands where the label would have drawn
    // it.
    const QPoint origin = label_->pos() - pos();
    painter.setFont(label_->font());
    painter.setPen(label_->palette().color(label_->foregroundRole()));
    painter.drawText(label_->textRect().translated(origin), label_->textFlags(), label_->text());
}

// ---- Command buttons

ButtonWidget::ButtonWidget(QWidget *parent) : QPushButton(parent) {}

void ButtonWidget::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The caption is taken out of the option so that the style draws the bare button; the text is
    // then laid out below with line wrapping.
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    // Since the style no longer draws the text, the shift it gives a pressed button's caption has
    // to be repeated here.
    QRectF area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    QTextLayout layout(caption, font());
    QTextOption textOption(Qt::AlignHCenter);
    // A word wider than the button is broken inside the word instead of running past the edge.
    textOption.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(textOption);
    qreal height = 0;
    layout.beginLayout();
    // Stacks the lines from 0 downwards; height ends as the total needed for centring.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    painter.setPen(option.palette.color(QPalette::ButtonText));
    // Centres the block vertically on a whole-pixel offset: two lines of 12 in an area of 30 start
    // 3 below its top. A block taller than the area gets a negative offset and sticks out equally
    // at top and bottom.
    layout.draw(&painter, QPointF(area.left(), area.top() + std::round((area.height() - height) / 2)));
}

ShapeWidget::ShapeWidget(QWidget *parent) : QWidget(parent)
{
    // Decoration only: mouse events go to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the outline, so half its width is taken off each side. A border of 4
    // on a widget 100 wide puts the outline at 2 and 98, and the stroke ends at 0 and 100.
    QRectF area = QRectF(rect()).adjusted(borderWidth / 2.0, borderWidth / 2.0, -borderWidth / 2.0,
                                          -borderWidth / 2.0);
    const bool square = kind == ShapeKind::Square || kind == ShapeKind::Circle
                        || kind == ShapeKind::RoundedSquare;
    if (square) {
        // These kinds use the largest square that fits, centred: an area of 98 by 58 gives a side
        // of 58 with 20 left free on each side.
        const double side = std::min(area.width(), area.height());
        area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    // A QPen of width 0 still draws, as a line one pixel wide.
    painter.setPen(QPen(border, borderWidth));
    // a solid fill lies over the opaque back colour
    painter.setBrush(fill.isValid() ? QBrush(fill) : back.isValid() ? QBrush(back) : QBrush());
    switch (kind) {
    case ShapeKind::Circle:
    case ShapeKind::Oval: painter.drawEllipse(area); break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare: {
        // The corner radius follows the shorter side: 60 gives 10.
        const double radius = std::min(area.width(), area.height()) / 6;
        painter.drawRoundedRect(area, radius, radius);
        break;
    }
    case ShapeKind::Rectangle:
    case ShapeKind::Square: painter.drawRect(area); break;
    }
}

LineWidget::LineWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    // A flat-capped line between equal points has no length to cover, so the point is drawn on its
    // own.
    if (from == to)
        painter.drawPoint(from);
    else
        painter.drawLine(from, to);
}

} // namespace detail

// ---- Control

Control::Control(Form &form, const ControlDesign &design)
    : form_(form), kind_(design.kind), name_(utf8(design.name)), index_(design.index), tag_(utf8(design.tag))
{
}

Control::~Control() = default;

QString Control::objectName() const
{
    // A negative index marks a control outside an array. Otherwise the index becomes part of the
    // name: "box" with index 3 is "box(3)".
    return index_ < 0 ? name_ : QStringLiteral("%1(%2)").arg(name_).arg(index_);
}

void Control::fireClick() const
{
    // Having no handler is normal. Reachability is not checked here, so a value set in code runs
    // the handler of a hidden control too.
    if (click_)
        click_();
}

bool Control::reachable() const { return visible(); }

void Control::click()
{
    // Acts like a user's click: on a control the user could not reach, nothing happens.
    if (reachable())
        fireClick();
}

// ---- VisualControl

VisualControl::VisualControl(Form &form, const ControlDesign &design, QWidget *widget, Color defaultFore,
                             Color defaultBack)
    : Control(form, design), widget_(widget), fore_(orDefault(design.foreColor, defaultFore)),
      back_(orDefault(design.backColor, defaultBack))
{
    // Colours are only stored at this stage. The derived constructors call applyColors()
    // themselves, because their own version of it cannot run while this base part is being built.
    widget_->setObjectName(objectName());
    widget_->setFont(toQFont(design.font, form.formFont()));
    if (design.toolTip)
        widget_->setToolTip(utf8(design.toolTip));
}

VisualControl::~VisualControl() = default;

// Reports the control's own flag, so it is already true before the window is shown and stays true
// inside a hidden frame. Handlers such as chu13Click() rely on this when they read a button's
// visibility as their state.
bool VisualControl::visible() const { return !widget_->isHidden(); }
void VisualControl::setVisible(bool visible) { widget_->setVisible(visible); }

bool VisualControl::reachable() const
{
    // Unlike visible(), this also requires the containers up to the client area to be visible,
    // without requiring the window itself to be on screen.
    return widget_->isEnabled() && widget_->isVisibleTo(form().client());
}

QString VisualControl::toolTipText() const { return widget_->toolTip(); }
void VisualControl::setToolTipText(const QString &text) { widget_->setToolTip(text); }

void VisualControl::setForeColor(Color color)
{
    fore_ = color;
    applyColors();
}

void VisualControl::setBackColor(Color color)
{
    back_ = color;
    applyColors();
}

QFont VisualControl::font() const { return widget_->font(); }
void VisualControl::setFont(const QFont &font) { widget_->setFont(font); }

void VisualControl::fireMouseDown(const MouseEvent &event) const
{
    if (mouseDown_)
        mouseDown_(event);
}

void VisualControl::fireMouseUp(const MouseEvent &event) const
{
    if (mouseUp_)
        mouseUp_(event);
}

// Used as it stands by labels, option buttons and check boxes, whose text takes the WindowText
// role; other kinds name their own roles.
void VisualControl::applyColors() { applyPalette(QPalette::WindowText, QPalette::Window, true); }

// Only the roles the widget itself draws with, so that a container's colours do not leak
// into the controls it holds. A default back colour lets the container show.
void VisualControl::applyPalette(QPalette::ColorRole foreRole, QPalette::ColorRole backRole, bool fill)
{
    // Works on a copy of the current palette, so roles not named here keep their entries.
    QPalette palette = widget_->palette();
    if (foreRole != QPalette::NoRole)
        palette.setColor(foreRole, toQColor(fore_));
    const bool drawn = back_.type != Color::Type::Default;
    if (drawn && backRole != QPalette::NoRole)
        palette.setColor(backRole, toQColor(back_));
    widget_->setPalette(palette);
    // For kinds that pass fill, this switch is what makes a Default back colour transparent: the
    // role itself may still hold an earlier colour.
    widget_->setAutoFillBackground(fill && drawn);
}

// ---- BoxControl

BoxControl::BoxControl(Form &form, const ControlDesign &design, QWidget *widget, Color defaultFore,
                       Color defaultBack)
    : VisualControl(form, design, widget, defaultFore, defaultBack), left_(design.left), top_(design.top),
      width_(design.width), height_(design.height)
{
    place();
}

// Each setter passes the other three stored values on, so a single change goes through the same
// path as a full move. The twips are stored unrounded, and repeated moves add up no rounding
// error.
void BoxControl::setLeft(int twips) { move(twips, top_, width_, height_); }
void BoxControl::setTop(int twips) { move(left_, twips, width_, height_); }
void BoxControl::setWidth(int twips) { move(left_, top_, twips, height_); }
void BoxControl::setHeight(int twips) { move(left_, top_, width_, twips); }

void BoxControl::move(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    place();
}

void BoxControl::place()
{
    // A negative width or height is stored as given, but the widget gets 0.
    widget()->setGeometry(twipsToPixels(left_), twipsToPixels(top_), std::max(0, twipsToPixels(width_)),
                          std::max(0, twipsToPixels(height_)));
    placed();
}

// ---- Label

namespace {
// The cast holds because the Label constructor creates exactly this widget type. The same pairing
// underlies the corresponding helpers further down, so a constructor and its helper must change
// together.
detail::LabelWidget *labelWidget(const Label &label) { return static_cast<detail::LabelWidget *>(label.widget()); }
} // namespace

Label::Label(Form &form, const ControlDesign &design)
    : BoxControl(form, design, new detail::LabelWidget(*this, form.client()), ButtonText, Transparent),
      alignment_(design.alignment)
{
    auto *label = labelWidget(*this);
    // Keeps QLabel from reading a caption that looks like markup as rich text; the painting code
    // draws the characters literally.
    label->setTextFormat(Qt::PlainText);
    label->setText(utf8(design.caption));
    label->setWordWrap(design.wordWrap);
    label->setAlignment(toQt(alignment_, Qt::AlignTop));
    if (design.border) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    applyColors();
    // The geometry was set in the BoxControl constructor, before Label::placed() could be reached
    // and before caption, font and border were in place, so the first fitting is done here.
    label->placeOverflow();
}

QString Label::caption() const { return labelWidget(*this)->text(); }

void Label::setCaption(const QString &caption)
{
    // A new text need not cause an event that LabelWidget::event() handles, so the refit is
    // requested explicitly; setAlignment() does the same.
    labelWidget(*this)->setText(caption);
    labelWidget(*this)->placeOverflow();
}

void Label::setAlignment(Align alignment)
{
    alignment_ = alignment;
    labelWidget(*this)->setAlignment(toQt(alignment, Qt::AlignTop));
    labelWidget(*this)->placeOverflow();
}

QWidget *Label::overflowWidget() const { return labelWidget(*this)->overflow(); }

void Label::placed() { labelWidget(*this)->placeOverflow(); }

bool Label::wordWrap() const { return labelWidget(*this)->wordWrap(); }
bool Label::border() const { return labelWidget(*this)->frameStyle() != QFrame::NoFrame; }

// ---- TextBox

namespace {
QLineEdit *lineEdit(const TextBox &box) { return static_cast<QLineEdit *>(box.widget()); }
} // namespace

TextBox::TextBox(Form &form, const ControlDesign &design)
    : BoxControl(form, design, new QLineEdit(form.client()), sys(SysColor::WindowText), sys(SysColor::Window)),
      pointer_(design.mousePointer), alignment_(design.alignment)
{
    auto *edit = lineEdit(*this);
    edit->setText(utf8(design.caption));
    // Setting text leaves the cursor at the end, which would scroll a long text to its tail;
    // position 0 shows its beginning.
    edit->setCursorPosition(0);
    edit->setReadOnly(design.locked);
    edit->setAlignment(toQt(alignment_, Qt::AlignVCenter));
    setMousePointer(pointer_);
    applyColors();
}

QString TextBox::text() const { return lineEdit(*this)->text(); }

void TextBox::setText(const QString &text)
{
    lineEdit(*this)->setText(text);
    lineEdit(*this)->setCursorPosition(0);
}

bool TextBox::locked() const { return lineEdit(*this)->isReadOnly(); }
// Blocks typing only; setText() still works. That is how ac3, locked in reactance mode, receives
// the result.
void TextBox::setLocked(bool locked) { lineEdit(*this)->setReadOnly(locked); }

void TextBox::setMousePointer(Pointer pointer)
{
    pointer_ = pointer;
    // A pointer other than NoDrop gives the usual text cursor.
    widget()->setCursor(pointer == Pointer::NoDrop ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TextBox::setAlignment(Align alignment)
{
    alignment_ = alignment;
    lineEdit(*this)->setAlignment(toQt(alignment, Qt::AlignVCenter));
}

// The line edit paints its own background from the Base role, so the automatic fill stays off.
void TextBox::applyColors() { applyPalette(QPalette::Text, QPalette::Base, false); }

// ---- CommandButton

namespace {
QPushButton *pushButton(const CommandButton &button) { return static_cast<QPushButton *>(button.widget()); }
} // namespace

CommandButton::CommandButton(Form &form, const ControlDesign &design)
    : BoxControl(form, design, new detail::ButtonWidget(form.client()), ButtonText, ButtonFace)
{
    auto *button = pushButton(*this);
    button->setText(utf8(design.caption));
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    // Serves real clicks on the widget. Control::click() calls fireClick() without going through
    // the widget, so either way the handler runs once.
    QObject::connect(button, &QAbstractButton::clicked, button, [this] { fireClick(); });
    applyColors();
}

QString CommandButton::caption() const { return pushButton(*this)->text(); }
void CommandButton::setCaption(const QString &caption) { pushButton(*this)->setText(caption); }
void CommandButton::applyColors() { applyPalette(QPalette::ButtonText, QPalette::Button, false); }

// ---- OptionButton

namespace {
QAbstractButton *radio(const OptionButton &option) { return static_cast<QAbstractButton *>(option.widget()); }
} // namespace

OptionButton::OptionButton(Form &form, const ControlDesign &design)
    : BoxControl(form, design, new detail::OptionWidget(*this, form.client()), ButtonText, Transparent)
{
    radio(*this)->setText(utf8(design.caption));
    // Sets the designed state on the widget directly: no handler runs and no other button is
    // cleared, so the design itself must select at most one button per container.
    radio(*this)->setChecked(design.value);
    applyColors();
}

QString OptionButton::caption() const { return radio(*this)->text(); }
void OptionButton::setCaption(const QString &caption) { radio(*this)->setText(caption); }
bool OptionButton::value() const { return radio(*this)->isChecked(); }

// A group is the set of option buttons with the same container, this one included, so two frames
// hold two independent selections. It is collected anew on each call and follows a change of
// container.
std::vector<OptionButton *> OptionButton::group() const
{
    std::vector<OptionButton *> members;
    for (Control *control : form().controls()) {
        auto *option = control->kind() == Kind::OptionButton ? static_cast<OptionButton *>(control) : nullptr;
        if (option && option->container() == container())
            members.push_back(option);
    }
    return members;
}

void OptionButton::setValue(bool value)
{
    // Clearing runs no handler and selects no replacement, so the group can end up with no
    // selection.
    if (!value) {
        radio(*this)->setChecked(false);
        return;
    }
    // Selecting the selected button again does nothing; switchMode() counts on this when it sets
    // c1 and k1.
    if (this->value())
        return;
    // The others are cleared before the handler runs, so a handler that reads the group finds one
    // button selected. Their own handlers are not called.
    for (OptionButton *other : group())
        if (other != this)
            radio(*other)->setChecked(false);
    radio(*this)->setChecked(true);
    fireClick();
}

void OptionButton::userClick() { setValue(true); }

void OptionButton::click()
{
    if (reachable())
        userClick();
}


// ---- CheckBox

namespace {
QAbstractButton *checkWidget(const CheckBox &box) { return static_cast<QAbstractButton *>(box.widget()); }
} // namespace

CheckBox::CheckBox(Form &form, const ControlDesign &design)
    : BoxControl(form, design, new detail::ChoiceWidget(false, form.client()), ButtonText, Transparent)
{
    auto *box = checkWidget(*this);
    box->setText(utf8(design.caption));
    box->setChecked(design.value);
    // The widget has toggled by the time clicked is emitted, so the handler reads the new value,
    // as ni1Click() does.
    QObject::connect(box, &QAbstractButton::clicked, box, [this] { fireClick(); });
    applyColors();
}

QString CheckBox::caption() const { return checkWidget(*this)->text(); }
void CheckBox::setCaption(const QString &caption) { checkWidget(*this)->setText(caption); }
bool CheckBox::value() const { return checkWidget(*this)->isChecked(); }

void CheckBox::setValue(bool value)
{
    if (value == this->value())
        return;
    // setChecked() does not emit clicked, so the handler is called explicitly, and only when the
    // value really changes.
    checkWidget(*this)->setChecked(value);
    fireClick();
}

void CheckBox::click()
{
    // Goes through the widget so that the mark toggles first; the connected signal then runs the
    // handler.
    if (reachable())
        checkWidget(*this)->click();
}


// ---- Frame, PictureBox

namespace {
detail::FrameWidget *frameWidget(const Frame &frame) { return static_cast<detail::FrameWidget *>(frame.widget()); }
} // namespace

Frame::Frame(Form &form, const ControlDesign &design)
    : BoxControl(form, design, new detail::FrameWidget(*this, form.client()), ButtonText, Transparent)
{
    frameWidget(*this)->caption = utf8(design.caption);
    applyColors();
}

QString Frame::caption() const { return frameWidget(*this)->caption; }

void Frame::setCaption(const QString &caption)
{
    frameWidget(*this)->caption = caption;
    // The caption is a plain field of the widget, so changing it triggers no repaint by itself.
    widget()->update();
}

void Frame::applyColors()
{
    auto *frame = frameWidget(*this);
    // The colours are handed over as fields rather than through the palette, which child widgets
    // would inherit.
    frame->fore = toQColor(foreColor());
    frame->back = drawnColor(backColor());
    frame->update();
}

PictureBox::PictureBox(Form &form, const ControlDesign &design)
    : BoxControl(form, design, new detail::PictureWidget(*this, form.client()), ButtonText, ButtonFace)
{
    applyColors();
}

// NoRole leaves the foreground entry untouched; only the background is set and filled.
void PictureBox::applyColors() { applyPalette(QPalette::NoRole, QPalette::Window, true); }

// ---- Shape

namespace {
detail::ShapeWidget *shapeWidget(const Shape &shape) { return static_cast<detail::ShapeWidget *>(shape.widget()); }
} // namespace

Shape::Shape(Form &form, const ControlDesign &design)
    : BoxControl(form, design, new detail::ShapeWidget(form.client()), sys(SysColor::WindowText),
                 sys(SysColor::Window)),
      shape_(design.shape), opaque_(design.opaque), fill_(design.fillColor), borderWidth_(design.lineWidth)
{
    applyColors();
}

void Shape::setShape(ShapeKind kind)
{
    shape_ = kind;
    applyColors();
}

void Shape::setOpaque(bool opaque)
{
    opaque_ = opaque;
    applyColors();
}

void Shape::setFillColor(Color color)
{
    fill_ = color;
    applyColors();
}

void Shape::setBorderWidth(int pixels)
{
    borderWidth_ = pixels;
    applyColors();
}

void Shape::applyColors()
{
    auto *shape = shapeWidget(*this);
    shape->kind = shape_;
    shape->border = toQColor(foreColor());
    // When neither a back colour nor a fill colour is valid, the widget paints with an empty brush
    // and only the outline appears.
    shape->back = opaque_ ? toQColor(backColor()) : QColor();
    shape->fill = drawnColor(fill_);
    shape->borderWidth = borderWidth_;
    shape->update();
}

// ---- Line

namespace {
detail::LineWidget *lineWidget(const Line &line) { return static_cast<detail::LineWidget *>(line.widget()); }
} // namespace

Line::Line(Form &form, const ControlDesign &design)
    : VisualControl(form, design, new detail::LineWidget(form.client()), sys(SysColor::WindowText), Transparent),
      x1_(design.left), y1_(design.top), x2_(design.width), y2_(design.height), width_(design.lineWidth)
{
    // For a line, the design's left and top are the start point, and its width and height are the
    // end point's coordinates, not a size.
    applyColors();
    place();
}

// Moves one coordinate of one end point; the other end stays where it is, so the line changes
// length or slope.
void Line::setX1(int twips) { setPoints(twips, y1_, x2_, y2_); }
void Line::setY1(int twips) { setPoints(x1_, twips, x2_, y2_); }
void Line::setX2(int twips) { setPoints(x1_, y1_, twips, y2_); }
void Line::setY2(int twips) { setPoints(x1_, y1_, x2_, twips); }

void Line::setPoints(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    place();
}

void Line::setBorderWidth(int pixels)
{
    width_ = pixels;
    // The pen width sets the margin around the line, so the widget's geometry has to be computed
    // again, not just repainted.
    place();
}

void Line::applyColors()
{
    lineWidget(*this)->color = toQColor(foreColor());
    widget()->update();
}

// The widget spans the line's bounding box with room for the pen.
void Line::place()
{
    const QPoint from(twipsToPixels(x1_), twipsToPixels(y1_));
    const QPoint to(twipsToPixels(x2_), twipsToPixels(y2_));
    const int margin = width_ / 2 + 1;
    // The end points may come in any order, hence normalized(). With width 3 the margin is 2: a
    // line from (10, 20) to (50, 20) gets a widget from (8, 18) to (52, 22), and its ends become
    // (2, 2) and (42, 2) inside it.
    const QRect box = QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin);
    auto *line = lineWidget(*this);
    line->from = from - box.topLeft();
    line->to = to - box.topLeft();
    line->width = width_;
    line->setGeometry(box);
    line->update();
}

// ---- MenuItem

MenuItem::MenuItem(Form &form, const ControlDesign &design, QAction *action) : Control(form, design), action_(action)
{
    // A menu item has no widget; the action passed in carries its name, text and visibility.
    action_->setObjectName(objectName());
    action_->setText(utf8(design.caption));
    action_->setVisible(design.visible);
    if (design.toolTip)
        action_->setToolTip(utf8(design.toolTip));
    QObject::connect(action_, &QAction::triggered, action_, [this] { fireClick(); });
}

QString MenuItem::caption() const { return action_->text(); }
void MenuItem::setCaption(const QString &caption) { action_->setText(caption); }
bool MenuItem::visible() const { return action_->isVisible(); }
void MenuItem::setVisible(bool visible) { action_->setVisible(visible); }
// Looks at the action's own flags only, not at the menu that contains it.
bool MenuItem::reachable() const { return action_->isVisible() && action_->isEnabled(); }

} // namespace forms
