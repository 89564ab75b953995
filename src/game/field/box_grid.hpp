// The boxes on the field, cell by cell. Every box is in exactly one cell and knows which.
#pragma once

#include "game/field/box.hpp"
#include "game/rules/slide.hpp"

namespace zindle {

class BoxGrid final : public Group {
public:
    BoxGrid(GameServices& game, Extent extent) : game_(game), arrayBoxField_(extent) {}

    /// Owns the delayed work of the present board, so that none of it reaches the next.
    [[nodiscard]] const Owner& work() const { return work_; }

    [[nodiscard]] Extent extent() const { return arrayBoxField_.extent(); }
    /// Null for an empty cell, or one beyond the edge.
    [[nodiscard]] clsBox* at(Cell cell) const { return arrayBoxField_.at(cell).get(); }
    /// The board as the rules take it.
    [[nodiscard]] Board board() const;

    /// Drops every box and all the work of the present board, and sets out this one.
    void replace(const Board& board);
    /// Makes a box in an empty cell.
    clsBox& put(Cell cell, Piece piece);
    void slide(const Slide& slide);
    /// Empties the cell of a box that has shrunk away.
    void takeOut(clsBox& box);
    /// Draws every box above those below it and to its right.
    void restack() const;

private:
    GameServices& game_;
    Grid<Handle<clsBox>> arrayBoxField_;
    Scope work_;
};

} // namespace zindle
