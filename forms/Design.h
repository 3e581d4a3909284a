#pragma once
// Design tables of a form: one row per control, with the values as designed.
// Positions and sizes are twips (1/1440 inch) within the control's container.
#include <cstdint>

namespace forms {

enum class Kind {
    Label, TextBox, CommandButton, OptionButton, CheckBox, Frame, PictureBox, Line, Shape, MenuItem
};

enum class SysColor { Background, Window, WindowText, BtnFace, BtnText };

// A colour as designed: unset (the kind's default), #RRGGBB, or a system colour.
struct Color {
    enum class Type : std::uint8_t { Default, Rgb, System } type = Type::Default;
    std::uint32_t rgb = 0;
    SysColor sys = SysColor::Window;
    friend constexpr bool operator==(const Color &, const Color &) = default;
};
constexpr Color rgb(std::uint32_t value) { return Color{Color::Type::Rgb, value, SysColor::Window}; }
constexpr Color sys(SysColor value) { return Color{Color::Type::System, 0, value}; }

// face null: the form's face. points 0: the form's size. Both unset: the form's
// font as a whole, its boldness included.
struct Font {
    const char *face = nullptr;
    double points = 0;
    bool bold = false;
};

enum class Align : std::uint8_t { Left, Right, Center };
enum class Pointer : std::uint8_t { Default, NoDrop };
enum class ShapeKind : std::uint8_t { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

struct ControlDesign {
    Kind kind;
    const char *name;
    int index = -1;                 // element of a control array, -1 when single
    const char *container = "";     // name of the frame or picture box, "" for the form
    int left = 0, top = 0, width = 0, height = 0;   // lines: x1, y1, x2, y2
    const char *caption = nullptr;  // caption of labels, buttons, frames, menu items; text of text boxes
    Color foreColor{};              // text colour; lines: line colour; shapes: border colour
    Color backColor{};              // shapes: back colour when opaque
    Font font{};
    bool visible = true;
    const char *toolTip = nullptr;
    bool locked = false;            // text box: read-only but selectable
    Pointer mousePointer = Pointer::Default;
    bool border = false;            // label border
    Align alignment = Align::Left;
    bool wordWrap = false;
    const char *tag = nullptr;
    bool value = false;             // option button selected / check box checked
    int tabIndex = -1;              // place in the tab order, -1 when none given
    int lineWidth = 1;              // lines and shape borders, in pixels
    ShapeKind shape = ShapeKind::Rectangle;
    bool opaque = false;            // shape: filled with backColor
    Color fillColor{};              // shape: solid fill when set
};

enum class BorderStyle : std::uint8_t { Sizable, FixedSingle };
enum class WindowState : std::uint8_t { Normal, Maximized };
enum class StartPosition : std::uint8_t { Default, CenterScreen };

// The window itself. Client size in twips; menu items are rows of the control table.
struct FormDesign {
    const char *name;
    const char *caption = "";
    int clientWidth = 0, clientHeight = 0;
    Color backColor{};              // default: COLOR_BTNFACE
    Font font{};                    // every control that names no font of its own uses it
    BorderStyle border = BorderStyle::Sizable;
    bool maxButton = true;
    bool minButton = true;
    WindowState startState = WindowState::Normal;
    StartPosition startPosition = StartPosition::Default;
};

} // namespace forms
