// A scripted how-to-play demo: three boards of red boxes, and a hand that shows a swipe.
#pragma once

#include "game/rules/board.hpp"
#include "toolkit/ui.hpp"

namespace zindle {

class BoxGrid;

class clsActiveHelp final : public Group {
public:
    explicit clsActiveHelp(Ui& ui);

    int stepNumber = 1; ///< from 1
    const std::array<Board, 3> step;

    /// What step `number` shows, for the caller to insert: the gliding hand for the first, else nothing.
    [[nodiscard]] std::unique_ptr<Group> getStep(int number) const;
    /// Sets out as much of the present step's board as the field has room for.
    void fillField(BoxGrid& boxes) const;

private:
    Ui& ui_;
};

} // namespace zindle
