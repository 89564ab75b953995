// The boards that a game opens with.
#pragma once

#include "game/rules/board.hpp"
#include "platform/random.hpp"

namespace zindle {

/// One box of a random colour in a random column of each row.
Board randomBoard(Extent extent, Random& random);

struct Lesson {
    Board board;
    Cell balloonBox; ///< a swipe to the left joins it to three of its colour
};

/// The board of a new player's first game; there is one for seven columns and one for eight.
Lesson firstStartBoard(Extent extent);

} // namespace zindle
