// The board as a plain value, and the small types that the rules speak in.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string_view>
#include <vector>

namespace zindle {

enum class Colour : std::uint8_t { blue, red, white, yellow, magenta, cyan };

/// A blast, a beam along row and column, a strike on one colour.
enum class Bonus : std::uint8_t { bomba, laser, molniya };

inline constexpr std::array allColours{Colour::blue,   Colour::red,     Colour::white,
                                       Colour::yellow, Colour::magenta, Colour::cyan};
inline constexpr std::array allBonuses{Bonus::bomba, Bonus::laser, Bonus::molniya};

constexpr std::string_view nameOf(Colour colour) {
    constexpr std::array names{"blue", "red", "white", "yellow", "magenta", "cyan"};
    return names[static_cast<std::size_t>(colour)];
}

constexpr std::string_view nameOf(Bonus bonus) {
    constexpr std::array names{"bomba", "laser", "molniya"};
    return names[static_cast<std::size_t>(bonus)];
}

/// A way across the board: columns to the right and rows downwards.
struct Shift {
    int xDelta = 0;
    int yDelta = 0;

    friend constexpr bool operator==(Shift, Shift) = default;
};

/// Column and row, counted from 1 at the top left.
struct Cell {
    int xPos = 1;
    int yPos = 1;

    friend constexpr Cell operator+(Cell c, Shift s) { return {c.xPos + s.xDelta, c.yPos + s.yDelta}; }
    friend constexpr Cell operator-(Cell c, Shift s) { return {c.xPos - s.xDelta, c.yPos - s.yDelta}; }
    friend constexpr Shift operator-(Cell a, Cell b) { return {a.xPos - b.xPos, a.yPos - b.yPos}; }
    friend constexpr bool operator==(Cell, Cell) = default;
};

enum class Direction : std::uint8_t { right, left, down, up };

inline constexpr std::array allDirections{Direction::right, Direction::left, Direction::down, Direction::up};

/// The neighbouring cell in that direction.
constexpr Cell operator+(Cell cell, Direction direction) {
    constexpr std::array<Shift, 4> steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    return cell + steps[static_cast<std::size_t>(direction)];
}

/// The columns and rows of a board.
struct Extent {
    int xDim = 0;
    int yDim = 0;

    [[nodiscard]] constexpr int area() const { return xDim * yDim; }
    [[nodiscard]] constexpr bool contains(Cell cell) const {
        return cell.xPos >= 1 && cell.xPos <= xDim && cell.yPos >= 1 && cell.yPos <= yDim;
    }

    /// Every cell in reading order.
    [[nodiscard]] std::vector<Cell> cells() const {
        std::vector<Cell> all;
        all.reserve(static_cast<std::size_t>(area()));
        for (int row = 1; row <= yDim; ++row)
            for (int column = 1; column <= xDim; ++column)
                all.push_back({column, row});
        return all;
    }

    friend constexpr bool operator==(Extent, Extent) = default;
};

/// One value for each cell.
template <class T>
class Grid {
public:
    Grid() = default;
    explicit Grid(Extent extent) : extent_(extent), values_(static_cast<std::size_t>(extent.area())) {}

    [[nodiscard]] Extent extent() const { return extent_; }
    [[nodiscard]] bool contains(Cell cell) const { return extent_.contains(cell); }
    [[nodiscard]] std::vector<Cell> cells() const { return extent_.cells(); }

    template <class Predicate>
    [[nodiscard]] std::vector<Cell> cellsWhere(Predicate predicate) const {
        auto found = cells();
        std::erase_if(found, [&](Cell cell) { return !predicate((*this)[cell]); });
        return found;
    }

    T& operator[](Cell cell) { return values_[indexOf(cell)]; }
    const T& operator[](Cell cell) const { return values_[indexOf(cell)]; }
    /// Cells beyond the edge hold nothing.
    [[nodiscard]] T at(Cell cell) const { return contains(cell) ? (*this)[cell] : T{}; }

    friend bool operator==(const Grid&, const Grid&) = default;

private:
    [[nodiscard]] std::size_t indexOf(Cell cell) const {
        assert(contains(cell));
        const int index = (cell.yPos - 1) * extent_.xDim + cell.xPos - 1;
        return static_cast<std::size_t>(index);
    }

    Extent extent_;
    std::vector<T> values_;
};

/// A box as the rules see it.
struct Piece {
    Colour colour = Colour::blue;
    std::optional<Bonus> bonus;
    /// Its destruction has begun: it still fills its cell, but belongs to no group.
    bool isLeaving = false;

    friend bool operator==(const Piece&, const Piece&) = default;
};

using Board = Grid<std::optional<Piece>>;

/// The box in a cell, unless it is leaving.
inline std::optional<Piece> standingAt(const Board& board, Cell cell) {
    const auto piece = board.at(cell);
    return piece && !piece->isLeaving ? piece : std::nullopt;
}

inline std::vector<Cell> emptyCells(const Board& board) {
    return board.cellsWhere([](const auto& piece) { return !piece; });
}

inline bool hasLeavingBox(const Board& board) {
    return !board.cellsWhere([](const auto& piece) { return piece && piece->isLeaving; }).empty();
}

inline int countBoxes(const Board& board) {
    return board.extent().area() - static_cast<int>(emptyCells(board).size());
}

} // namespace zindle
