// Follows fingers on the field and tells from which cell to which each of them went.
#pragma once

#include "game/effects/finger_trail.hpp"
#include "game/field/backdrop.hpp"

#include <map>

namespace zindle {

/// One touch from its beginning to its end.
struct FingerWay {
    Cell began;
    Cell ended;
};

class SwipeInput {
public:
    SwipeInput(Node& field, GridLines& setka, FingerTrail& trail)
        : field_(field), setka_(setka), trail_(trail) {}

    /// Gives the way when the touch is over, unless its end is the first that the field sees of it.
    std::optional<FingerWay> touch(const Touch& touch);

private:
    Node& field_;
    GridLines& setka_;
    Handle<FingerTrail> trail_;
    std::map<int, Cell> startCells_; // by touch id, so that two fingers make two swipes
};

} // namespace zindle
