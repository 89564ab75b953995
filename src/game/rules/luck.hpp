// Luck: how kindly a new box is placed, which follows how full the board is.
#pragma once

#include "core/profile/luck_fields.hpp"
#include "game/rules/board.hpp"
#include "platform/random.hpp"

namespace zindle {

/// Computes the luck for this board, writes the luck fields and gives `outluck`.
double gameAlgo(LuckFields& luck, const Board& board);

/// A step back restores part of the luck shift that has worn off.
void restoreLuckShift(LuckFields& luck);

/// The empty cells, those with the most neighbours of this colour first; equal ones in reading order.
std::vector<Cell> rankCandidates(const Board& board, Colour colour);

/// The ranks that a placement draws from. The first may be 0, which counts as 1.
struct RankWindow {
    int first = 1;
    int last = 1;

    friend bool operator==(RankWindow, RankWindow) = default;
};

RankWindow luckWindow(int candidates, double luck);

struct NewBox {
    Cell cell;
    Colour colour = Colour::blue;
};

/// Draws the next new box. A full board gives nothing and computes no luck.
std::optional<NewBox> drawNewBox(const Board& board, LuckFields& luck, Random& random);

} // namespace zindle
