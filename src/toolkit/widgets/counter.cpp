/*
 * Moves a shown number to its target through a chain of timed steps, leaving the look and sound of
 * a step to virtual methods. `set` and `setInstant` store the target and announce it; `setFaze`
 * then shows a number and books `stepAnim`, which calls `setFaze` again until no difference is
 * left.
 */
#include "toolkit/widgets/counter.hpp"

#include <algorithm>

namespace zindle {
namespace {

/// A rise by more than this earns the fanfare.
constexpr int largeRise = 6;
/// A count that would take more steps than this leaps ahead, rather than click for hours.
constexpr CountingDisplay::Count mostSteps = 1000;

constexpr auto counterStepTime = 143ms;

} // namespace

void CountingDisplay::set(Count target) {
    newValue_ = target;
    showTarget(target, false);
    // Has to be asked before `setFaze`, which moves `value_` and so shrinks the difference.
    if (diff() > largeRise)
        playFanfare();
    setFaze(nextValue());
}

void CountingDisplay::setInstant(Count target) {
    newValue_ = target;
    showTarget(target, true);
    if (pace_.instantDelay)
        ui.platform.timers.after(*this, *pace_.instantDelay, [this, target] { setFaze(target); });
    else
        setFaze(target);
}

void CountingDisplay::reset() {
    value_ = 0;
    set(0);
}

// From 0 to 5, 4 remain after the step, so the next number is 1. From 0 to 5000 the rest is cut to
// 1000, so the first step lands on 4000. Counting down works the same way with negative
// differences.
CountingDisplay::Count CountingDisplay::nextValue() const {
    const Count leftAfterStep = diff() - std::clamp<Count>(diff(), -1, 1);
    return newValue_ - std::clamp(leftAfterStep, -mostSteps, mostSteps);
}

void CountingDisplay::setFaze(Count value) {
    value_ = value;
    showStep(value);
    setAlign();
    ui.platform.timers.after(*this, pace_.stepTime, [this] { stepAnim(); });
}

void CountingDisplay::stepAnim() {
    if (diff() != 0)
        setFaze(nextValue());
}

void CountingDisplay::setX(double left) {
    x = xPos_ = left;
    setAlign();
}

// Starts from the stored `xPos_`, not from `x`, so repeated calls do not add up.
void CountingDisplay::setAlign() {
    if (align == Align::right)
        x = xPos_ - xDelta;
}

Placement CountingDisplay::placement() {
    return {.isScale = false, .setX = [this](double left) { setX(left); }};
}

void CountingDisplay::playDirectly(std::string_view file) const {
    Audio& audio = ui.platform.audio;
    audio.play(audio.load(fmt::format("sound/{}", file)), SoundKind::effect);
}

clsCounter::clsCounter(Ui& services, Count value) : CountingDisplay(services, {.stepTime = counterStepTime}) {
    // Runs before the owner can give a `glyphText`, hence the test in `showStep`.
    setInstant(value);
}

void clsCounter::showStep(Count value) {
    if (glyphText)
        glyphText->setText(std::to_string(value));
    playDirectly("button_16.wav");
}

void clsCounter::playFanfare() {
    playDirectly("youwin.wav");
}

} // namespace zindle
