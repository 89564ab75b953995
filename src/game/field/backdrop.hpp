// What lies beneath the boxes: the grid lines, and a tint for each cell.
#pragma once

#include "game/field/metrics.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/anime/anime.hpp"

namespace zindle {

/// Faint at rest, and bright while a finger is on the field.
class GridLines final : public Group {
public:
    explicit GridLines(Ui& ui);

    /// Draws the lines between the cells, `span` long across and down.
    void layOut(Extent extent, Size span);
    void setPressed(bool isPressed);

private:
    Ui& ui_;
    bool setkaPress_ = false;
};

/// The tints also give the field a surface to touch where it has no box.
class CellTints final : public Group {
public:
    explicit CellTints(Ui& ui) : anime_(ui) {}

    /// Lights the tints of cells that have been filled and dims those of cells that have been emptied.
    void update(const Board& board);

private:
    struct Tint {
        Handle<Rectangle> rectangle;
        bool isLit = false;
    };

    void layOut(Extent extent);

    clsAnime anime_;
    Grid<Tint> arrayBoxRect_;
};

} // namespace zindle
