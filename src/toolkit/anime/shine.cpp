/*
 * Plays a glow at an object's place as two chained tweens, a quick swell and a slower fade. The
 * glow gets a holder of its own in the object's parent, and the end of the fade removes that
 * holder with the glow in it.
 */
#include "toolkit/anime/shine.hpp"

#include "core/config.hpp"
#include "platform/display/shapes.hpp"

namespace zindle {
namespace {

constexpr auto glowPicture = "anime/Shine/shine.png";

/// The glow lies in a holder without size or touch, so that the parent measures and acts as it did before.
Group& addHolder(Node& object, ShineOrder order) {
    auto& holder = object.parent()->add<Group>();
    holder.fixedBounds = Rect{};
    holder.isTouchable = false;
    // `front` needs no step, as a new child lies on top. For `back` the object is lifted above the
    // holder just added.
    if (order == ShineOrder::back)
        object.toFront();
    else if (order == ShineOrder::bottom)
        holder.toBack();
    return holder;
}

} // namespace

void clsAnimePluginShine::shine(Animated object, const Shine& param) const {
    if (!object || !object->parent())
        return;
    Group& holder = addHolder(*object, param.order);
    auto& glow = holder.add<Image>(ui_.platform.pictures.load(ui_.config.path_image + glowPicture));
    glow.setPosition(object->position());
    glow.scaleTo(object->scaledSize());
    glow.alpha = 0;

    const double mapScale = ui_.config.mapScale;
    // With the default 300 ms the swell takes 75 ms and this fade 225 ms. The end scale is
    // `mapScale` itself, not a multiple of the object's size.
    const TweenParams fade{.time = param.time * 3 / 4,
                           .easing = Easing::inQuad,
                           .xScale = mapScale,
                           .yScale = mapScale,
                           .alpha = 0,
                           .onComplete = [&glow] { glow.parent()->remove(); }};
    Tweens& tweens = ui_.platform.tweens;
    // `fade` is captured by value because this function has returned by the time the swell ends.
    tweens.to(glow, {.time = param.time / 4,
                     .delay = param.delay,
                     .easing = Easing::outQuad,
                     .xScale = glow.xScale * param.scale * mapScale,
                     .yScale = glow.yScale * param.scale * mapScale,
                     .alpha = param.alpha,
                     .onComplete = [&tweens, &glow, fade] { tweens.to(glow, fade); }});
}

AnimePlugin clsAnimePluginShine::actions() const {
    return {{"shine", namedAction(*this, &clsAnimePluginShine::shine)}};
}

} // namespace zindle
