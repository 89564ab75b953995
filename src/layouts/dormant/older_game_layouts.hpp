// Earlier compositions of the game screen and its top bar, in the item format. Nothing loads them.
#pragma once

#include "layouts/item_layout.hpp"

namespace zindle {

// clang-format off
/// The first level, with the menu waiting above the screen.
inline constexpr ItemLayout z__ch_01_lvl_001{
    .bg = {
        {"bg",              320, 480,   640, 960},
    },
    .object = {
        {"clsBoxField",     320, 550.5, 640, 819},
        {"clsOptionScreen", 320, -480,  640, 960},
    },
    .tmp = {
        {"blue_box",        95,  276,   85,  85},
        {"red_box",         185, 276,   85,  85},
        {"white_box",       275, 276,   85,  85},
        {"yellow_box",      365, 276,   85,  85},
        {"magenta_box",     455, 276,   85,  85},
        {"cyan_box",        545, 276,   85,  85},
        {"blue_box",        95,  366,   85,  85},
        {"red_box",         185, 366,   85,  85},
        {"white_box",       275, 366,   85,  85},
        {"yellow_box",      365, 366,   85,  85},
        {"magenta_box",     455, 366,   85,  85},
        {"cyan_box",        545, 366,   85,  85},
    },
};

// Nothing is placed here: all six lists keep their default, an empty initializer list, so a walk
// over them ends at once.
inline constexpr ItemLayout z__clsBoxField{};

// For a screen of 640 x 960. The field fills y 192 to 960 and the bar's box y 0 to 200, so they
// share 8 pixels. Objects are listed back to front, so the bar must stay after the field to lie
// above it in that strip.
inline constexpr ItemLayout z__clsMainScreenNormal{
    .bg = {
        {"global_mask",    320, 480, 640, 960},
        {"bg",             320, 480, 640, 960},
    },
    .object = {
        {"clsBoxField",    320, 576, 640, 768},
        {"clsGameControl", 320, 100, 640, 200},
    },
    .tmp = {
        {"red_box",        49,  241, 85,  85},
    },
};

// For a screen of 768 x 1024. The field is 774 wide about x 384, from -3 to 771, so it runs 3
// pixels past both sides. Its top is 586 - 438 = 148 and the bar ends at 160, which makes an
// overlap of 12.
inline constexpr ItemLayout z__clsMainScreenILarge{
    .bg = {
        {"bg",             384, 512, 768, 1024},
    },
    .object = {
        {"clsBoxField",    384, 586, 774, 876},
        {"clsGameControl", 384, 80,  768, 160},
    },
    .tmp = {
        {"red_box",        49,  209, 85,  85},
    },
};

// Coordinates count from the bar's own corner. The two name pictures meet at x 320, the bar's
// middle: 235 + 85 = 405 - 85. The step back counter sits under its button at the same x, 455, so
// move the two together.
inline constexpr ItemLayout z__clsGameControlNormal{
    .bg = {
        {"clsGameControl",          320, 96,  640, 192},
    },
    .img = {
        {"imgGCZindle",             235, 45,  170, 60},
        {"imgGCKibKib",             405, 45,  170, 60},
    },
    .object = {
        {"clsGameControlGameScore", 250, 125, 200, 60},
        {"clsGameControlStepBack",  455, 160, 70,  36},
    },
    .button = {
        {"button_option",           60,  90,  100, 100},
        {"button_prize",            590, 50,  72,  72},
        {"button_step_back",        455, 112, 130, 63},
        {"button_shop",             590, 132, 72,  72},
    },
    .tmp = {
        {"imgGCScore",              320, 96,  200, 70},
    },
};

// This bar is 160 high, so the name pictures are stacked, at y 20 to 76 and 77 to 133. The score
// label ends at 66.5 and the score begins at 75. The label counts because it is in `img`; its
// other box, in `tmp`, has no effect.
inline constexpr ItemLayout z__clsGameControlLarge{
    .bg = {
        {"clsGameControlIPad",      384, 80,  768, 160},
    },
    .img = {
        {"imgGCKibKib",             215, 105, 160, 56},
        {"imgGCZindle",             215, 48,  160, 56},
        {"imgGCScore",              384, 42,  140, 49},
    },
    .object = {
        {"clsGameControlGameScore", 384, 100, 170, 50},
        {"clsGameControlStepBack",  560, 125, 70,  36},
    },
    .button = {
        {"button_option",           62,  76,  100, 100},
        {"button_prize",            712, 42,  64,  64},
        {"button_step_back",        560, 62,  150, 72},
        {"button_shop",             712, 112, 64,  64},
    },
    .tmp = {
        {"imgGCScore",              384, 80,  200, 70},
    },
};

// The large bar with small shifts. The name pictures stand 4 pixels further right and now end at
// 219 + 80 = 299. The score is therefore 166 wide and starts at 301; at 170 it would start at 299
// and touch them.
inline constexpr ItemLayout z__clsGameControlIPad{
    .bg = {
        {"clsGameControlIPad",      384, 80,  768, 160},
    },
    .img = {
        {"imgGCKibKib",             219, 105, 160, 56},
        {"imgGCZindle",             219, 48,  160, 56},
        {"imgGCScore",              384, 46,  140, 49},
    },
    .object = {
        {"clsGameControlGameScore", 384, 100, 166, 50},
        {"clsGameControlStepBack",  560, 125, 70,  36},
    },
    .button = {
        {"button_option",           62,  76,  96,  96},
        {"button_prize",            712, 42,  64,  64},
        {"button_step_back",        560, 62,  146, 72},
        {"button_shop",             712, 112, 64,  64},
    },
    .tmp = {
        {"imgGCScore",              384, 80,  200, 70},
    },
};
// clang-format on

} // namespace zindle
