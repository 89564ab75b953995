// Groups of one colour: which of them clear, what they score and which bonus boxes they leave.
#pragma once

#include "game/rules/board.hpp"
#include "platform/geometry.hpp"

namespace zindle {

/// Side-by-side boxes of one colour, in the order in which the flood fill reached them.
using Cluster = std::vector<Cell>;

/// Every cluster, lone boxes too, largest first; equal ones in reading order.
std::vector<Cluster> clusterizeBoxField(const Board& board);

/// The score of a move that clears `count` boxes in all.
constexpr int getPoints(int count) {
    return count * (count <= 4 ? 1 : count <= 6 ? 2 : 3);
}

/// The bonus box that a cluster of this size earns.
constexpr std::optional<Bonus> getBonusName(int size) {
    if (size < 7)
        return std::nullopt;
    return size == 7 ? Bonus::bomba : size == 8 ? Bonus::laser : Bonus::molniya;
}

/// The centre of the cluster's bounding box, in columns and rows.
Point centreOf(const Cluster& cluster);
/// The first member of those nearest that centre.
std::size_t findCenterBoxIndex(const Cluster& cluster);

struct ClearedGroup {
    Cluster cells;
    std::optional<Piece> reward; ///< the bonus box that it leaves behind
    int pointsSoFar = 0;         ///< of the move, up to and with this group
};

struct Clearing {
    std::vector<ClearedGroup> groups;
    int count = 0;
    bool hasBonusBox = false;
    bool hasBomb = false;
};

/// What a board that has just come to rest clears.
Clearing planClearing(const Board& board, bool allowFrequentBonus);

/// The text keys of the praise that a clearing earns, of which one is shown. Most earn none.
std::vector<std::string_view> praiseFor(const Clearing& clearing);

/// Where a bonus box that is meant for `wanted` goes: there, or else into the nearest empty cell.
std::optional<Cell> findRewardCell(const Board& board, Cell wanted);

} // namespace zindle
