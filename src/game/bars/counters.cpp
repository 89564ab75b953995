/*
 * Turns the steps of two counts into text and sound. The score rewrites and pulses its text on
 * each step, while the step-back counter writes the target at once and leaves only the sound to
 * its steps. Both skip the writing while no text or button is attached, yet still play their
 * sounds.
 */
#include "game/bars/counters.hpp"

#include "core/config.hpp"
#include "toolkit/ui.hpp"

#include <utility>

namespace zindle {
namespace {

constexpr CountingPace scorePace{.stepTime = 99ms, .instantDelay = 10ms};
constexpr CountingPace stepBackPace{.stepTime = 55ms};
constexpr auto pulseTime = 67.5ms;

} // namespace

clsGameControlGameScore::clsGameControlGameScore(Ui& services, SoundGroup& sound, Count score)
    : CountingDisplay(services, scorePace), sound_(sound) {
    setInstant(score);
}

// Writes only when the change is instant; otherwise showStep brings the text along.
void clsGameControlGameScore::showTarget(Count target, bool isInstant) {
    if (glyphText && isInstant)
        glyphText->setText(ui.config.showScore(target));
}

// The text is tested before the exchange, so a step without one cannot leave isPulsing_ set with
// no tween to clear it.
void clsGameControlGameScore::showStep(Count value) {
    if (glyphText)
        glyphText->setText(ui.config.showScore(value));
    // Counts that overlap would pile their pulses up, each doubling the one before, so they share one.
    if (glyphText && !std::exchange(isPulsing_, true))
        anime.jump().moveFrom(glyphText, {.time = pulseTime,
                                          .y = glyphText->scaledSize().height / 3,
                                          .xScale = 2,
                                          .yScale = 2,
                                          .alpha = 0.1,
                                          .owner = this,
                                          .onComplete = [this] { isPulsing_ = false; }});
    sound_.play("addScoreSound");
}

void clsGameControlGameScore::playFanfare() {
    sound_.play("addScoreSoundWin");
}

clsGameControlStepBack::clsGameControlStepBack(Ui& services, Count charges)
    : CountingDisplay(services, stepBackPace) {
    setInstant(charges);
}

// The constructor's setInstant ran before there was a button, so the label is first written here,
// from newValue().
void clsGameControlStepBack::setButton(UiButton* button) {
    thisButton_ = button;
    showTarget(newValue(), true);
}

void clsGameControlStepBack::showTarget(Count target, bool /*isInstant*/) {
    if (thisButton_)
        thisButton_->setLabel(fmt::format("{}|{}", ui.config.txt.get("btStepBack"), target));
}

void clsGameControlStepBack::showStep(Count /*value*/) {
    playDirectly("button_16.wav");
}

void clsGameControlStepBack::playFanfare() {
    playDirectly("youwin.wav");
}

} // namespace zindle
