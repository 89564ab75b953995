/*
 * Turns the bonus kind of one box into the list of cells that it hits: first a bare shape, which
 * may cover empty cells or reach past the edge, then only the part of it that holds boxes.
 */
#include "game/rules/bonus.hpp"

namespace zindle {
namespace {

std::vector<Cell> ringAround(Cell cell) {
    constexpr std::array<Shift, 8> clockwise{
        {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}};
    std::vector<Cell> ring(clockwise.size());
    std::ranges::transform(clockwise, ring.begin(), [cell](Shift shift) { return cell + shift; });
    return ring;
}

std::vector<Cell> crossThrough(Cell cell, Extent extent) {
    std::vector<Cell> cross;
    for (int row = 1; row <= extent.yDim; ++row)
        cross.push_back({cell.xPos, row});
    for (int column = 1; column <= extent.xDim; ++column)
        cross.push_back({column, cell.yPos});
    // Both loops add the middle cell, and erase drops both copies: 7 columns and 8 rows leave 13
    // cells.
    std::erase(cross, cell);
    return cross;
}

} // namespace

std::vector<Cell> bonusTargets(const Board& board, Cell cell) {
    // The cell must hold a box, as the optional is read unchecked.
    const Piece source = *board[cell];
    if (source.bonus == Bonus::molniya)
        return board.cellsWhere([&](const auto& piece) { return piece && piece->colour == source.colour; });

    auto targets = source.bonus == Bonus::bomba ? ringAround(cell) : crossThrough(cell, board.extent());
    // at() gives nothing beyond the edge, so a bomba in a corner keeps at most 3 of its 8 cells.
    std::erase_if(targets, [&](Cell target) { return !board.at(target); });
    return targets;
}

} // namespace zindle
