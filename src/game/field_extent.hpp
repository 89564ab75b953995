// The size of the game scene's board on a screen, which the saved steps are judged by before any scene
// exists.
#pragma once

#include "game/rules/board.hpp"
#include "platform/json_fwd.hpp"
#include "toolkit/ui.hpp"

namespace zindle {

/// Between the field's last row and the bottom bar.
constexpr double gapAboveBottomBar = 15;

/// The columns and rows that the field of the game scene takes on the screen of `ui`. It reads the scene's
/// layouts as the scene places them, without making the scene.
Extent fieldExtent(const Ui& ui);

/// A screen of this device on which the record's board is the field's: `hint` where it is such a screen,
/// else one as wide as the hint or as this screen. Nothing where there is none.
std::optional<Size> screenOfRecord(const Ui& ui, const Json& record, std::optional<Size> hint);

} // namespace zindle
