// The older main menu, without Blitz.
#pragma once

#include "layouts/centred_design.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutItem plainMenu[]{
    {"button_play",            0,    -90,  384, 94},
    {"button_sound_off",       0,    14,   384, 94},
    {"button_about",           0,    118,  384, 94},
    {"button_help",            0,    222,  384, 94},
    {"button_openfeint",       0,    326,  384, 94},
    {"image_option_game_name", 0,    -335, 441, 246},
    {"image_sticker",          0,    -335, 560, 350},
    {"image_coffe",            288,  95,   170, 170},
    {"image_pie",              280,  390,  190, 190},
    {"image_cake",             288,  -105, 150, 150},
    {"image_candy",            -282, 375,  190, 190},
    {"image_ice_cream",        -288, 80,   190, 190},
    {"image_available_on",     0,    440,  240, 80},
    {"image_global_mask",      0,    0,    768, 1382},
    {"image_option_bg",        0,    0,    900, 1400},
};

// The root is clsOptionScreen, not the layout's own name. One design serves four formats because
// it only shifts with the middle: button_play is at y 528.72 for f133 and 709.2 for f180.
// option_bg, 1400 high, still covers the tallest screen, 768 * 1.8 = 1382.4, and on f133 it runs
// 189.28 past the top and the bottom.
inline constexpr LayoutData z__main{.root = "clsOptionScreen", .param = {refPoint}, .variants = {
    centred<ScreenType::large, ScreenFormat::f133, plainMenu>,
    centred<ScreenType::normal, ScreenFormat::f150, plainMenu>,
    centred<ScreenType::normal, ScreenFormat::f166, plainMenu>,
    centred<ScreenType::normal, ScreenFormat::f180, plainMenu>,
}};
// clang-format on

} // namespace zindle
