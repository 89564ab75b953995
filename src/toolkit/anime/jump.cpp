/*
 * Translates animation requests into one of two mechanisms. Moves, pulses and hops become lists of
 * relative steps for execute(), which applies them frame by frame. The elastic, flying and
 * squashing actions instead hand target values to the platform's tweens. actions() offers all of
 * them by name for requests that are not typed.
 */
#include "toolkit/anime/jump.hpp"

namespace zindle {
namespace {

constexpr double faintAlpha = 0.05;
constexpr double squashedXScale = 1.5;
constexpr double squashedYScale = 0.7;

AnimeStep wait(Millis time) {
    // A motion with a time but no changes leaves the object as it is and merely lets the time
    // pass.
    return transitionTo({.time = time});
}

AnimeStep scaleBy(double factor, Millis time, Easing transition) {
    return transitionTo({.time = time, .transition = transition, .xScale = factor, .yScale = factor});
}

/// Gives the last step the completion of the request.
std::vector<AnimeStep> completed(const auto& param, std::vector<AnimeStep> steps) {
    // Only the last step reports, so the caller hears once, after the whole sequence. The list
    // must not be empty.
    steps.back().motion.owner = param.owner;
    steps.back().motion.onComplete = param.onComplete;
    return steps;
}

TweenParams elasticTween(const Node& object, const Elastic& param) {
    // Tweens take absolute values, so the offset is added to the present one: x at 100 with an
    // offset of -30 gives 70. An absent offset stays absent. The sum is made at the call, so a
    // move during the delay is not taken into account.
    const auto shifted = [](double own, std::optional<double> by) { return by ? own + *by : by; };
    return {.time = param.time,
            .delay = param.delay,
            .easing = Easing::outElastic,
            .x = shifted(object.x, param.x),
            .y = shifted(object.y, param.y),
            .xScale = param.xScale,
            .yScale = param.yScale,
            .rotation = shifted(object.rotation, param.rotation)};
}

} // namespace

void clsAnimePluginJump::moveTo(Animated object, const Motion& motion) const {
    execute(object, {transitionTo(motion)});
}

void clsAnimePluginJump::moveFrom(Animated object, const Motion& motion) const {
    execute(object, {transitionFrom(motion)});
}

RunId clsAnimePluginJump::moveFromTo(Animated object, const MoveFromTo& param) const {
    if (!object)
        return {};
    object->pivot = object->bounds().centre();
    // Alpha changes are factors, so the start must not be 0. From 0.05, the factor 1 / 0.05 = 20
    // leads to 1, and the final factor of 0.05 leads back to 0.05.
    object->alphaLong = object->alpha = faintAlpha;
    object->setPosition({param.xFrom, param.yFrom});

    // The steps below add up to 20 tenths, twice param.time: a time of 500 ms gives tenths of 50
    // ms and a run of about 1000 ms.
    const Millis tenth = param.time / 10;
    // The object is made visible only here, after the first wait, so one that was hidden stays
    // hidden until then.
    const AnimeStep appear{.motion = {.time = tenth, .alpha = 1 / faintAlpha},
                           .onBegin = [object] { object->isVisible = true; }};
    const AnimeStep move{{.time = 2 * tenth, .transition = Easing::inQuad, .x = param.xTo, .y = param.yTo}};
    const AnimeStep fade{{.time = tenth, .alpha = faintAlpha}};
    return execute(object, completed(param, {wait(2 * tenth), appear, wait(4 * tenth), move, wait(2 * tenth),
                                             wait(4 * tenth), fade, wait(4 * tenth)}));
}

void clsAnimePluginJump::scaleBoom(Animated object, const ScaleBoom& param) const {
    // The two factors cancel out, so the object returns to whatever scale it had: with 1.25, a
    // scale of 2 goes to 2.5 and, times 0.8, back to 2.
    AnimeStep grow = scaleBy(param.scale, param.time / 2, Easing::inQuad);
    // Only the first half carries the delay, so shrinking follows growing without a pause.
    grow.motion.delay = param.delay;
    execute(object, completed(param, {grow, scaleBy(1 / param.scale, param.time / 2, Easing::outQuad)}));
}

void clsAnimePluginJump::macJump(Animated object, const MacJump& param) const {
    // The easings mirror each other: the object slows towards the top and gains speed on the way
    // down. Equal and opposite heights bring it back to its start.
    const AnimeStep rise{{.time = param.time / 2, .transition = Easing::outQuad, .y = -param.height}};
    const AnimeStep fall{{.time = param.time / 2, .transition = Easing::inQuad, .y = param.height}};
    execute(object, completed(param, {rise, fall}));
}

void clsAnimePluginJump::elasticFrom(Animated object, const Elastic& param) const {
    if (object)
        ui_.platform.tweens.from(*object, elasticTween(*object, param));
}

void clsAnimePluginJump::elasticTo(Animated object, const Elastic& param) const {
    if (object)
        ui_.platform.tweens.to(*object, elasticTween(*object, param));
}

void clsAnimePluginJump::flyTo(Animated target, const FlyTo& param) const {
    if (target)
        ui_.platform.tweens.to(*target, {.time = param.time,
                                         .easing = Easing::outQuad,
                                         .x = param.xTo,
                                         .y = param.yTo,
                                         .alpha = param.alpha});
}

void clsAnimePluginJump::preJump(Animated target, const PreJump& param) const {
    if (!target)
        return;
    // Captures the platform's tweens and copies of the rest, but not the plug-in, which may be
    // gone when the first half completes and starts the second.
    const auto scaleTo = [&tweens = ui_.platform.tweens, target, param](double x, double y, Action then) {
        tweens.to(*target, {.time = param.time,
                            .easing = Easing::inQuad,
                            .xScale = x,
                            .yScale = y,
                            .onComplete = std::move(then)});
    };
    scaleTo(squashedXScale, squashedYScale, [scaleTo] { scaleTo(1, 1, {}); });
}

AnimePlugin clsAnimePluginJump::actions() const {
    using Jump = clsAnimePluginJump;
    // namedAction() copies the plug-in into each entry, so the table outlives the object it came
    // from. Of these actions only moveFromTo gives back a run that can be followed; the others
    // give an empty one.
    return {
        {"moveTo", namedAction(*this, &Jump::moveTo)},
        {"moveFrom", namedAction(*this, &Jump::moveFrom)},
        {"moveFromTo", namedAction(*this, &Jump::moveFromTo)},
        {"scaleBoom", namedAction(*this, &Jump::scaleBoom)},
        {"macJump", namedAction(*this, &Jump::macJump)},
        {"elasticFrom", namedAction(*this, &Jump::elasticFrom)},
        {"elasticTo", namedAction(*this, &Jump::elasticTo)},
        {"flyTo", namedAction(*this, &Jump::flyTo)},
        {"preJump", namedAction(*this, &Jump::preJump)},
    };
}

} // namespace zindle
