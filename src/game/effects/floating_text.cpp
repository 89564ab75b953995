/*
 * Shows words that pop up, shine, rise, fade and are then removed. Plain words go straight to
 * floatAway, while praise is first put in a group with a random oval behind it, so that both move
 * as one. The caller gets nothing back and has nothing to clean up.
 */
#include "game/effects/floating_text.hpp"

#include "core/config.hpp"
#include "platform/display/shapes.hpp"
#include "platform/platform.hpp"
#include "toolkit/anime/anime.hpp"
#include "toolkit/text/glyph_text.hpp"
#include "toolkit/text/glyph_text_object.hpp"

#include <array>

namespace zindle {
namespace {

constexpr auto flyTime = 2100ms;
constexpr auto praiseTime = 1875ms;
constexpr double flyScale = 0.4;
constexpr double rise = 45;
constexpr double praiseShareOfOval = 0.86;
constexpr std::array ovals{"podlojka_oval_fiolet.png", "podlojka_oval_green.png", "podlojka_oval_orange.png",
                           "podlojka_oval_red.png"};

GlyphTextObject* write(Ui& ui, Group& parent, const std::string& text) {
    return ui.glyphText.CreateText(
        parent, {.fontName = "zkk4", .text = text, .charSpacing = 0, .textFlow = TextFlow::centre});
}

/// Places the object, lets it pop up, shine, rise and fade, and removes it when `time` has passed.
void floatAway(Ui& ui, Node& object, const FloatingText& words, double scale, Millis time) {
    // The scale is set first because scaledSize, read below, depends on it.
    object.xScale = words.fieldScale.x * scale;
    object.yScale = words.fieldScale.y * scale;
    const double halfWidth = object.scaledSize().width / 2;
    // Keeps the object between the sides of the screen: on a width of 320, an object 100 wide
    // asked for at x 10 goes to 50. If it is wider than the screen, the outer max wins and the
    // left edge stays in view.
    object.x = std::max(halfWidth, std::min(words.at.x, ui.config.screen.width - halfWidth));
    object.y = words.at.y;

    const clsAnime anime(ui);
    anime.shine(object, {.time = time / 3, .scale = 2, .order = ShineOrder::front});
    anime.jump().moveFrom(object, {.time = time / 15, .xScale = 0.1, .yScale = 0.1});
    // Two moves, because fading and rising start together but last differently. With a time of
    // 2100 ms both start at 420, the fade ends at 1260, the rise at 1680, and the object is
    // removed at 2100.
    anime.jump().moveTo(object, {.time = time * 0.4, .delay = time / 5, .alpha = 0.01});
    anime.jump().moveTo(object, {.time = time * 0.6, .delay = time / 5, .y = -rise * words.fieldScale.y});
    object.toFront();
    ui.platform.timers.after(object, time, [&object] { object.remove(); });
}

// Only the animation of a single letter scales: a `timeQuant` of 0.5 makes it 500 ms, while the
// delays stay as written.
TextTransition letterByLetter(double timeQuant) {
    const Millis time = 1000ms * timeQuant;
    return {.hideCharsBefore = true,
            .hideCharsAfter = true,
            .startNow = true,
            .inCharDelay = 40ms,
            .inMode = TransitionMode::leftRight,
            .AnimateFrom = TweenParams{.time = time, .xScale = 1.8, .yScale = 1.8},
            .outDelay = 3000ms,
            .outCharDelay = 40ms,
            .outMode = TransitionMode::rightLeft,
            .AnimateTo = TweenParams{.time = time, .xScale = 3.5, .yScale = 3.5}};
}

} // namespace

void showFlyText(Ui& ui, Group& parent, const FloatingText& words) {
    if (GlyphTextObject* text = write(ui, parent, words.text))
        floatAway(ui, *text, words, flyScale, flyTime);
}

void showPraiseText(Ui& ui, Group& parent, const FloatingText& words, double timeQuant) {
    Platform& platform = ui.platform;
    auto& praise = parent.add<Group>();
    const auto& oval =
        praise.add<Image>(platform.pictures.load(ui.config.path_image + platform.random.pick(ovals)));
    // Without a text object the oval floats alone. The text is fitted only to an oval whose
    // picture has loaded, as its width is the measure: 200 gives 172.
    if (GlyphTextObject* text = write(ui, praise, words.text)) {
        if (oval.picture())
            text->fitWidth(oval.width() * praiseShareOfOval);
        text->applyInOutTransition(letterByLetter(timeQuant));
    }
    floatAway(ui, praise, words, 1, praiseTime * timeQuant);
}

} // namespace zindle
