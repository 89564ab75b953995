/*
 * Plays the entrance and exit of a text as tweens on its glyph nodes or on the whole text. start()
 * schedules both phases at once by means of delays and sets one timer for their common end, where
 * finish() informs listeners and then removes or repeats the text. The tweens belong to run_,
 * which stop() renews; the listener belongs to listening_, which lasts until remove(), so restarts
 * do not register it again.
 */
#include "toolkit/text/in_out_transition.hpp"

#include "platform/platform.hpp"
#include "toolkit/text/glyph_text.hpp"

namespace zindle {
namespace {

constexpr auto completionEvent = "transitionComplete";

} // namespace

// What schedule() needs to serve either phase; start counts from the call of
// InOutTransition::start(), and tween selects tweenIn() or tweenOut().
struct InOutTransition::Phase {
    Millis start;
    Millis charDelay;
    Millis tweenTime;
    TransitionMode mode;
    Tween (InOutTransition::*tween)(Node&, Millis delay);
};

Platform& InOutTransition::platform() const {
    return text_.package().platform();
}

void InOutTransition::apply(TextTransition params) {
    // stop() would not do here, since it leaves the previous listener registered.
    remove();
    InOutEffect_ = std::move(params);
    if (InOutEffect_->CompleteListener)
        platform().events[completionEvent].listen(listening_, InOutEffect_->CompleteListener);
    if (InOutEffect_->startNow)
        start();
}

void InOutTransition::start() {
    if (!InOutEffect_)
        return;
    const TextTransition& params = *InOutEffect_;
    if (params.restoreOnComplete)
        saved_ = {TextPose::of(text_), text_.isVisible};
    stop();

    Millis total = 0ms;
    if (params.AnimateFrom)
        total = schedule({params.inDelay, params.inCharDelay, params.AnimateFrom->time, params.inMode,
                          &InOutTransition::tweenIn});
    // The exit's delay counts from the end of the entrance, or from 0 if there is none.
    if (params.AnimateTo)
        total = schedule({total + params.outDelay, params.outCharDelay, params.AnimateTo->time,
                          params.outMode, &InOutTransition::tweenOut});
    InOutTimer_ = platform().timers.after(text_, total, [this] { finish(); });
}

/// Starts the tweens of a phase and tells when it is over.
Millis InOutTransition::schedule(const Phase& phase) {
    if (phase.mode == TransitionMode::all) {
        // The text moves as one, so the delay per character plays no part.
        textTweens_.push_back((this->*phase.tween)(text_, phase.start));
        return phase.start + phase.tweenTime;
    }
    const auto& glyphs = text_.glyphGroup().children();
    const std::size_t count = glyphs.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Tween tween =
            (this->*phase.tween)(*glyphs[i], std::max<Millis>(phase.start + turnOf(phase, i, count), 0ms));
        // These handles serve isActive() alone; the other tweens need none, as run_ owns them all.
        if (i == 0 || i + 1 == count)
            outerGlyphTweens_.push_back(tween);
    }
    // Five glyphs 100 ms apart with tweens of 500 ms take 1000 ms from the phase's start. In
    // leftRight order the last one begins at 400 and ends at 900, which leaves one character delay
    // to spare.
    return phase.start + phase.charDelay * count + phase.tweenTime;
}

Millis InOutTransition::turnOf(const Phase& phase, std::size_t index, std::size_t count) const {
    switch (phase.mode) {
    case TransitionMode::rightLeft: return phase.charDelay * (count - 1 - index);
    case TransitionMode::random:
        // Can be negative, which is why schedule() cuts the sum off at 0: with 5 glyphs and 100
        // ms, a fraction of 0.5 gives 150 but 0.1 gives -50.
        return std::chrono::ceil<std::chrono::milliseconds>(
            phase.charDelay * count * platform().random.fraction() - phase.charDelay);
    default: return phase.charDelay * index;
    }
}

Tween InOutTransition::tweenIn(Node& node, Millis delay) {
    if (InOutEffect_->hideCharsBefore)
        node.isVisible = false;
    // A copy, because each node needs its own delay and callbacks. An onStart in the caller's
    // parameters is replaced; tweenOut() replaces onComplete as well.
    TweenParams tween = *InOutEffect_->AnimateFrom;
    tween.delay = delay;
    tween.owner = &run_;
    tween.onStart = [this, &node] {
        node.isVisible = true;
        platform().audio.play(InOutEffect_->InSound, SoundKind::effect);
    };
    return platform().tweens.from(node, std::move(tween));
}

Tween InOutTransition::tweenOut(Node& node, Millis delay) {
    TweenParams tween = *InOutEffect_->AnimateTo;
    tween.delay = delay;
    tween.owner = &run_;
    tween.onStart = [this] { platform().audio.play(InOutEffect_->OutSound, SoundKind::effect); };
    tween.onComplete = [this, &node] { node.isVisible = !InOutEffect_->hideCharsAfter; };
    return platform().tweens.to(node, std::move(tween));
}

void InOutTransition::finish() {
    if (InOutEffect_->CompleteListener) {
        // The lease ends when run_ is renewed. After that InOutEffect_ may be empty, or this
        // object gone, so no member may be touched.
        const Lease run(run_);
        platform().events[completionEvent].emit(text_);
        if (!run) // a listener has stopped or replaced the transition, or deleted the text
            return;
    }
    // Removal takes precedence over looping.
    if (InOutEffect_->autoRemoveText) {
        text_.remove();
    } else if (InOutEffect_->loop) {
        // Fresh glyphs undo what the exit did to the old ones. redraw() restarts the transition
        // itself if restartOnChange is set, so start() is called only otherwise.
        text_.redraw();
        if (!InOutEffect_->restartOnChange)
            start();
    }
}

void InOutTransition::stop() {
    for (Tween& tween : textTweens_)
        tween.skipToEnd();
    // Comes after the skipping, whose end values would otherwise overwrite the saved pose.
    if (saved_) {
        saved_->pose.applyTo(text_);
        text_.isVisible = saved_->isVisible;
    }
    textTweens_.clear();
    outerGlyphTweens_.clear();
    run_.renew();
    InOutTimer_.cancel();
}

void InOutTransition::remove() {
    // Has to run first: it needs saved_, and the tween callbacks read InOutEffect_ until it has
    // ended them.
    stop();
    listening_.renew();
    InOutEffect_.reset();
    saved_.reset();
}

bool InOutTransition::isActive() const {
    return std::ranges::any_of(textTweens_, &Tween::isActive) ||
           std::ranges::any_of(outerGlyphTweens_, &Tween::isActive);
}

} // namespace zindle
