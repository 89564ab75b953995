// What must hold of a running game, whatever the player does. Each check says what is wrong, if anything.
#pragma once

#include "programs/launch/running_game.hpp"

namespace zindle {

/// After every frame and every input.
std::optional<std::string> findGameFault(const Application& app);

/// After every wait: the screen can be drawn.
std::optional<std::string> findDrawingFault(const Stage& stage);

/// Long enough without input for any chain of bonus boxes, and the refill after it, to end.
constexpr Millis restTime = 12s;

/// After `restTime`: the board is not empty, and every box stands whole and upright in its cell.
std::optional<std::string> findRestFault(const Application& app);

} // namespace zindle
