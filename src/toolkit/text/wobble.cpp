/*
 * Swings a text, or each of its glyphs, around a rest pose by means of a repeating timer. start()
 * records the rest poses, tick() computes every position afresh from them so that no error builds
 * up, and stop() puts them back. The swingers point directly at nodes, so the animation must be
 * stopped before the glyphs are replaced.
 */
#include "toolkit/text/wobble.hpp"

#include "platform/platform.hpp"
#include "toolkit/text/glyph_text.hpp"

namespace zindle {
namespace {

/// The first ticks only take the start time, so that a slow first frame does not eat into the delay.
constexpr int ticksToWarmUp = 2;

} // namespace

void TextWobble::apply(const TextAnimation& params) {
    // Must precede the assignment, because stop() reads the settings of the animation that is
    // running.
    stop();
    AnimEffect_ = params;
    if (params.startNow)
        start();
    text_.package().progress("--> FXGlyph:applyAnimation(): STARTED ANIMATION.");
}

void TextWobble::start() {
    Platform& platform = text_.package().platform();
    if (!AnimEffect_) {
        platform.console.print(
            "!!! FXGlyph:startAnimation(): NO ANIMATION DEFINED. USE applyAnimation() FIRST.");
        return;
    }
    stop();
    // Taken before enlist() may overwrite it with startAlpha; stop() puts it back last.
    textAlpha_ = text_.alpha;
    if (AnimEffect_->charWise) {
        double phase = 0;
        // Neighbours are one radian apart, beginning with 1, which sends a wave along the text.
        for (const auto& glyph : text_.glyphGroup().children())
            enlist(*glyph, ++phase);
    } else {
        enlist(text_, 0);
    }
    warmUpTicks_ = ticksToWarmUp;
    AnimTimer_ = platform.timers.every(text_, 1ms, [this] { tick(); });
    text_.package().progress("--> FXGlyph:startAnimation(): STARTED ANIMATION.");
}

void TextWobble::enlist(Node& node, double phase) {
    // Set before the pose is recorded, so the alpha swings around startAlpha.
    node.alpha = AnimEffect_->startAlpha.value_or(node.alpha);
    swingers_.push_back({&node, TextPose::of(node), phase});
}

void TextWobble::stop() {
    // A pending timer means that start() found settings, so AnimEffect_ can be read below.
    if (!AnimTimer_.isPending())
        return;
    AnimTimer_.cancel();
    for (const Swinger& swinger : swingers_)
        swinger.rest.applyTo(*swinger.node);
    swingers_.clear();
    if (!AnimEffect_->charWise)
        text_.alpha = textAlpha_;
    text_.package().progress("--> FXGlyph:stopAnimation(): STOPPED ANIMATION.");
}

void TextWobble::remove() {
    if (!AnimEffect_)
        return;
    stop();
    AnimEffect_.reset();
    text_.package().progress("--> FXGlyph:removeAnimation(): REMOVED ANIMATION.");
}

void TextWobble::tick() {
    const Millis now = text_.package().platform().clock.now();
    if (warmUpTicks_ > 0) {
        --warmUpTicks_;
        // The last warm-up tick sets the time from which the delay counts.
        startTime_ = now;
        return;
    }
    if (!hasReached(now, startTime_ + AnimEffect_->delay))
        return;
    for (const Swinger& swinger : swingers_)
        swing(swinger, now / AnimEffect_->frequency + swinger.phase);

    // The duration begins after the delay, and 0 means endless. This check follows the loop
    // because stop() empties the list of swingers.
    if (AnimEffect_->duration > 0ms && now > startTime_ + AnimEffect_->delay + AnimEffect_->duration) {
        stop();
        if (AnimEffect_->autoRemoveText)
            text_.remove();
    }
}

void TextWobble::swing(const Swinger& swinger, double angle) const {
    const auto move = [&](Property property, double rest, std::optional<double> range, double share) {
        // A property without a range is not written at all. With a rest value of 100 and a range
        // of 10, a share of 0.5 gives 105.
        if (range)
            swinger.node->set(property, rest + *range * share);
    };
    const TextPose& rest = swinger.rest;
    const double sine = std::sin(angle);
    move(Property::alpha, rest.alpha, AnimEffect_->alphaRange, sine);
    move(Property::xScale, rest.xScale, AnimEffect_->xScaleRange, sine);
    move(Property::yScale, rest.yScale, AnimEffect_->yScaleRange, sine);
    move(Property::rotation, rest.rotation, AnimEffect_->rotationRange, sine);
    move(Property::x, rest.position.x, AnimEffect_->xRange, sine);
    // The cosine puts y a quarter swing ahead of x, so equal ranges trace a circle.
    move(Property::y, rest.position.y, AnimEffect_->yRange, std::cos(angle));
}

} // namespace zindle
