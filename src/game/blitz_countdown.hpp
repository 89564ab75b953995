// The clock of a blitz game, and the music that runs with it.
#pragma once

#include "platform/platform.hpp"

namespace zindle {

class BlitzCountdown {
public:
    static constexpr int totalSecBlitz = 60;

    struct Listener {
        std::function<void(int secondsLeft)> onSecond;
        Action onTimeUp; ///< a second after 0 has been shown
    };

    BlitzCountdown(Platform& platform, const Owner& owner, Listener listener)
        : platform_(platform), owner_(owner), listener_(std::move(listener)) {}

    // Each of these is safe at any moment.
    void start();
    void pause();
    void resume();
    void stop();

private:
    void checkBlitzState();

    Platform& platform_;
    const Owner& owner_;
    Listener listener_;
    int currSecBlitz_ = totalSecBlitz;
    Timer blitzTimerId_;
    Playback blitzMusicChannel_;
};

} // namespace zindle
