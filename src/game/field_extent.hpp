// The size of the game scene's board on a screen, which the saved steps are judged by before any scene
// exists.
#pragma once

#include "game/rules/board.hpp"
#include "toolkit/ui.hpp"

namespace zindle {

/// Between the field's last row and the bottom bar.
constexpr double gapAboveBottomBar = 15;

/// The columns and rows that the field of the game scene takes on the screen of `ui`. It reads the scene's
/// layouts as the scene places them, without making the scene.
Extent fieldExtent(const Ui& ui);

} // namespace zindle
