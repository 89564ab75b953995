/*
 * Turns each touch into an emitter that moves with the finger, short-lived lines and now and then
 * a sound. The latest points are held until the touch ends and then cleared, so that the next
 * stroke is not joined to this one.
 */
#include "game/effects/finger_trail.hpp"

#include "core/config.hpp"
#include "platform/display/shapes.hpp"

namespace zindle {
namespace {

constexpr std::size_t trailPoints = 5;
constexpr double trailWidth = 20;
constexpr auto trailTime = 150ms;
constexpr double swishDistance = 10;
constexpr auto swishPause = 50ms;

} // namespace

FingerTrail::FingerTrail(Ui& ui, SoundGroup& sound)
    : platform_(ui.platform), sound_(sound),
      emitter_(platform_.particles.createEmitter(*this, "E1", {.at = {100, 100}})) {
    emitter_->attach("FairyDust", {.rate = 30, .duration = 50ms});
    emitter_->setScale(ui.config.mapScale);
}

void FingerTrail::follow(const Touch& touch) {
    if (emitter_) {
        emitter_->setPosition(touch.at);
        if (touch.phase == TouchPhase::began)
            emitter_->start();
        else if (touch.isOver())
            emitter_->stop();
    }
    drawSlashLine(touch.at);
    if (touch.isOver())
        endPoints_.clear();
}

void FingerTrail::drawSlashLine(Point point) {
    // Checked before the push, while the front is still the previous point. The gate lets through
    // at most one sound in 50 ms.
    if (!endPoints_.empty() && length(point - endPoints_.front()) > swishDistance && !soundGate_.isPending())
        playRandomSlashSound();

    endPoints_.push_front(point);
    if (endPoints_.size() > trailPoints)
        endPoints_.pop_back();
    // Joins each held point to the new one, so a touch adds up to five lines. The first has no
    // length, since the new point is already in the list.
    for (const Point held : endPoints_) {
        auto& line = add<Line>(Stroke{held, point, trailWidth});
        platform_.tweens.to(
            line, {.time = trailTime, .alpha = 0, .width = 0, .onComplete = [&line] { line.remove(); }});
    }
}

void FingerTrail::playRandomSlashSound() {
    sound_.play(fmt::format("slash{}", platform_.random.between(1, 3)));
    soundGate_ = platform_.timers.after(*this, swishPause, [] {});
}

} // namespace zindle
