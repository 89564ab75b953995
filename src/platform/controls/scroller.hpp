// The motion of something that scrolls along one axis: drag, fling, and the spring at both ends.
#pragma once

#include "platform/time/clock.hpp"

#include <deque>

namespace zindle {

class Scroller {
public:
    /// It rests between 0 and `range`.
    explicit Scroller(double range = 0) : range_(range) {}

    [[nodiscard]] double position() const { return position_; }
    /// Whether `advance` has anything left to do.
    [[nodiscard]] bool isMoving() const { return velocity_ != 0 || overshoot() != 0; }
    /// Whether it moves too fast for a finger to aim at anything on it.
    [[nodiscard]] bool isRushing() const;

    /// A finger takes hold. It pulls the content along, so the position grows as `finger` falls.
    void grab(double finger, Millis now);
    void drag(double finger, Millis now);
    /// Lets go at the speed that the finger had in its last moments.
    void fling(Millis now);
    /// Glides about that much further, but not past an end.
    void nudge(double distance);
    void advance(Millis elapsed);

private:
    struct Sample {
        double finger;
        Millis time;
    };

    [[nodiscard]] double overshoot() const;
    void forgetOldSamples(Millis now);

    double range_;
    double position_ = 0;
    double velocity_ = 0; // per millisecond
    Millis glideTime_{};  // in which the velocity falls to 1/e
    double anchor_ = 0;   // where the finger would be at position 0
    std::deque<Sample> trail_;
};

} // namespace zindle
