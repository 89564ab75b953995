// The classic game-over popup.
#pragma once

#include "layouts/centred_design.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutItem gameOverNormal[]{
    {"glyphText_gameOver", 0,     -205,  124, 51},
    {"glyphText_score",    0,     -125,  87,  37},
    {"button_play",        0,     -10,   383, 94},
    {"glyphText_stepBack", 0,     105,   87,  38},
    {"button_continue",    0,     190,   383, 94},
    {"image_sticker_big",  0,     0,     600, 677},
    {"image_popupBg",      0,     0,     660, 750},
};

// The buttons shrink from 383 by 94 to 270 by 66, but the text boxes keep their size, so the texts
// take up a larger share of this panel. The step-back text lies in the gap between the buttons,
// which runs from 28 to 119.
inline constexpr LayoutItem gameOverLarge[]{
    {"glyphText_gameOver", 0,     -165,  124, 51},
    {"glyphText_score",    0,     -95,   87,  37},
    {"button_play",        0,     -5,    270, 66},
    {"glyphText_stepBack", 0,     85,    87,  38},
    {"button_continue",    0,     152,   270, 66},
    {"image_sticker_big",  0,     0,     480, 542},
    {"image_popupBg",      0,     0,     530, 600},
};

// The screen type alone picks the design: both formats of a type share one array, so an edit to it
// changes both.
inline constexpr LayoutData z__clsPopupGameOver{.param = {refPoint}, .variants = {
    centred<ScreenType::large, ScreenFormat::f133, gameOverLarge>,
    centred<ScreenType::large, ScreenFormat::f180, gameOverLarge>,
    centred<ScreenType::normal, ScreenFormat::f150, gameOverNormal>,
    centred<ScreenType::normal, ScreenFormat::f180, gameOverNormal>,
}};
// clang-format on

} // namespace zindle
