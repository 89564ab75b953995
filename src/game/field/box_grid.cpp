/*
 * Keeps the grid, each box's own cell and the drawing order in step while boxes are set out, slid
 * and taken out. The rules work on the copy that board() makes, never on the boxes themselves.
 */
#include "game/field/box_grid.hpp"

#include <utility>

namespace zindle {

Board BoxGrid::board() const {
    Board result(extent());
    for (const Cell cell : result.cells())
        if (const auto& box = arrayBoxField_[cell])
            result[cell] = box->piece();
    return result;
}

void BoxGrid::replace(const Board& board) {
    work_.renew();
    removeChildren();
    arrayBoxField_ = Grid<Handle<clsBox>>(board.extent());
    for (const Cell cell : board.cells())
        if (board[cell])
            put(cell, *board[cell]);
    restack();
}

clsBox& BoxGrid::put(Cell cell, Piece piece) {
    assert(!at(cell));
    auto& box = add<clsBox>(game_, piece, cell);
    arrayBoxField_[cell] = box;
    return box;
}

void BoxGrid::slide(const Slide& slide) {
    // The leading box goes first, so that each finds its new cell empty.
    for (auto from = slide.run.rbegin(); from != slide.run.rend(); ++from) {
        // With boxes in columns 1 and 2 pushed one to the right, 2 goes to 3 and then 1 to 2.
        const Cell to = *from + slide.delta;
        arrayBoxField_[to] = std::exchange(arrayBoxField_[*from], {});
        arrayBoxField_[to]->slideTo(to, timeOfMove);
    }
    restack();
}

void BoxGrid::takeOut(clsBox& box) {
    // The cell is emptied only if it still holds this very box, so another box there is left
    // alone.
    if (at(box.cell()) == &box)
        arrayBoxField_[box.cell()] = {};
    box.clean();
}

void BoxGrid::restack() const {
    const auto cells = arrayBoxField_.cells();
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell)
        if (clsBox* box = at(*cell))
            box->toFront();
}

} // namespace zindle
