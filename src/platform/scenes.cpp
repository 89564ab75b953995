#include "platform/scenes.hpp"

#include "platform/display/shapes.hpp"

#include <utility>

namespace zindle {
namespace {

constexpr auto crossfadeTime = 300ms;

} // namespace

Scenes::Scenes(Stage& stage, Tweens& tweens, const Console& console)
    : stage_(stage), tweens_(tweens), console_(console) {}

void Scenes::define(std::string name, Maker maker) {
    makers_.insert_or_assign(std::move(name), std::move(maker));
}

void Scenes::change(std::string name, Params params, SceneEffect effect) {
    if (!makers_.contains(name)) {
        console_.print("ERROR: there is no scene named {}", name);
        return;
    }
    // The view takes its place in the stacking order with the first request, above the splash.
    if (!view_)
        view_ = stage_.root().add<Group>();
    request_ = {std::move(name), std::move(params), effect};
}

void Scenes::settle() {
    while (request_ && view_) {
        const Request request = *std::exchange(request_, std::nullopt);
        enter(request, makers_.at(request.name));
    }
}

void Scenes::enter(const Request& request, const Maker& maker) {
    // What fades is a still of the old scene, so two scenes are never alive together.
    auto still = request.effect == SceneEffect::crossfade ? std::make_unique<Snapshot>(*view_) : nullptr;
    view_->removeChildren();
    currentName_ = request.name;
    current_ = view_->insert(maker(request.params));
    if (!still)
        return;

    Snapshot& old = view_->insert(std::move(still));
    old.toBack();
    tweens_.from(*current_, {.time = crossfadeTime, .alpha = 0});
    tweens_.to(old, {.time = crossfadeTime, .onComplete = [&old] { old.remove(); }});
}

} // namespace zindle
