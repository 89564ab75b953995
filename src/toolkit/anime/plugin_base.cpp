/*
 * Plays lists of animation steps, one step after another, on a single object. execute() puts them
 * in a shared Run and registers a timer on the object that calls frame() on every frame. frame()
 * applies the part of the motion that has fallen due since the last call, and exeCall() reports a
 * finished step and begins the next. Since only differences are applied, several runs can work on
 * one object together. The snapshots at the end are independent of the runs.
 */
#include "toolkit/anime/plugin_base.hpp"

#include <algorithm>
#include <array>

namespace zindle {
namespace {

// Ties a node property to the Motion field that changes it. A new field of either kind has no
// effect until it is listed in the matching table below.
struct Key {
    Property property;
    std::optional<double> Motion::*change;
};

constexpr std::array addedKeys{
    Key{Property::x, &Motion::x},
    Key{Property::y, &Motion::y},
    Key{Property::rotation, &Motion::rotation},
    Key{Property::width, &Motion::width},
    Key{Property::height, &Motion::height},
    Key{Property::maskX, &Motion::maskX},
    Key{Property::maskY, &Motion::maskY},
    Key{Property::maskRotation, &Motion::maskRotation},
};

constexpr std::array multipliedKeys{
    Key{Property::xScale, &Motion::xScale},
    Key{Property::yScale, &Motion::yScale},
    Key{Property::maskScaleX, &Motion::maskScaleX},
    Key{Property::maskScaleY, &Motion::maskScaleY},
};

/// What takes a value along the way from 1 to `factor`, between two points of progress.
double factorBetween(double factor, double from, double to) {
    // Dividing by the factor already reached makes the parts multiply up to the whole. For a
    // factor of 3, progress from 0 to 0.5 gives 2 and from 0.5 to 1 gives 3 / 2 = 1.5, together 3.
    // A reached value of 0 cannot be divided by, so the property is then left alone.
    const double reached = std::lerp(1.0, factor, from);
    return reached == 0 ? 1 : std::lerp(1.0, factor, to) / reached;
}

/// Applies the part of the motion that falls between two shares of its time.
void applyPart(Node& object, const Motion& motion, double from, double to) {
    // The easing is applied to both ends and the difference is used: an amount of 100 between
    // eased shares 0.25 and 0.75 adds 50.
    const double before = ease(motion.transition, from);
    const double after = ease(motion.transition, to);
    for (const auto [property, change] : addedKeys)
        if (const auto& amount = motion.*change)
            object.set(property, object.get(property) + *amount * (after - before));
    for (const auto [property, change] : multipliedKeys)
        if (const auto& factor = motion.*change)
            object.set(property, object.get(property) * factorBetween(*factor, before, after));
    if (motion.alpha) {
        // The next part goes on from alphaLong, not from the value that alpha holds.
        object.alphaLong = object.alphaLong.value_or(object.alpha) * factorBetween(*motion.alpha, from, to);
        object.set(Property::alpha, *object.alphaLong);
    }
}

/// Applies the whole motion at once, and turns it into the one that leads back.
void jumpAndReverse(Node& object, Motion& motion) {
    // Starts from the alpha now shown, not from a value left by an earlier motion.
    if (motion.alpha)
        object.alphaLong = object.alpha;
    applyPart(object, motion, 0, 1);

    // A shift of -1000 becomes +1000 and a factor of 2 becomes 0.5. A factor of 0 has no inverse
    // and stays as it is.
    const auto invert = [](std::optional<double>& factor) {
        if (factor && *factor != 0)
            factor = 1 / *factor;
    };
    for (const Key& key : addedKeys)
        if (auto& amount = motion.*key.change)
            amount = -*amount;
    for (const Key& key : multipliedKeys)
        invert(motion.*key.change);
    invert(motion.alpha);
}

class Run {
public:
    Run(const Clock& clock, Node& object, std::vector<AnimeStep> steps) : clock_(clock), object_(object) {
        callList_.reserve(steps.size());
        for (AnimeStep& step : steps) {
            // Taken before the step is moved from. The lease later tells whether the one to be
            // notified still exists; without an explicit owner that is the object itself.
            const Lease listener(step.motion.owner ? *step.motion.owner : object);
            callList_.push_back({std::move(step), listener});
        }
    }

    RunId id;

    void beginStep() {
        AnimeStep& step = callList_[index_].step;
        start_ = clock_.now();
        applied_ = 0;
        // Comes before the reverse jump, so the jump starts from whatever onBegin has changed.
        if (step.onBegin)
            step.onBegin();
        if (step.isReverse)
            jumpAndReverse(object_, step.motion);
    }

    void frame() {
        Motion& motion = callList_[index_].step.motion;
        const Millis elapsed = clock_.now() - start_;
        if (motion.delay) {
            // The frame that ends the delay only restarts the clock, so the motion itself begins
            // from share 0.
            if (hasReached(elapsed, *motion.delay)) {
                motion.delay.reset();
                start_ = clock_.now();
            }
            return;
        }
        // Capped at exactly 1, so a late frame cannot overshoot. With a time of 200 ms, frames at
        // 50 and 230 ms apply the shares 0 to 0.25 and 0.25 to 1.
        const double share = hasReached(elapsed, motion.time) ? 1 : elapsed / motion.time;
        applyPart(object_, motion, applied_, share);
        applied_ = share;
        if (share == 1)
            exeCall();
    }

private:
    struct Call {
        AnimeStep step;
        Lease listener;
    };

    /// Carries the run on from a step that has ended.
    void exeCall() {
        // Refers to the ended step, so it has to be bound before the index moves on.
        const auto& [step, listener] = callList_[index_];
        // The last step cancels the run before its completion is called, so the callback already
        // finds it over.
        if (++index_ == callList_.size())
            id.cancel();
        if (listener && step.motion.onComplete)
            step.motion.onComplete();
        // Asked after the callback, which may itself have ended the run.
        if (id.isPending())
            beginStep();
    }

    const Clock& clock_;
    Node& object_; // owns the run
    std::vector<Call> callList_;
    std::size_t index_ = 0;
    Millis start_{};
    double applied_ = 0; // the share of the present step's time
};

} // namespace

RunId clsAnimePluginBase::execute(Animated object, std::vector<AnimeStep> steps) const {
    if (!object || steps.empty())
        return {};
    const auto run = std::make_shared<Run>(ui_.platform.clock, *object, std::move(steps));
    run->id = ui_.platform.timers.everyFrame(*object, [run] { run->frame(); });
    // Called here and not left to the first frame, so a reverse step has moved the object out of
    // place before execute() returns.
    run->beginStep();
    return run->id;
}

void AnimeStates::saveState(const Node& object, const std::string& key) {
    // Saving under a key already in use replaces the earlier snapshot.
    stateList_[key] = {object.x, object.y, object.xScale, object.yScale};
}

std::optional<AnimeStates::State> AnimeStates::getState(const std::string& key) const {
    const auto found = stateList_.find(key);
    return found == stateList_.end() ? std::nullopt : std::optional(found->second);
}

} // namespace zindle
