/*
 * Turns finger positions and elapsed time into a scroll position. A touch runs through grab, drag
 * and fling; after that, advance fades the velocity and springs any overshoot back. Grab must come
 * before drag, which measures from the anchor that grab sets.
 */
#include "platform/controls/scroller.hpp"

#include <algorithm>
#include <cmath>

namespace zindle {
namespace {

// Each is the time in which something falls to 1/e.
constexpr Millis flingTime = 325ms;
constexpr Millis nudgeTime = 60ms;
constexpr Millis brakeTime = 20ms; // of the velocity beyond an end
constexpr Millis springTime = 80ms;

constexpr Millis trailTime = 100ms;
/// Beyond an end the content follows the finger by this share only.
constexpr double stretch = 0.4;

// Per millisecond.
constexpr double slowestSpeed = 0.01;
constexpr double rushingSpeed = 0.15;
constexpr double fastestSpeed = 8;

constexpr double unseenDistance = 0.25;

} // namespace

bool Scroller::isRushing() const {
    return std::abs(velocity_) > rushingSpeed;
}

void Scroller::grab(double finger, Millis now) {
    velocity_ = 0;
    // Undoes the damping in drag, so content caught beyond an end does not jump. At -40 the anchor
    // is finger - 100; drag at the same finger gets -100, then adds 60, which is -40 again.
    anchor_ = finger + position_ + overshoot() * (1 / stretch - 1);
    trail_ = {{finger, now}};
}

void Scroller::drag(double finger, Millis now) {
    position_ = anchor_ - finger;
    position_ -= overshoot() * (1 - stretch);
    trail_.push_back({finger, now});
    forgetOldSamples(now);
}

void Scroller::fling(Millis now) {
    forgetOldSamples(now);
    // A finger that rested for over 100 ms leaves no samples, so the zero velocity from grab
    // stays. Samples from one instant would mean dividing by zero.
    if (trail_.empty() || trail_.front().time == now)
        return;
    const double speed = (trail_.front().finger - trail_.back().finger) / (now - trail_.front().time).count();
    velocity_ = std::clamp(speed, -fastestSpeed, fastestSpeed);
    glideTime_ = flingTime;
}

void Scroller::nudge(double distance) {
    // Velocity times glide time is the distance still to go, so quick nudges add up instead of
    // replacing each other.
    const double goal = std::clamp(position_ + velocity_ * glideTime_.count() + distance, 0.0, range_);
    glideTime_ = nudgeTime;
    velocity_ = (goal - position_) / glideTime_.count();
}

void Scroller::advance(Millis elapsed) {
    const Millis fadeTime = overshoot() * velocity_ > 0 ? brakeTime : glideTime_;
    if (velocity_ != 0) {
        const double kept = std::exp(-elapsed / fadeTime);
        position_ += velocity_ * fadeTime.count() * (1 - kept);
        velocity_ = std::abs(velocity_ * kept) < slowestSpeed ? 0 : velocity_ * kept;
    }
    const double beyond = overshoot() * std::exp(-elapsed / springTime);
    // Dropping the last small remainder puts it exactly on the end, so that isMoving can turn
    // false.
    position_ = std::clamp(position_, 0.0, range_) + (std::abs(beyond) < unseenDistance ? 0 : beyond);
}

double Scroller::overshoot() const {
    return position_ - std::clamp(position_, 0.0, range_);
}

void Scroller::forgetOldSamples(Millis now) {
    while (!trail_.empty() && now - trail_.front().time > trailTime)
        trail_.pop_front();
}

} // namespace zindle
