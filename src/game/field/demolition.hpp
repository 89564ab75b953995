// The destruction of boxes: plain ones shrink away, and bonus boxes go off and take others along.
#pragma once

#include "game/effects/lightning.hpp"
#include "game/field/box_grid.hpp"

namespace zindle {

class Demolition {
public:
    struct Listener {
        std::function<void(int points)> onPoints;
        Action onCellEmptied;
    };

    Demolition(GameServices& game, BoxGrid& boxes, Lightning& lightning, Listener listener)
        : game_(game), boxes_(boxes), lightning_(lightning), listener_(std::move(listener)) {}

    /// Begins to destroy the box in that cell. False when there is none, or its destruction has begun before.
    bool destroy(Cell cell);

private:
    // Each gives the number of targets that score.
    int blast(clsBox& box, const std::vector<Cell>& targets);
    int beam(clsBox& box, const std::vector<Cell>& targets);
    int strike(clsBox& box, const std::vector<Cell>& targets);

    int setOff(clsBox& box);
    void shrink(clsBox& box);

    GameServices& game_;
    BoxGrid& boxes_;
    Handle<Lightning> lightning_;
    Listener listener_;
};

} // namespace zindle
