#pragma once
// The window Voltaric as designed: its own properties and one row per control.
#include "forms/Design.h"

#include <span>

namespace voltaric {

// The window itself: caption, client size when restored, background, font.
const forms::FormDesign &voltaricWindow();

// All controls, frames before the controls they hold; a control lies in front
// of the rows before it within the same container.
std::span<const forms::ControlDesign> voltaricControls();

} // namespace voltaric
