#include "game/rules/hint.hpp"

#include "game/rules/clearing.hpp"

namespace zindle {
namespace {

/// A look along a line through a box, or along the row above or below it.
struct Scan {
    Direction look;
    int rowShift = 0;
};

constexpr std::array scans{
    Scan{Direction::left},      Scan{Direction::left, -1}, Scan{Direction::left, 1},
    Scan{Direction::right, -1}, Scan{Direction::right, 1}, Scan{Direction::right},
    Scan{Direction::up},        Scan{Direction::down},
};

/// Whether a box that is swiped along the row, against the look, comes to rest in `target`.
bool catchesBox(const Board& board, Cell target, Direction look) {
    const Cell beyond = target + (look == Direction::left ? Direction::right : Direction::left);
    return board.contains(target) && !standingAt(board, target) &&
           (!board.contains(beyond) || standingAt(board, beyond));
}

std::optional<Hint> scanFrom(const Board& board, const Cluster& cluster, Cell member, Scan scan) {
    const Cell target = member + Shift{0, scan.rowShift};
    if (scan.rowShift != 0 && !catchesBox(board, target, scan.look))
        return std::nullopt;

    bool hasGap = false;
    for (Cell cell = target; board.contains(cell); cell = cell + scan.look) {
        const auto piece = standingAt(board, cell);
        if (!piece)
            hasGap = true;
        else if (piece->colour != board[member]->colour)
            break;
        else if (hasGap && std::ranges::count(cluster, cell) == 0)
            return Hint{cell, target};
    }
    return std::nullopt;
}

} // namespace

std::optional<Hint> findHint(const Board& board) {
    for (const Cluster& cluster : clusterizeBoxField(board))
        for (const Cell member : cluster)
            for (const Scan scan : scans)
                if (const auto hint = scanFrom(board, cluster, member, scan))
                    return hint;
    return std::nullopt;
}

} // namespace zindle
