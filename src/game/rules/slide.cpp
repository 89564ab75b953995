/*
 * Turns a finger's way into a slide. correcrBeganPos() settles the direction and the box that is
 * pushed, then planSlide() collects the boxes lined up behind each other and measures how far the
 * front one can go. The whole run shares that one shift, and the board itself is not changed here.
 */
#include "game/rules/slide.hpp"

#include <cstdlib>

namespace zindle {
namespace {

// The longer axis wins, so a way of 3 columns right and 2 rows up counts as right.
std::optional<Direction> directionOf(Shift way) {
    if (std::abs(way.xDelta) > std::abs(way.yDelta))
        return way.xDelta > 0 ? Direction::right : Direction::left;
    if (std::abs(way.xDelta) < std::abs(way.yDelta))
        return way.yDelta > 0 ? Direction::down : Direction::up;
    return std::nullopt;
}

/// A walk that begins before the board enters it at the edge.
Cell entryCell(Extent extent, Cell cell, Direction direction) {
    // Only the axis of travel is moved to the edge. A swipe to the right from column -1 starts at
    // column 1, but one in row 0 stays outside and meets nothing.
    switch (direction) {
    case Direction::right: return {std::max(cell.xPos, 1), cell.yPos};
    case Direction::left: return {std::min(cell.xPos, extent.xDim), cell.yPos};
    case Direction::down: return {cell.xPos, std::max(cell.yPos, 1)};
    case Direction::up: return {cell.xPos, std::min(cell.yPos, extent.yDim)};
    }
    return cell;
}

} // namespace

std::optional<Swipe> correcrBeganPos(const Board& board, Cell began, Cell ended) {
    const auto direction = directionOf(ended - began);
    if (!direction)
        return std::nullopt;
    for (Cell cell = entryCell(board.extent(), began, *direction); board.contains(cell);
         cell = cell + *direction)
        if (board[cell])
            return Swipe{*direction, cell};
    return std::nullopt;
}

std::optional<Cell> findNextBoxByDir(const Board& board, Direction direction, Cell cell) {
    // Colour plays no part, and a leaving box counts too, because it still fills its cell.
    const Cell next = cell + direction;
    return board.at(next) ? std::optional(next) : std::nullopt;
}

Run makeArrayNextBoxByDir(const Board& board, Direction direction, Cell start) {
    Run run{start};
    while (const auto next = findNextBoxByDir(board, direction, run.back()))
        run.push_back(*next);
    return run;
}

Cell findEndedPosForArrayBoxByDir(const Board& board, Direction direction, const Run& run) {
    Cell end = run.back();
    // The bounds test must come first, since indexing requires a cell on the board.
    while (board.contains(end + direction) && !board[end + direction])
        end = end + direction;
    return end;
}

Shift calcDeltaForEndedForArray(const Run& run, Cell end) {
    return end - run.back();
}

Slide planSlide(const Board& board, Swipe swipe) {
    Run run = makeArrayNextBoxByDir(board, swipe.direction, swipe.start);
    // Boxes in columns 2 and 3 of an otherwise empty row of 7, pushed right, end at 7: the shift
    // is 4, and they come to rest in columns 6 and 7.
    const Shift delta =
        calcDeltaForEndedForArray(run, findEndedPosForArrayBoxByDir(board, swipe.direction, run));
    return {std::move(run), delta};
}

} // namespace zindle
