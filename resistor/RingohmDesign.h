#pragma once
// The window as designed: one row per control, back to front within each container.
#include "forms/Design.h"

#include <span>

namespace ringohm {

inline constexpr const char *WindowCaption = "Ringohm";
inline constexpr int ClientWidth = 7395, ClientHeight = 4245;   // twips
inline constexpr std::uint32_t WindowBackColor = 0x8080FF;

std::span<const forms::ControlDesign> RingohmControls();

} // namespace ringohm
