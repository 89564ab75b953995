// The main menu: the title on its sticker, a column of buttons and five sweets around it.
#pragma once

#include "layouts/centred_design.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutItem squatMenu[]{
    {"button_play",            0,    -42,  384, 94},
    {"button_blitz",           0,    62,   384, 94},
    {"button_sound_off",       0,    166,  384, 94},
    {"button_help",            0,    270,  384, 94},
    {"button_openfeint",       0,    374,  384, 94},
    {"button_about",           324,  -451, 100, 100},
    {"image_option_game_name", 0,    -292, 441, 246},
    {"image_sticker",          0,    -292, 580, 374},
    {"image_coffe",            288,  95,   170, 170},
    {"image_pie",              272,  390,  190, 190},
    {"image_cake",             0,    422,  170, 170},
    {"image_candy",            -282, 375,  190, 190},
    {"image_ice_cream",        -288, 80,   190, 190},
    {"image_global_mask",      0,    0,    768, 1022},
    {"image_option_bg",        0,    0,    900, 1400},
};

// The five buttons are 118 apart and 100 high, which leaves gaps of 18; a change to one y has to
// be carried through the column. The about button keeps its edges 10 units inside the mask's top
// right corner: 324 + 50 = 374 against 384, and -516 - 50 = -566 against -576. The other two menus
// keep the same inset.
inline constexpr LayoutItem mediumMenu[]{
    {"button_play",            0,    -40,  410, 100},
    {"button_blitz",           0,    78,   410, 100},
    {"button_sound_off",       0,    196,  410, 100},
    {"button_help",            0,    314,  410, 100},
    {"button_openfeint",       0,    432,  410, 100},
    {"button_about",           324,  -516, 100, 100},
    {"image_option_game_name", 0,    -320, 471, 263},
    {"image_sticker",          0,    -320, 620, 400},
    {"image_coffe",            295,  120,  156, 156},
    {"image_pie",              266,  448,  200, 200},
    {"image_cake",             0,    474,  180, 180},
    {"image_candy",            -278, 432,  196, 196},
    {"image_ice_cream",        -294, 100,  190, 190},
    {"image_global_mask",      0,    0,    768, 1152},
    {"image_option_bg",        0,    0,    900, 1400},
};

// The extra height goes mostly into the gaps: the buttons are 136 apart and 103 high, so 33 units
// stay free between them. The background is 1400 high in all three menus and the mask here is
// 1382, so it reaches just 9 units past the mask at the top and bottom. A taller design would need
// a larger background.
inline constexpr LayoutItem tallMenu[]{
    {"button_play",            0,    -40,  420, 103},
    {"button_blitz",           0,    96,   420, 103},
    {"button_sound_off",       0,    232,  420, 103},
    {"button_help",            0,    368,  420, 103},
    {"button_openfeint",       0,    504,  420, 103},
    {"button_about",           324,  -631, 100, 100},
    {"image_option_game_name", 0,    -380, 509, 284},
    {"image_sticker",          0,    -380, 670, 432},
    {"image_coffe",            298,  150,  152, 152},
    {"image_pie",              262,  520,  210, 210},
    {"image_cake",             0,    568,  210, 210},
    {"image_candy",            -272, 500,  210, 210},
    {"image_ice_cream",        -296, 120,  200, 200},
    {"image_global_mask",      0,    0,    768, 1382},
    {"image_option_bg",        0,    0,    900, 1400},
};

// The mask heights follow the formats: 768 by 1022 is about 1.33, 768 by 1152 is 1.5 and 768 by
// 1382 is about 1.8. The tall menu serves both screen types, while the squat one is used for large
// and the medium one for normal.
inline constexpr LayoutData z__clsOptionScreen{.param = {refPoint}, .variants = {
    centred<ScreenType::large, ScreenFormat::f133, squatMenu>,
    centred<ScreenType::large, ScreenFormat::f180, tallMenu>,
    centred<ScreenType::normal, ScreenFormat::f150, mediumMenu>,
    centred<ScreenType::normal, ScreenFormat::f180, tallMenu>,
}};
// clang-format on

} // namespace zindle
