/*
 * Runs a picture's life by two tweens on its alpha, one in and one out, with removal at the end of
 * the second. A flag lets only the first fade-out through, and it cancels the fade-in so that the
 * two never pull at alpha together.
 */
#include "game/field/balloon.hpp"

#include "core/config.hpp"
#include "platform/platform.hpp"

#include <utility>

namespace zindle {
namespace {

constexpr auto fadeInTime = 400ms;

} // namespace

Balloon::Balloon(Ui& ui, const BalloonLook& look, Point anchor, double unit)
    : Image(ui.platform.pictures.load(ui.config.path_image + look.picture)), tweens_(ui.platform.tweens),
      touchFadeTime_(look.touchFadeTime) {
    setPosition(anchor + look.offset * unit);
    setScale(look.scale * unit);
}

void Balloon::fadeIn(const Owner& owner, Action onShown) {
    fadeIn_ = tweens_.from(
        *this, {.time = fadeInTime, .alpha = 0, .owner = &owner, .onComplete = std::move(onShown)});
}

void Balloon::fadeOut(Millis time) {
    if (std::exchange(isLeaving_, true))
        return;
    fadeIn_.cancel();
    tweens_.to(*this, {.time = time, .alpha = 0, .onComplete = [this] { remove(); }});
}

void Balloon::yieldToTouch(const UserData& userData) {
    onTouch = [this, &userData](const Touch&) {
        // Read at each touch, so a change in the profile counts at once.
        if (userData.BalloonTouchable == 1)
            fadeOut(touchFadeTime_);
        return false;
    };
}

} // namespace zindle
