// What follows a finger over the field: a puff of stars, a fading trail and its swish.
#pragma once

#include "core/player.hpp"
#include "platform/platform.hpp"
#include "toolkit/ui.hpp"

#include <deque>

namespace zindle {

/// Its coordinates are the screen's.
class FingerTrail final : public Group {
public:
    FingerTrail(Ui& ui, SoundGroup& sound);

    void follow(const Touch& touch);

private:
    void drawSlashLine(Point point);
    void playRandomSlashSound();

    Platform& platform_;
    SoundGroup& sound_;
    Handle<Emitter> emitter_;
    std::deque<Point> endPoints_; // newest first
    Timer soundGate_;             // pending while it is closed
};

} // namespace zindle
