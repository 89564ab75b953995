/*
 * A timer compares the target with the shown score and takes over the whole difference in one
 * step, so several calls of set between two ticks give one click.
 */
#include "dormant/game/polled_score.hpp"

namespace zindle {
namespace {

constexpr auto refreshTime = 100ms;

} // namespace

clsGameControlGameScore_new0::clsGameControlGameScore_new0(Timers& timers, SoundGroup& sound)
    : sound_(sound) {
    timers.every(*this, refreshTime, [this] { refreshTimer(); });
}

void clsGameControlGameScore_new0::refreshTimer() {
    if (addScore_ == score_)
        return;
    sound_.play("addScoreSound");
    score_ = addScore_;
    if (glyphText)
        glyphText->setText(std::to_string(score_));
}

} // namespace zindle
