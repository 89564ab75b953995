// What a bonus box hits when it goes off, and what that scores.
#pragma once

#include "game/rules/board.hpp"

namespace zindle {

/// The cells that the bonus box in `cell` aims at, in the order in which it hits them. Boxes that are
/// already leaving are among them, and a strike counts its own box.
std::vector<Cell> bonusTargets(const Board& board, Cell cell);

constexpr int pointsPerTarget(Bonus bonus) {
    return bonus == Bonus::bomba ? 2 : 3;
}

} // namespace zindle
