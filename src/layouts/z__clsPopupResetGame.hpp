// The continue-or-new-game popup. It shows either the two plain buttons or the three others.
#pragma once

#include "layouts/centred_design.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutItem largeContinuePanel[]{
    {"button_close",      -273, 255,  100, 100},
    {"button_playonline", 0,    -156, 384, 94},
    {"button_continue",   0,    -104, 384, 94},
    {"button_continue2",  0,    -52,  384, 94},
    {"button_new_game",   0,    0,    384, 94},
    {"button_new_game2",  0,    52,   384, 94},
    {"image_sticker",     0,    -52,  660, 510},
    {"image_popupBg",     0,    0,    700, 664},
};

// The five buttons are 75 apart but 108 high, so neighbours overlap and the full column can't be
// shown at once. Each set takes every second place: the plain pair lies at -131 and 19, the other
// three at -206, -56 and 94. Both sets are therefore 150 apart, with gaps of 42, and centred on
// the sticker at -56.
inline constexpr LayoutItem normalContinuePanel[]{
    {"button_close",      -253, 345,  100, 100},
    {"button_playonline", 0,    -206, 440, 108},
    {"button_continue",   0,    -131, 440, 108},
    {"button_continue2",  0,    -56,  440, 108},
    {"button_new_game",   0,    19,   440, 108},
    {"button_new_game2",  0,    94,   440, 108},
    {"image_sticker_big", 0,    -56,  604, 682},
    {"image_popupBg",     0,    0,    660, 844},
};

// The large design uses a different sticker image from the normal one, so the item names vary with
// the screen type.
inline constexpr LayoutData z__clsPopupResetGame{.param = {refPoint}, .variants = {
    centred<ScreenType::large, ScreenFormat::f133, largeContinuePanel>,
    centred<ScreenType::large, ScreenFormat::f180, largeContinuePanel>,
    centred<ScreenType::normal, ScreenFormat::f150, normalContinuePanel>,
    centred<ScreenType::normal, ScreenFormat::f180, normalContinuePanel>,
}};
// clang-format on

} // namespace zindle
