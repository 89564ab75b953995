// The blitz game-over popup.
#pragma once

#include "layouts/centred_design.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutItem blitzOverNormal[]{
    {"glyphText_gameOver",     0,     -215,  124, 51},
    {"glyphText_score",        0,     -140,  87,  37},
    {"button_newgame",         0,     -30,   383, 94},
    {"button_mainmenu",        0,     82,    383, 94},
    {"button_gamecenter",      0,     200,   100, 100},
    {"button_openfeint_round", 0,     200,   100, 100},
    {"glyphText_stepBack",     0,     140,   87,  38},
    {"image_sticker_big",      0,     0,     600, 677},
    {"image_popupBg",          0,     0,     660, 750},
};

// The two round buttons have the same centre and size, so they cover each other exactly and the
// place suits one visible button at a time. Move or resize them together, or the place will shift
// with whichever is shown. The buttons above are 85 apart and 66 high, which leaves a gap of 19.
inline constexpr LayoutItem blitzOverLarge[]{
    {"glyphText_gameOver",     0,     -170,  124, 51},
    {"glyphText_score",        0,     -102,  87,  37},
    {"button_newgame",         0,     -15,   270, 66},
    {"button_mainmenu",        0,     70,    270, 66},
    {"button_gamecenter",      0,     162,   80,  80},
    {"button_openfeint_round", 0,     162,   80,  80},
    {"glyphText_stepBack",     0,     115,   87,  38},
    {"image_sticker_big",      0,     0,     480, 542},
    {"image_popupBg",          0,     0,     530, 600},
};

// Each array serves two formats of its screen type, so its panel has to fit both: 530 by 600 for
// large and 660 by 750 for normal.
inline constexpr LayoutData z__clsPopupGameOverBlitz{.param = {refPoint}, .variants = {
    centred<ScreenType::large, ScreenFormat::f133, blitzOverLarge>,
    centred<ScreenType::large, ScreenFormat::f180, blitzOverLarge>,
    centred<ScreenType::normal, ScreenFormat::f150, blitzOverNormal>,
    centred<ScreenType::normal, ScreenFormat::f180, blitzOverNormal>,
}};
// clang-format on

} // namespace zindle
