/*
 * Counts a blitz game down by re-arming a one-second timer, with music alongside.
 */
#include "game/blitz_countdown.hpp"

namespace zindle {

void BlitzCountdown::start() {
    // Without this, a restart would leave the earlier timer counting too.
    stop();
    blitzMusicChannel_ = platform_.audio.play(platform_.audio.load("sound/zkk/act1.mp3"), SoundKind::music);
    currSecBlitz_ = totalSecBlitz;
    checkBlitzState();
}

void BlitzCountdown::pause() {
    blitzTimerId_.pause();
    blitzMusicChannel_.pause();
}

void BlitzCountdown::resume() {
    blitzTimerId_.resume();
    blitzMusicChannel_.resume();
}

void BlitzCountdown::stop() {
    blitzTimerId_.cancel();
    blitzMusicChannel_.stop();
}

void BlitzCountdown::checkBlitzState() {
    if (currSecBlitz_ < 0) {
        listener_.onTimeUp();
        return;
    }
    // Starting from 60, this reports 61 values, 60 at once and 0 a minute later; the next call
    // ends the game.
    listener_.onSecond(currSecBlitz_--);
    blitzTimerId_ = platform_.timers.after(owner_, 1s, [this] { checkBlitzState(); });
}

} // namespace zindle
