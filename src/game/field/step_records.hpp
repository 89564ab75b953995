// The classic game's memory: a record of the board after every step, and the way back through them.
#pragma once

#include "game/field/box_grid.hpp"
#include "game/rules/step_record.hpp"

namespace zindle {

class StepRecords {
public:
    StepRecords(Core& core, BoxGrid& boxes);

    /// Stores the board as the next step.
    void save(const Move& move);
    /// Stores the board as the present step again, which keeps its move.
    void saveAgain();
    /// Nothing when that step has no record.
    [[nodiscard]] std::optional<StepRecord> load(int step) const;

    /// Plays the step that has just been undone backwards, on the board before it. What its record
    /// lacks is left out.
    void showUndone(int undoneStep) const;

private:
    void store(const Move& move);

    Config& config_;
    int& step_;
    BoxGrid& boxes_;
};

} // namespace zindle
