// A player without manners. It looks at the screen and says which of the drive's commands comes next.
#pragma once

#include "programs/launch/running_game.hpp"

#include <deque>

namespace zindle {

class Monkey {
public:
    /// Its chance is its own, so the game does the same when the commands are replayed without it.
    Monkey(const Platform& platform, std::uint64_t seed) : platform_(platform), random_(seed) {}

    /// A command that the drive will not refuse, if it is carried out before the next is asked for.
    std::string nextCommand();
    /// Whether it is in the middle of a deed of several commands.
    [[nodiscard]] bool isBusy() const { return !plan_.empty(); }

private:
    /// How it plays for a while.
    struct Mood {
        int tries;       ///< of which a move is the best
        int movePercent; ///< of its deeds during a game
        int longestPause;
    };

    void planDeed();
    void planPause();

    // Each adds to the plan, or says that there is nothing of the kind to do.
    bool planMove();
    bool planTap();
    bool planHeldButton();
    bool planPrize();
    bool planDrag();
    bool planStrayTouch();
    bool planSuspension();
    bool planNetwork();
    bool planServerCommand();

    void planTouch(TouchPhase phase, Point at, int finger);
    bool chance(int percent) { return random_.between(1, 100) <= percent; }
    int anyFinger() { return random_.between(0, 1); }
    Point anyPoint();

    const Platform& platform_;
    Random random_;
    std::deque<std::string> plan_;
    Mood mood_{};
    int deedsLeftInMood_ = 0;
    /// A second finger that rests on a button while the first plays on.
    std::optional<Point> heldButton_;
};

} // namespace zindle
