/*
 * Turns emission plans into particles and a sound. `start` sets `runningFor_` to zero, `advance`
 * adds the elapsed time and emits what each plan owes by then, and once all plans are over
 * `finishRun` rewinds, removes or stops the emitter. `fire` emits at once and leaves the run
 * alone. Particles go into a batch added to the emitter's parent group and moved on by the
 * particle system, so they outlast the emitter.
 */
#include "platform/particles/emitter.hpp"

#include "platform/particles/particles.hpp"

namespace zindle {
namespace {

constexpr Size markerSize{4, 16};

/// How many particles a plan has given before the emitter has run for `time`.
int bornBefore(const EmissionPlan& plan, Millis time) {
    constexpr double roundingSlack = 1e-6;
    const Millis active = std::min(time - plan.delay, plan.duration);
    // Births fall at 0, 1/rate, 2/rate and so on, hence the ceiling: at 10 a second, 250 ms give
    // ceil(2.5) = 3. The slack keeps 3.0000000001 from counting as 4. During the delay the active
    // time is negative and the result is 0.
    return static_cast<int>(std::max(0.0, std::ceil(plan.rate * (active / 1s) - roundingSlack)));
}

} // namespace

Emitter::Emitter(Particles& system, const EmitterParams& params) : system_(system), params_(params) {
    setPosition(params.at);
    rotation = params.rotation;
}

void Emitter::attach(std::string_view typeName, const EmissionPlan& plan) {
    const DefinedParticleType* const type = system_.findType(typeName);
    if (!type)
        return;
    if (std::ranges::find(attachments_, type, &Attachment::type) != attachments_.end())
        system_.report(typeName, "is attached already");
    else
        attachments_.push_back({type, plan});
}

void Emitter::start() {
    raiseBatch();
    // Has to precede the sound check, which reads `runningFor_`.
    rewind();
    playSoundIfDue();
}

void Emitter::stop() {
    runningFor_.reset();
    if (sound_.stopsWithEmitter)
        playback_.stop();
}

void Emitter::fire() {
    raiseBatch();
    // The rate is a plain count here, cut to a whole number: 7.9 gives 7.
    for (const Attachment& attachment : attachments_)
        emit(*attachment.type, static_cast<int>(attachment.plan.rate));
    playSound();
}

void Emitter::advance(Millis elapsed) {
    if (!runningFor_)
        return;
    const Millis time = *runningFor_ += elapsed;
    // Stays true when nothing is attached, so such a run ends on its first call.
    bool hasRunOut = true;
    for (auto& [type, plan, born] : attachments_) {
        const int due = bornBefore(plan, time);
        // Emits only the growth of the total, so uneven frames lose nothing: totals of 3 and then
        // 5 give 2 the second time.
        emit(*type, due - std::exchange(born, due));
        hasRunOut = hasRunOut && hasReached(time, plan.delay + plan.duration);
    }
    playSoundIfDue();
    if (hasRunOut)
        finishRun();
}

void Emitter::rewind() {
    runningFor_ = 0ms;
    hasSounded_ = false;
    for (Attachment& attachment : attachments_)
        attachment.born = 0;
}

void Emitter::finishRun() {
    if (params_.loops)
        rewind();
    else if (params_.deletesItself)
        remove();
    else
        stop();
}

void Emitter::emit(const DefinedParticleType& type, int count) {
    if (count <= 0 || isGone())
        return;
    // A new batch starts when the last one has emptied and gone, or when the emitter has changed
    // groups; the old batch plays out where it is.
    if (!batch_ || batch_->parent() != parent())
        batch_ = system_.batches_.emplace_back(parent()->add<ParticleBatch>());
    while (count-- > 0)
        batch_->particles.emplace_back(type, *this, system_.random_);
}

void Emitter::raiseBatch() {
    if (batch_)
        batch_->toFront();
}

void Emitter::playSoundIfDue() {
    // The flag is set only once the delay has passed, because `&&` skips the exchange until then.
    if (hasReached(*runningFor_, sound_.delay) && !std::exchange(hasSounded_, true))
        playSound();
}

void Emitter::playSound() {
    if (sound_.stopsWithEmitter) // only the latest play could be stopped later
        playback_.stop();
    Audio& audio = system_.audio_;
    playback_ = sound_.channel
                    ? audio.playOn(*sound_.channel, sound_.sound, sound_.options, SoundKind::effect)
                    : audio.play(sound_.sound, SoundKind::effect, sound_.options);
}

void Emitter::paint(DrawList& list, const Paint& paint) const {
    if (params_.showsMarker)
        list.push_back({.corners = cornersOf(Rect::around({}, markerSize), paint.toScreen),
                        .colour = Rgba{}.faded(paint.alpha)});
}

} // namespace zindle
