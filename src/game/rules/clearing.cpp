/*
 * Finds the groups of one colour and works out what they score, which reward each leaves and where
 * that reward can go. A flood fill splits the board into clusters, and planClearing() walks them
 * from the largest down, keeping running totals as it goes. The board that is passed in is only
 * read.
 */
#include "game/rules/clearing.hpp"

#include <functional>

namespace zindle {
namespace {

constexpr int smallestGroup = 4;

Point pointOf(Cell cell) {
    return {static_cast<double>(cell.xPos), static_cast<double>(cell.yPos)};
}

auto nearestTo(const std::vector<Cell>& cells, Point goal) {
    return std::ranges::min_element(cells, {}, [goal](Cell cell) { return length(pointOf(cell) - goal); });
}

/// Depth first; it takes each box that it reaches off `rest`.
void clusterizeFindNearestBox(Board& rest, Colour colour, Cell cell, Cluster& cluster) {
    const auto piece = standingAt(rest, cell);
    if (!piece || piece->colour != colour)
        return;
    // Emptying the cell before the recursion is what ends it, since each neighbour would otherwise
    // step back here.
    rest[cell].reset();
    cluster.push_back(cell);
    for (const Direction direction : allDirections)
        clusterizeFindNearestBox(rest, colour, cell + direction, cluster);
}

} // namespace

std::vector<Cluster> clusterizeBoxField(const Board& board) {
    std::vector<Cluster> clusters;
    Board rest = board;
    for (const Cell cell : board.cells())
        if (const auto piece = standingAt(rest, cell))
            clusterizeFindNearestBox(rest, piece->colour, cell, clusters.emplace_back());
    std::ranges::stable_sort(clusters, std::greater{}, &Cluster::size);
    return clusters;
}

Point centreOf(const Cluster& cluster) {
    Rect box = Rect::at(pointOf(cluster.front()), {});
    for (const Cell cell : cluster)
        box = box.united(Rect::at(pointOf(cell), {}));
    return box.centre();
}

// In a lone row over columns 1 to 4 the centre is 2.5. Columns 2 and 3 are equally near, and the
// earlier one in the cluster wins, so the index is 1.
std::size_t findCenterBoxIndex(const Cluster& cluster) {
    return static_cast<std::size_t>(nearestTo(cluster, centreOf(cluster)) - cluster.begin());
}

Clearing planClearing(const Board& board, bool allowFrequentBonus) {
    Clearing clearing;
    for (Cluster& cluster : clusterizeBoxField(board)) {
        const int size = static_cast<int>(cluster.size());
        // The clusters come largest first, so all that follow are too small as well.
        if (size < smallestGroup)
            break;
        clearing.count += size;
        for (const Cell cell : cluster) {
            clearing.hasBonusBox |= board[cell]->bonus.has_value();
            clearing.hasBomb |= board[cell]->bonus == Bonus::bomba;
        }
        std::optional<Piece> reward;
        // The flag covers the groups so far: a bonus box in a larger group also withholds the
        // reward of a later one, but not the other way round.
        if (const auto bonus = getBonusName(size); bonus && (allowFrequentBonus || !clearing.hasBonusBox))
            reward = Piece{board[cluster.front()]->colour, bonus};
        // Points follow the running count, not the group's own size: groups of 5 and 4 give 10 and
        // then 27.
        clearing.groups.push_back({std::move(cluster), reward, getPoints(clearing.count)});
    }
    return clearing;
}

std::vector<std::string_view> praiseFor(const Clearing& clearing) {
    if (clearing.hasBonusBox)
        return {};
    if (clearing.count == 5)
        return {"Perfect", "Excellent"};
    if (clearing.count == 6)
        return {"Superior", "Majestic", "Divine", "Fantastic"};
    return {};
}

std::optional<Cell> findRewardCell(const Board& board, Cell wanted) {
    const auto empty = emptyCells(board);
    return empty.empty() ? std::nullopt : std::optional(*nearestTo(empty, pointOf(wanted)));
}

} // namespace zindle
