/*
 * Supplies makers for two animation plug-ins, one that lets an object drift with the gyroscope and
 * one that only logs, and runs step lists of the older tween on the current base. An older step is
 * first cut down, by the name of its easing, to what that tween could change, and then goes to
 * clsAnimePluginBase::execute.
 */
#include "dormant/toolkit/anime_plugins.hpp"

#include "toolkit/anime/anime.hpp"

namespace zindle {
namespace {

/// The share of the way back that a drifting object goes at each event.
constexpr double pullBack = 0.01;

// An absent name is linear, while an empty result means that the name is unknown.
std::optional<Easing> oldEasing(const std::optional<std::string>& name) {
    if (!name)
        return Easing::linear;
    if (name == "inQuad")
        return Easing::inQuad;
    if (name == "outQuad")
        return Easing::outQuad;
    if (name == "inOutQuad" || name == "inoutQuad")
        return Easing::inOutQuad;
    return std::nullopt;
}

/// The step without the changes that the older tween cannot make.
AnimeStep reduced(const OldAnimeStep& old) {
    AnimeStep step = old.step;
    Motion& motion = step.motion;
    // Under an unknown name the motion is rebuilt from the five fields listed, so its other
    // changes fall back to their defaults.
    if (const auto easing = oldEasing(old.transition))
        motion.transition = *easing;
    else
        motion = {.time = motion.time,
                  .delay = motion.delay,
                  .alpha = motion.alpha,
                  .owner = motion.owner,
                  .onComplete = motion.onComplete};
    // Tests the easing and not the name, so both spellings lose their scales.
    if (motion.transition == Easing::inOutQuad)
        motion.xScale = motion.yScale = motion.maskScaleX = motion.maskScaleY = std::nullopt;
    return step;
}

} // namespace

AnimePluginMakers dormantAnimePlugins() {
    return {
        {"Physics", [](clsAnime& anime) { return clsAnimePluginPhysics(anime.ui).actions(); }},
        {"Divide", [](clsAnime& anime) { return clsAnimePluginDivide(anime.ui.platform.console); }},
    };
}

void clsAnimePluginPhysics::gyroLayers(Animated object) const {
    ui_.platform.console.print(".........call gyroLayers");
    if (!object)
        return;
    ui_.platform.system.gyroscope.listen(*object,
                                         [&node = *object, start = object->position()](RotationRates rates) {
                                             // The axes are crossed: the rate about y moves the
                                             // object along x, and the other way round.
                                             const Point drifted = node.position() + Point{rates.y, rates.x};
                                             // With a start at x = 100 and a drift to 110, the
                                             // pull is -0.1 and the object lands at 109.9.
                                             node.setPosition(drifted + (start - drifted) * pullBack);
                                         });
}

AnimePlugin clsAnimePluginPhysics::actions() const {
    // Copies the plug-in, because the maker calls actions() on a temporary that is gone before the
    // action runs.
    return {{"gyroLayers", [plugin = *this](Node* object, const std::any&) {
                 plugin.gyroLayers(object);
                 return RunId();
             }}};
}

AnimePlugin clsAnimePluginDivide(const Console& console) {
    return {{"__run", [&console](Node*, const std::any&) {
                 console.print(" plagin call __run function    self: clsAnimePluginDivide, pr: absent");
                 return RunId();
             }}};
}

RunId clsAnimePluginBase_old::execute(Animated object, const std::vector<OldAnimeStep>& steps) const {
    std::vector<AnimeStep> callList;
    std::ranges::transform(steps, std::back_inserter(callList), reduced);
    return clsAnimePluginBase::execute(object, std::move(callList));
}

} // namespace zindle
