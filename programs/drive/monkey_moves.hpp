// How the monkey chooses a move.
#pragma once

#include "game/rules/slide.hpp"
#include "platform/random.hpp"

namespace zindle {

/// The best of `tries` swipes that are not blocked, drawn by chance: many tries clear large groups and set
/// off bonus boxes, a single one fills the board. Nothing when no box can move.
std::optional<Swipe> chooseSwipe(const Board& board, int tries, Random& random);

} // namespace zindle
