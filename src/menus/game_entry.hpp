// The two ways from a start screen into the game scene.
#pragma once

#include "core/core.hpp"

namespace zindle {

/// Clears the score and the step of the current mode and starts a game.
void gotoNewGame(Scenes& scenes, Core& core);
/// Continues the game that is under way.
void gotoOldGame(Scenes& scenes, const Core& core);

} // namespace zindle
