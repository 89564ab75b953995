// The destruction of boxes: plain ones shrink away, and bonus boxes go off and take others along.
#pragma once

#include "game/effects/lightning.hpp"
#include "game/field/box_grid.hpp"

#include <memory>

namespace zindle {

class Demolition {
public:
    struct Listener {
        std::function<void(int points)> onPoints;
        Action onCellEmptied;
        /// The chain of one move is over: none of the bonus boxes that it set off has a blow still to come.
        Action onChainEnd;
    };

    /// What is still to come of one move's clearing: its own scoring, and each blow of a bonus box that is
    /// yet to land. Blows that a replaced board drops never land, so such a chain never ends.
    struct Fuses {
        int burning = 1;
    };
    using Chain = std::shared_ptr<Fuses>;

    Demolition(GameServices& game, BoxGrid& boxes, Lightning& lightning, Listener listener)
        : game_(game), boxes_(boxes), lightning_(lightning), listener_(std::move(listener)) {}

    /// Opens the chain of a move's clearing, which holds it open until `finish`.
    [[nodiscard]] static Chain startChain() { return std::make_shared<Fuses>(); }
    /// The move has scored its clearing. The chain ends here, or when its last blow has landed.
    void finish(const Chain& chain);

    /// Begins to destroy the box in that cell, as part of the chain. False when there is none, or its
    /// destruction has begun before.
    bool destroy(Cell cell, const Chain& chain);

private:
    // Each gives the number of targets that score.
    int blast(clsBox& box, const std::vector<Cell>& targets, const Chain& chain);
    int beam(clsBox& box, const std::vector<Cell>& targets, const Chain& chain);
    int strike(clsBox& box, const std::vector<Cell>& targets, const Chain& chain);

    int setOff(clsBox& box, const Chain& chain);
    void shrink(clsBox& box);
    /// A blow that lands after `delay`, whatever box is in the cell by then.
    void hitLater(Cell target, Millis delay, const Chain& chain, Action before = {});

    GameServices& game_;
    BoxGrid& boxes_;
    Handle<Lightning> lightning_;
    Listener listener_;
};

} // namespace zindle
