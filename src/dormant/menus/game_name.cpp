#include "dormant/menus/game_name.hpp"

#include "core/config.hpp"

namespace zindle {
namespace {

constexpr const char* charset = "FONT1";
constexpr std::string_view characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ'*@():,$.!-%+?;#/_";
constexpr double spaceWidth = 25;
constexpr double charsetScale = 2;

void animate(GlyphTextObject& title) {
    title.applyAnimation({.startNow = true,
                          .restartOnChange = true,
                          .frequency = 42ms,
                          .rotationRange = 9,
                          .xRange = 1,
                          .yRange = 7});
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
    if (!package.findCharset(charset)) {
        package.AddCharset(charset, "font_title", ui.config.path_font + "font_title.png", characters,
                           spaceWidth);
        package.ScaleCharset(charset, charsetScale);
    }
    GlyphTextObject* const title = package.CreateText(parent, {.fontName = charset,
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
