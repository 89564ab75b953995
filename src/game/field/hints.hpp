// The hand that shows an idle player a good swipe.
#pragma once

#include "game/field/box_grid.hpp"
#include "game/rules/hint.hpp"

namespace zindle {

/// Lies above the bars, so that they never hide the hand.
class Hints final : public Group {
public:
    Hints(GameServices& game, const BoxGrid& boxes);

    /// Shows a hint, if there is one, while `showHowToPlay` is set.
    void activeHelp();

    /// The wait for the next hint counts from now.
    void restartClock();
    /// A touch has ended: the wait restarts, with a full number of tries.
    void wake();

    /// Stops watching for idleness and takes the hand away.
    void cancelHint();
    void restoreHint();

private:
    void checkIdle();
    void showHandSlash(Hint hint);

    Ui& ui_;
    UserData& userData_;
    Handle<const BoxGrid> boxes_;
    Timer idleCheck_;
    std::int64_t moveBoxEndTime_ = 0; // wall-clock seconds
    int tries_ = 0;
};

} // namespace zindle
