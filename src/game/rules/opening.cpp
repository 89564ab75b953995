/*
 * Builds two kinds of opening board: a random one, and a fixed lesson that is read from rows of
 * text.
 */
#include "game/rules/opening.hpp"

#include <span>

namespace zindle {
namespace {

// Digits are colours, counted from 1.
// clang-format off
constexpr std::array<std::string_view, 8> narrowLesson{
    "22....2",
    "33...55",
    "3.....6",
    "...3...",
    "3......",
    "1......",
    "1....1.",
    "1......",
};

constexpr std::array<std::string_view, 9> wideLesson{
    "22.....2",
    "33....55",
    "3......6",
    "...3....",
    "3.......",
    "........",
    "1.......",
    "1.....1.",
    "1.......",
};
// clang-format on

} // namespace

Board randomBoard(Extent extent, Random& random) {
    Board board(extent);
    for (int row = 1; row <= extent.yDim; ++row) {
        const int column = random.between(1, extent.xDim);
        board[{column, row}] = Piece{random.pick(allColours)};
    }
    return board;
}

Lesson firstStartBoard(Extent extent) {
    using Rows = std::span<const std::string_view>;
    // The extent needs at least seven columns and one row, because the marks are written without a
    // check against its width and rows[0] is read below.
    Rows rows = extent.xDim > std::ssize(narrowLesson[0]) ? Rows(wideLesson) : Rows(narrowLesson);
    // The lesson stands in the lowest rows, so a squat screen loses the top ones.
    rows = rows.last(std::min(rows.size(), static_cast<std::size_t>(extent.yDim)));
    const Extent drawn{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};

    // The box is found from the bottom right of the drawing, so it stays right when top rows are
    // cut: 7 by 8 gives column 6, row 7, and 7 by 6 gives column 6, row 5.
    Lesson lesson{Board(extent), {drawn.xDim - 1, drawn.yDim - 1}};
    for (const Cell cell : drawn.cells()) {
        const char mark =
            rows[static_cast<std::size_t>(cell.yPos - 1)][static_cast<std::size_t>(cell.xPos - 1)];
        // The digit 3 becomes index 2, which is white.
        if (mark != '.')
            lesson.board[cell] = Piece{allColours[static_cast<std::size_t>(mark - '1')]};
    }
    return lesson;
}

} // namespace zindle
