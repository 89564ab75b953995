// From a swipe to a slide: which run of boxes moves, and how far.
#pragma once

#include "game/rules/board.hpp"

namespace zindle {

struct Swipe {
    Direction direction = Direction::right;
    Cell start; ///< holds a box
};

/// Boxes in a line, from the one that was pushed onwards.
using Run = std::vector<Cell>;

struct Slide {
    Run run; ///< where the boxes stand before it
    Shift delta;

    [[nodiscard]] bool isBlocked() const { return delta == Shift{}; }
};

/// The direction of a finger's way, and the first box that it meets. Nothing for a tap, an exact diagonal
/// or a way without a box. Either cell may lie beyond the board.
std::optional<Swipe> correcrBeganPos(const Board& board, Cell began, Cell ended);

/// The neighbouring cell, when it holds a box.
std::optional<Cell> findNextBoxByDir(const Board& board, Direction direction, Cell cell);
Run makeArrayNextBoxByDir(const Board& board, Direction direction, Cell start);
/// Where the run's leading box comes to rest: against a box or the border.
Cell findEndedPosForArrayBoxByDir(const Board& board, Direction direction, const Run& run);
Shift calcDeltaForEndedForArray(const Run& run, Cell end);

Slide planSlide(const Board& board, Swipe swipe);

} // namespace zindle
