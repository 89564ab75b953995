#include "toolkit/widgets/counter.hpp"

#include <algorithm>
#include <cstdint>

namespace zindle {
namespace {

/// A rise by more than this earns the fanfare.
constexpr int largeRise = 6;
/// A count that would take more steps than this leaps ahead, rather than click for hours.
constexpr std::int64_t mostSteps = 1000;

constexpr auto counterStepTime = 143ms;

} // namespace

void CountingDisplay::set(int target) {
    newValue_ = target;
    showTarget(target, false);
    if (std::int64_t{target} - value_ > largeRise)
        playFanfare();
    setFaze(nextValue());
}

void CountingDisplay::setInstant(int target) {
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

int CountingDisplay::nextValue() const {
    const std::int64_t diff = std::int64_t{newValue_} - value_;
    const std::int64_t leftAfterStep = diff - std::clamp<std::int64_t>(diff, -1, 1);
    return static_cast<int>(newValue_ - std::clamp(leftAfterStep, -mostSteps, mostSteps));
}

void CountingDisplay::setFaze(int value) {
    value_ = value;
    showStep(value);
    setAlign();
    ui.platform.timers.after(*this, pace_.stepTime, [this] { stepAnim(); });
}

void CountingDisplay::stepAnim() {
    if (value_ != newValue_)
        setFaze(nextValue());
}

void CountingDisplay::setX(double left) {
    x = xPos_ = left;
    setAlign();
}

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

clsCounter::clsCounter(Ui& services, int value) : CountingDisplay(services, {.stepTime = counterStepTime}) {
    setInstant(value);
}

void clsCounter::showStep(int value) {
    if (glyphText)
        glyphText->setText(value);
    playDirectly("button_16.wav");
}

void clsCounter::playFanfare() {
    playDirectly("youwin.wav");
}

} // namespace zindle
