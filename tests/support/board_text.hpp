// Boards written as text, a string a row: "." is empty, and b r w y m c are the colours.
// A capital is a box that is leaving; *, + or ! after a box makes it a bomba, laser or molniya.
#pragma once

#include "game/rules/board.hpp"

#include <cctype>
#include <ostream>
#include <string>

namespace zindle {

using BoardText = std::vector<std::string>;

inline constexpr std::string_view colourMarks = "brwymc";
inline constexpr std::string_view bonusMarks = "*+!";

/// Without an extent, the board is as large as the text.
inline Board boardOf(const BoardText& rows, std::optional<Extent> extent = {}) {
    const auto isCell = [](char mark) { return bonusMarks.find(mark) == std::string_view::npos; };
    Board board(extent.value_or(
        Extent{static_cast<int>(std::ranges::count_if(rows[0], isCell)), static_cast<int>(rows.size())}));
    Cell cell{0, 0};
    for (const std::string& row : rows) {
        cell = {0, cell.yPos + 1};
        for (const char mark : row) {
            if (!isCell(mark))
                board[cell]->bonus = allBonuses.at(bonusMarks.find(mark));
            else if (++cell.xPos; mark != '.')
                board[cell] = Piece{allColours.at(colourMarks.find(static_cast<char>(std::tolower(mark)))),
                                    std::nullopt, std::isupper(mark) != 0};
        }
    }
    return board;
}

inline BoardText textOf(const Board& board) {
    BoardText rows(static_cast<std::size_t>(board.extent().yDim));
    for (const Cell cell : board.cells()) {
        std::string& row = rows[static_cast<std::size_t>(cell.yPos - 1)];
        const auto& piece = board[cell];
        row += piece ? colourMarks[static_cast<std::size_t>(piece->colour)] : '.';
        if (piece && piece->isLeaving)
            row.back() = static_cast<char>(std::toupper(row.back()));
        if (piece && piece->bonus)
            row += bonusMarks[static_cast<std::size_t>(*piece->bonus)];
    }
    return rows;
}

inline std::ostream& operator<<(std::ostream& out, Cell cell) {
    return out << '(' << cell.xPos << ", " << cell.yPos << ')';
}

} // namespace zindle
