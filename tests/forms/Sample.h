/*
 * Holds the design of a test window as compile-time data: one record for the window and one table
 * of its controls. A form is built from the pair, and the tests then reach each control by its
 * name, or by name and index for an array such as Label1. A control inside a frame gives the
 * frame's name as its container. The start values are part of the tests' expectations, so a
 * changed position, caption or selection can break them.
 */
#pragma once
// A small window: two frames with option groups, overlapping buttons, an array of
// labels, lines, shapes and a hidden frame.
#include "forms/Forms.h"

#include <array>

namespace sample {

using namespace forms;

// Sizes are in twips, like those of the controls, while the font size is in points. Being inline,
// the record is one object shared by every source file that includes it. The designated fields
// must stay in the order in which FormDesign declares them.
inline constexpr FormDesign window{
    .name = "Sample",
    .caption = "样例",
    .clientWidth = 6000,
    .clientHeight = 4500,
    .backColor = sys(SysColor::Background),
    .font = {.face = "宋体", .points = 12, .bold = true},
};

// The count must follow the list: one entry too many does not compile, one too few leaves a
// default entry at the end. Positions count from the container, which is why a1 and b1 both have
// left 150 in different frames. Frames stand before the controls that name them. In FrameA a1
// starts selected and in FrameB b2, while the group in Hidden starts with none. Tab order is
// independent of the order here: the box "in" has tabIndex 0 but follows both buttons.
inline constexpr std::array<ControlDesign, 21> controls{{
    {.kind = Kind::Frame, .name = "FrameA", .left = 150, .top = 150, .width = 1500, .height = 1500,
     .foreColor = rgb(0xFF0000)},
    {.kind = Kind::OptionButton, .name = "a1", .container = "FrameA", .left = 150, .top = 300, .width = 900,
     .height = 300, .caption = "a1", .backColor = rgb(0x000080), .value = true, .tabIndex = 3},
    {.kind = Kind::OptionButton, .name = "a2", .container = "FrameA", .left = 150, .top = 750, .width = 900,
     .height = 300, .caption = "a2", .tabIndex = 4},
    {.kind = Kind::OptionButton, .name = "a3", .container = "FrameA", .left = 150, .top = 1200, .width = 900,
     .height = 300, .caption = "a3", .tabIndex = 5},
    {.kind = Kind::Frame, .name = "FrameB", .left = 1800, .top = 150, .width = 1500, .height = 1500,
     .caption = "乙", .backColor = rgb(0xFFC080)},
    {.kind = Kind::OptionButton, .name = "b1", .container = "FrameB", .left = 150, .top = 300, .width = 900,
     .height = 300, .caption = "b1", .tabIndex = 6},
    {.kind = Kind::OptionButton, .name = "b2", .container = "FrameB", .left = 150, .top = 750, .width = 900,
     .height = 300, .caption = "b2", .value = true, .tabIndex = 7},
    {.kind = Kind::CommandButton, .name = "calc", .left = 3600, .top = 150, .width = 1500, .height = 450,
     .caption = "计算", .tabIndex = 1},
    // lies over calc, hidden at start
    {.kind = Kind::CommandButton, .name = "restore", .left = 3650, .top = 150, .width = 1500, .height = 450,
     .caption = "还原", .visible = false, .tabIndex = 2},
    {.kind = Kind::TextBox, .name = "in", .left = 3600, .top = 750, .width = 1500, .height = 360,
     .caption = "12.5", .font = {.face = "宋体", .points = 9.75, .bold = true}, .tabIndex = 0},
    {.kind = Kind::TextBox, .name = "out", .left = 3600, .top = 1200, .width = 1500, .height = 360,
     .backColor = rgb(0xC0C0C0), .locked = true, .mousePointer = Pointer::NoDrop, .alignment = Align::Center,
     .tabIndex = 8},
    {.kind = Kind::Label, .name = "Label1", .index = 0, .left = 150, .top = 1800, .width = 600, .height = 600,
     .caption = "零", .foreColor = rgb(0xFFFF00), .backColor = rgb(0x0000FF), .border = true,
     .alignment = Align::Center, .wordWrap = true, .tag = "±1%"},
    {.kind = Kind::Label, .name = "Label1", .index = 1, .left = 900, .top = 1800, .width = 600, .height = 600,
     .caption = "一", .toolTip = "第二"},
    {.kind = Kind::Line, .name = "Line1", .left = 150, .top = 2550, .width = 3000, .height = 2550,
     .lineWidth = 2},
    {.kind = Kind::Shape, .name = "Shape1", .left = 1650, .top = 1800, .width = 615, .height = 600,
     .foreColor = rgb(0xD8A87C), .backColor = rgb(0xD29C6A), .shape = ShapeKind::Circle, .opaque = true},
    {.kind = Kind::CheckBox, .name = "chk", .left = 3600, .top = 1650, .width = 1500, .height = 300,
     .caption = "选", .foreColor = rgb(0x00FF00), .tabIndex = 9},
    {.kind = Kind::Frame, .name = "Hidden", .left = 150, .top = 2700, .width = 3000, .height = 1500,
     .visible = false},
    {.kind = Kind::CommandButton, .name = "inner", .container = "Hidden", .left = 150, .top = 300, .width = 900,
     .height = 450, .caption = "内", .tabIndex = 10},
    {.kind = Kind::OptionButton, .name = "h1", .container = "Hidden", .left = 1200, .top = 300, .width = 900,
     .height = 300, .caption = "h1"},
    // a label after the box it overlaps still lies behind it
    {.kind = Kind::Label, .name = "over", .left = 4500, .top = 1200, .width = 900, .height = 360, .caption = "x",
     .backColor = rgb(0x00FF00)},
    {.kind = Kind::MenuItem, .name = "About", .caption = "关于"},
}};

} // namespace sample
