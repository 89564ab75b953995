// The search for a swipe worth showing to an idle player.
#pragma once

#include "game/rules/board.hpp"

namespace zindle {

struct Hint {
    Cell from;
    Cell to;

    friend bool operator==(const Hint&, const Hint&) = default;
};

/// A box that one swipe brings to a group of its colour; larger groups first.
std::optional<Hint> findHint(const Board& board);

} // namespace zindle
