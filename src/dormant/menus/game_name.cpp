/*
 * Makes the game's title as a glyph text and sets it moving. The charset has to be registered
 * before the text can name it, so it is added at the first call and found again at later ones. The
 * wobble and the entrance both start at once.
 */
#include "dormant/menus/game_name.hpp"

#include "dormant/text/title_charset.hpp"

namespace zindle {
namespace {

constexpr double charsetScale = 2;

void animate(GlyphTextObject& title) {
    title.applyAnimation({.startNow = true,
                          .restartOnChange = true,
                          .frequency = 42ms,
                          .rotationRange = 9,
                          .xRange = 1,
                          .yRange = 7});
    // Each letter takes two seconds to grow from a hundredth of its size. The starts lie 40 ms
    // apart, so the tenth letter begins 360 ms after the first.
    title.applyInOutTransition(
        {.hideCharsBefore = true,
         .startNow = true,
         .inCharDelay = 40ms,
         .AnimateFrom =
             TweenParams{.time = 2000ms, .easing = Easing::outQuad, .xScale = 0.01, .yScale = 0.01}});
}

} // namespace

GlyphTextObject* textGameName(Ui& ui, Group& parent) {
    GlyphText& package = ui.glyphText;
    if (!package.findCharset(titleCharset))
        addTitleCharset(ui, charsetScale);
    GlyphTextObject* const title = package.CreateText(parent, {.fontName = titleCharset,
                                                               .text = ui.config.text.titleGameName,
                                                               .charSpacing = -20,
                                                               .lineSpacing = -25,
                                                               .textFlow = TextFlow::centre,
                                                               .x = 300,
                                                               .y = 300});
    if (title)
        animate(*title);
    return title;
}

} // namespace zindle
