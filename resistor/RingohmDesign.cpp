/*
 * Holds the window's layout as a static table of rows and hands it out as a span, from which the
 * window's constructor has its controls built. A row names its parent in .container, and the
 * window's handlers find a control again by .name and .index, so renaming or renumbering a row
 * means changing the handlers too. Positions are twips relative to the container. The rows also
 * set the starting state: five bands, the first selector chosen and the palette showing codes 1 to
 * 9. For a line, .width and .height hold the end point, not an extent: Line3 index 0 runs from x
 * 5760 to x 5880.
 */
#include "resistor/RingohmDesign.h"

namespace ringohm {

namespace {

using forms::Align;
using forms::Kind;
using forms::ShapeKind;
using forms::SysColor;
using forms::rgb;
using forms::sys;

// Font family of the result row, where the labels and text boxes use it in bold at sizes from 12
// to 18. The form's own design names the same family separately, so a change here reaches the
// result row but not the rows that have no .font.
constexpr const char *Song = "宋体";
// Shared by Picture1, the frames, the option buttons and the text labels of the result row. The
// form takes its own background from WindowBackColor as well, so these parts merge into one
// surface, and a new value in the header recolours them together. Stripes and palette entries have
// literal colours instead, because their background is input to the calculation and not
// decoration.
constexpr auto Back = rgb(WindowBackColor);
// A system colour, not a fixed RGB value, used for the digits, multiplier and tolerance boxes. The
// box with the scaled value has a fixed colour of its own and so stands out from them. Rows of
// Label1 and Label4 need rgb() rather than sys(), since CalculateValue reads the .rgb of their
// back colours and matches on it.
constexpr auto BtnFace = sys(SysColor::BtnFace);

// Within each container, later rows lie in front of earlier ones.
const forms::ControlDesign Controls[] = {
    {.kind = Kind::PictureBox, .name = "Picture1", .left = 120, .top = 120, .width = 7140, .height = 3975,
     .backColor = Back},

    // The big resistor and the band-position selectors.
    {.kind = Kind::Frame, .name = "Frame1", .container = "Picture1", .left = 360, .top = 120, .width = 3855,
     .height = 1335, .caption = "当前电阻状态", .backColor = Back},
    {.kind = Kind::Label, .name = "Label3", .index = 0, .container = "Frame1", .left = 120, .top = 525,
     .width = 495, .height = 135, .caption = "", .backColor = rgb(0xC0C0C0), .toolTip = "电阻引线"},
    {.kind = Kind::Label, .name = "Label3", .index = 1, .container = "Frame1", .left = 3220, .top = 525,
     .width = 495, .height = 135, .caption = "", .backColor = rgb(0xC0C0C0), .toolTip = "电阻引线"},
    {.kind = Kind::Shape, .name = "Shape1", .container = "Frame1", .left = 600, .top = 300, .width = 615,
     .height = 600, .foreColor = rgb(0xD29C6A), .backColor = rgb(0xD29C6A), .shape = ShapeKind::Circle,
     .opaque = true},
    {.kind = Kind::Shape, .name = "Shape2", .container = "Frame1", .left = 2640, .top = 300, .width = 615,
     .height = 600, .foreColor = rgb(0xD8A87C), .backColor = rgb(0xD29C6A), .shape = ShapeKind::Circle,
     .opaque = true},
    {.kind = Kind::Label, .name = "Label2", .container = "Frame1", .left = 840, .top = 360, .width = 2175,
     .height = 495, .caption = "", .backColor = rgb(0xD29C6A), .toolTip = "电阻体"},
    {.kind = Kind::Label, .name = "Label1", .index = 0, .container = "Frame1", .left = 1230, .top = 360,
     .width = 135, .height = 495, .caption = "1", .foreColor = rgb(0xFFFFFF), .backColor = rgb(0xFFFF00),
     .toolTip = "第一色环"},
    {.kind = Kind::Label, .name = "Label1", .index = 1, .container = "Frame1", .left = 1470, .top = 360,
     .width = 135, .height = 495, .caption = "2", .foreColor = rgb(0xFFFFFF), .backColor = rgb(0x00FF00),
     .toolTip = "第二色环"},
    {.kind = Kind::Label, .name = "Label1", .index = 2, .container = "Frame1", .left = 1710, .top = 360,
     .width = 135, .height = 495, .caption = "3", .foreColor = rgb(0xFFFFFF), .backColor = rgb(0xFF0000),
     .toolTip = "第三色环"},
    {.kind = Kind::Label, .name = "Label1", .index = 3, .container = "Frame1", .left = 1950, .top = 360,
     .width = 135, .height = 495, .caption = "4", .foreColor = rgb(0xFFFFFF), .backColor = rgb(0xE0E0E0),
     .toolTip = "第四色环"},
    {.kind = Kind::Label, .name = "Label1", .index = 4, .container = "Frame1", .left = 2310, .top = 360,
     .width = 135, .height = 495, .caption = "5", .foreColor = rgb(0xFFFFFF), .backColor = rgb(0xCDBC6D),
     .toolTip = "第五色环"},
    {.kind = Kind::OptionButton, .name = "Option1", .index = 0, .container = "Frame1", .left = 1200, .top = 960,
     .width = 255, .height = 180, .caption = "1", .backColor = Back, .value = true},
    {.kind = Kind::OptionButton, .name = "Option1", .index = 1, .container = "Frame1", .left = 1440, .top = 960,
     .width = 255, .height = 180, .caption = "2", .backColor = Back},
    {.kind = Kind::OptionButton, .name = "Option1", .index = 2, .container = "Frame1", .left = 1680, .top = 960,
     .width = 255, .height = 180, .caption = "3", .backColor = Back},
    {.kind = Kind::OptionButton, .name = "Option1", .index = 3, .container = "Frame1", .left = 1920, .top = 960,
     .width = 255, .height = 180, .caption = "4", .backColor = Back},
    {.kind = Kind::OptionButton, .name = "Option1", .index = 4, .container = "Frame1", .left = 2280, .top = 960,
     .width = 255, .height = 180, .caption = "5", .backColor = Back},

    // The band count.
    {.kind = Kind::Frame, .name = "Frame2", .container = "Picture1", .left = 4440, .top = 240, .width = 900,
     .height = 1095, .caption = "色环数", .backColor = Back},
    {.kind = Kind::OptionButton, .name = "Option2", .index = 0, .container = "Frame2", .left = 120, .top = 360,
     .width = 735, .height = 255, .caption = "四环", .backColor = Back},
    {.kind = Kind::OptionButton, .name = "Option2", .index = 1, .container = "Frame2", .left = 120, .top = 720,
     .width = 735, .height = 180, .caption = "五环", .backColor = Back, .value = true},

    // The small resistor in the corner: body, its stripes in front, leads, legs, pads and their holes.
    {.kind = Kind::Label, .name = "Label9", .container = "Picture1", .left = 5880, .top = 640, .width = 615,
     .height = 135, .caption = "", .backColor = rgb(0xFFC080), .toolTip = "别碰我！"},
    {.kind = Kind::Label, .name = "Label8", .index = 1, .container = "Picture1", .left = 5960, .top = 645,
     .width = 30, .height = 135, .caption = "", .backColor = rgb(0xFF0000)},
    {.kind = Kind::Label, .name = "Label8", .index = 2, .container = "Picture1", .left = 6060, .top = 640,
     .width = 30, .height = 135, .caption = "", .backColor = rgb(0x00FF00)},
    {.kind = Kind::Label, .name = "Label8", .index = 3, .container = "Picture1", .left = 6160, .top = 640,
     .width = 30, .height = 135, .caption = "", .backColor = rgb(0x000000)},
    {.kind = Kind::Label, .name = "Label8", .index = 4, .container = "Picture1", .left = 6270, .top = 640,
     .width = 30, .height = 135, .caption = "", .backColor = rgb(0x0000FF)},
    {.kind = Kind::Label, .name = "Label8", .index = 5, .container = "Picture1", .left = 6380, .top = 640,
     .width = 30, .height = 135, .caption = "", .backColor = rgb(0xC0C000)},
    {.kind = Kind::Line, .name = "Line3", .index = 0, .container = "Picture1", .left = 5760, .top = 720,
     .width = 5880, .height = 720, .foreColor = rgb(0xC0C0C0), .lineWidth = 2},
    {.kind = Kind::Line, .name = "Line3", .index = 1, .container = "Picture1", .left = 6480, .top = 720,
     .width = 6600, .height = 720, .foreColor = rgb(0xC0C0C0), .lineWidth = 2},
    {.kind = Kind::Line, .name = "Line3", .index = 2, .container = "Picture1", .left = 5760, .top = 720,
     .width = 5760, .height = 960, .foreColor = rgb(0xC0C0C0), .lineWidth = 2},
    {.kind = Kind::Line, .name = "Line3", .index = 3, .container = "Picture1", .left = 6600, .top = 720,
     .width = 6600, .height = 960, .foreColor = rgb(0xC0C0C0), .lineWidth = 2},
    {.kind = Kind::Shape, .name = "Shape4", .index = 2, .container = "Picture1", .left = 5640, .top = 860,
     .width = 255, .height = 220, .foreColor = rgb(0xC04000), .shape = ShapeKind::Circle,
     .fillColor = rgb(0xC04000)},
    {.kind = Kind::Shape, .name = "Shape4", .index = 3, .container = "Picture1", .left = 6480, .top = 860,
     .width = 255, .height = 220, .foreColor = rgb(0xC04000), .shape = ShapeKind::Circle,
     .fillColor = rgb(0xC04000)},
    {.kind = Kind::Shape, .name = "Shape4", .index = 0, .container = "Picture1", .left = 5700, .top = 900,
     .width = 135, .height = 135, .foreColor = rgb(0xC04000), .shape = ShapeKind::Circle,
     .fillColor = rgb(0xFFFFFF)},
    {.kind = Kind::Shape, .name = "Shape4", .index = 1, .container = "Picture1", .left = 6540, .top = 900,
     .width = 135, .height = 135, .foreColor = rgb(0xC04000), .shape = ShapeKind::Oval,
     .fillColor = rgb(0xFFFFFF)},

    // Connector lines from the stripes to the result row.
    {.kind = Kind::Line, .name = "Line1", .index = 0, .container = "Picture1", .left = 1680, .top = 1440,
     .width = 1680, .height = 2160},
    {.kind = Kind::Line, .name = "Line1", .index = 1, .container = "Picture1", .left = 1920, .top = 1440,
     .width = 1920, .height = 2160},
    {.kind = Kind::Line, .name = "Line1", .index = 2, .container = "Picture1", .left = 2160, .top = 1440,
     .width = 2160, .height = 1920},
    {.kind = Kind::Line, .name = "Line1", .index = 3, .container = "Picture1", .left = 2400, .top = 1440,
     .width = 2400, .height = 1920},
    {.kind = Kind::Line, .name = "Line1", .index = 4, .container = "Picture1", .left = 2400, .top = 1920,
     .width = 3120, .height = 1920},
    {.kind = Kind::Line, .name = "Line1", .index = 5, .container = "Picture1", .left = 3120, .top = 1920,
     .width = 3120, .height = 2160},
    {.kind = Kind::Line, .name = "Line1", .index = 6, .container = "Picture1", .left = 2760, .top = 1440,
     .width = 2760, .height = 1680},
    {.kind = Kind::Line, .name = "Line1", .index = 7, .container = "Picture1", .left = 2760, .top = 1680,
     .width = 5880, .height = 1680},
    {.kind = Kind::Line, .name = "Line1", .index = 8, .container = "Picture1", .left = 5880, .top = 1680,
     .width = 5880, .height = 2160},
    {.kind = Kind::Line, .name = "Line1", .index = 9, .container = "Picture1", .left = 2160, .top = 1920,
     .width = 2400, .height = 1920, .visible = false},
    {.kind = Kind::Line, .name = "Line1", .index = 10, .container = "Picture1", .left = 2160, .top = 1920,
     .width = 2160, .height = 2160},

    // The result row.
    {.kind = Kind::Label, .name = "Label7", .container = "Picture1", .left = 60, .top = 2205, .width = 1455,
     .height = 375, .caption = "电阻阻值:", .foreColor = rgb(0x000080), .backColor = Back,
     .font = {Song, 15, true}},
    {.kind = Kind::TextBox, .name = "Text1", .index = 0, .container = "Picture1", .left = 1590, .top = 2160,
     .width = 690, .height = 465, .caption = "", .foreColor = rgb(0x8080FF), .backColor = BtnFace,
     .font = {Song, 18, true}, .locked = true, .alignment = Align::Left},
    {.kind = Kind::Label, .name = "Label5", .container = "Picture1", .left = 2280, .top = 2280, .width = 255,
     .height = 255, .caption = "×", .foreColor = rgb(0x000000), .backColor = Back, .font = {Song, 12, true}},
    {.kind = Kind::TextBox, .name = "Text1", .index = 1, .container = "Picture1", .left = 2565, .top = 2160,
     .width = 1170, .height = 480, .caption = "", .foreColor = rgb(0x8080FF), .backColor = BtnFace,
     .font = {Song, 18, true}, .locked = true, .alignment = Align::Center},
    {.kind = Kind::Line, .name = "Line2", .index = 0, .container = "Picture1", .left = 3840, .top = 2325,
     .width = 4080, .height = 2325, .foreColor = rgb(0x000000)},
    {.kind = Kind::Line, .name = "Line2", .index = 1, .container = "Picture1", .left = 3840, .top = 2420,
     .width = 4080, .height = 2420, .foreColor = rgb(0x000000)},
    {.kind = Kind::TextBox, .name = "Text2", .index = 0, .container = "Picture1", .left = 4200, .top = 2160,
     .width = 880, .height = 480, .caption = "", .foreColor = rgb(0x000080), .backColor = rgb(0xC0C0FF),
     .font = {Song, 18, true}, .locked = true, .alignment = Align::Center},
    {.kind = Kind::Label, .name = "Label6", .container = "Picture1", .left = 5100, .top = 2265, .width = 555,
     .height = 375, .caption = "Ω", .foreColor = rgb(0x000080), .backColor = Back,
     .font = {Song, 15.75, true}},
    {.kind = Kind::TextBox, .name = "Text2", .index = 1, .container = "Picture1", .left = 5640, .top = 2200,
     .width = 1230, .height = 400, .caption = "", .foreColor = rgb(0x8080FF), .backColor = BtnFace,
     .font = {Song, 14.25, true}, .locked = true, .alignment = Align::Left},

    // The palette, indexed by colour code; captions wrap so the suffix stands below the name.
    {.kind = Kind::Frame, .name = "Frame3", .container = "Picture1", .left = 360, .top = 2760, .width = 6375,
     .height = 975, .caption = "色环颜色", .backColor = Back},
    {.kind = Kind::Label, .name = "Label4", .index = 0, .container = "Frame3", .left = 5640, .top = 240,
     .width = 495, .height = 615, .caption = "黑色    0", .foreColor = rgb(0xFFFFFF), .backColor = rgb(0x000000),
     .visible = false, .border = true, .alignment = Align::Center, .wordWrap = true, .tag = ""},
    {.kind = Kind::Label, .name = "Label4", .index = 1, .container = "Frame3", .left = 240, .top = 240,
     .width = 495, .height = 615, .caption = "棕色    1", .backColor = rgb(0x804000), .border = true,
     .alignment = Align::Center, .wordWrap = true, .tag = "±1%"},
    {.kind = Kind::Label, .name = "Label4", .index = 2, .container = "Frame3", .left = 840, .top = 240,
     .width = 495, .height = 615, .caption = "红色    2", .backColor = rgb(0xFF0000), .border = true,
     .alignment = Align::Center, .wordWrap = true, .tag = "±2%"},
    {.kind = Kind::Label, .name = "Label4", .index = 3, .container = "Frame3", .left = 1440, .top = 240,
     .width = 495, .height = 615, .caption = "橙色    3", .backColor = rgb(0xFF8000), .border = true,
     .alignment = Align::Center, .wordWrap = true, .tag = ""},
    {.kind = Kind::Label, .name = "Label4", .index = 4, .container = "Frame3", .left = 2040, .top = 240,
     .width = 495, .height = 615, .caption = "黄色    4", .backColor = rgb(0xFFFF00), .border = true,
     .alignment = Align::Center, .wordWrap = true, .tag = ""},
    {.kind = Kind::Label, .name = "Label4", .index = 5, .container = "Frame3", .left = 2640, .top = 240,
     .width = 495, .height = 615, .caption = "绿色    5", .backColor = rgb(0x00FF00), .border = true,
     .alignment = Align::Center, .wordWrap = true, .tag = "±0.5%"},
    {.kind = Kind::Label, .name = "Label4", .index = 6, .container = "Frame3", .left = 3240, .top = 240,
     .width = 495, .height = 615, .caption = "蓝色    6", .foreColor = rgb(0xFFFFFF), .backColor = rgb(0x0000FF),
     .border = true, .alignment = Align::Center, .wordWrap = true, .tag = "±0.25%"},
    {.kind = Kind::Label, .name = "Label4", .index = 7, .container = "Frame3", .left = 3840, .top = 240,
     .width = 495, .height = 615, .caption = "紫色    7", .backColor = rgb(0xFF80FF), .border = true,
     .alignment = Align::Center, .wordWrap = true, .tag = "±0.1%"},
    {.kind = Kind::Label, .name = "Label4", .index = 8, .container = "Frame3", .left = 4440, .top = 240,
     .width = 495, .height = 615, .caption = "灰色    8", .backColor = rgb(0x808080), .border = true,
     .alignment = Align::Center, .wordWrap = true, .tag = "±0.05%"},
    {.kind = Kind::Label, .name = "Label4", .index = 9, .container = "Frame3", .left = 5040, .top = 240,
     .width = 495, .height = 615, .caption = "白色    9", .backColor = rgb(0xFFFFFF), .border = true,
     .alignment = Align::Center, .wordWrap = true, .tag = ""},
    {.kind = Kind::Label, .name = "Label4", .index = 10, .container = "Frame3", .left = 5640, .top = 240,
     .width = 495, .height = 615, .caption = "银色", .backColor = rgb(0xE0E0E0), .visible = false,
     .border = true, .alignment = Align::Center, .wordWrap = true, .tag = "±10%"},
    {.kind = Kind::Label, .name = "Label4", .index = 11, .container = "Frame3", .left = 5040, .top = 240,
     .width = 495, .height = 615, .caption = "金色", .backColor = rgb(0xCDBC6D), .visible = false,
     .border = true, .alignment = Align::Center, .wordWrap = true, .tag = "±5%"},

    {.kind = Kind::MenuItem, .name = "About", .caption = "关于"},
};

} // namespace

// The span refers to static storage, so it stays valid while the program runs and the caller owns
// nothing. Its length comes from the array, so an added row needs no count. Label4 rows are
// indexed by colour code, and their back colours and tags are read back at each calculation. A
// stripe's starting colour has to equal one of them exactly to be matched: the Label1 rows hold
// FFFF00, 00FF00, FF0000, E0E0E0 and CDBC6D, which are codes 4, 5, 2, 10 and 11. The window thus
// opens with a silver multiplier, power -2, and the gold tolerance "±5%".
std::span<const forms::ControlDesign> RingohmControls()
{
    // Row order decides what is covered. Palette entries 1 to 9 stand 600 twips apart, so code 5
    // has left 240 + 4 * 600 = 2640, but gold shares left 5040 with white, and silver shares 5640
    // with black. If both of a pair were visible in the same place, the later row would hide the
    // earlier one, so a layout has to hide one of them or move black aside. The small resistor's
    // pads likewise come before their holes: a pad spans x 5640 to 5895 and its hole 5700 to 5835,
    // so with the rows swapped the pad would cover the hole.
    return Controls;
}

} // namespace ringohm
