// The main menu before Blitz, for three screens, in the item format. Nothing loads these.
#pragma once

#include "layouts/item_layout.hpp"

namespace zindle {

// clang-format off
inline constexpr ItemLayout z__clsOptionScreenILarge{
    .bg = {
        {"option_bg",                 384, 512, 768, 1024},
    },
    .img = {
        {"option_game_name",          384, 177, 441, 246},
        {"sticker",                   384, 177, 560, 350},
        {"candy",                     102, 887, 190, 190},
        {"pie",                       664, 902, 190, 190},
        {"coffe",                     672, 607, 170, 170},
        {"ice_cream",                 96,  592, 190, 190},
        {"cake",                      672, 407, 150, 150},
        {"available_on_the_appstore", 384, 952, 240, 80},
        {"global_mask",               384, 512, 768, 1024},
    },
    .button = {
        {"button_play",               384, 422, 384, 94},
        {"button_sound_off",          384, 526, 384, 94},
        {"button_about",              384, 630, 384, 94},
        {"button_help",               384, 734, 384, 94},
        {"button_openfeint",          384, 838, 384, 94},
    },
    .tmp = {
        {"textGameName",              384, 177, 520, 290},
        {"clsFireworks",              384, 512, 768, 1024},
        {"clsScore",                  444, 372, 220, 60},
        {"score",                     234, 372, 160, 60},
        {"button_option",             264, 952, 100, 100},
        {"button_option",             384, 952, 100, 100},
        {"button_option",             504, 952, 100, 100},
        {"button_step_back",          654, 62,  190, 92},
        {"button_play",               384, 512, 384, 94},
        {"sticker",                   384, 222, 620, 400},
    },
};

// The buttons and the scratch list are those of z__clsOptionScreenILarge. Copying an initializer
// list copies only the view, so both layouts refer to the same arrays, and a button moved there
// moves here too. That layout has to be defined first, because its members are read in a constant
// expression. The mask is what differs: here it leads `bg`, in front of option_bg and among the
// pictures that swallow touches, while there it closes `img`, behind the other pictures of that
// list.
inline constexpr ItemLayout z__clsOptionScreenLarge{
    .bg = {
        {"global_mask",               384, 512, 768, 1024},
        {"option_bg",                 384, 512, 768, 1024},
    },
    .img = {
        {"option_game_name",          384, 177, 441, 246},
        {"sticker",                   384, 177, 560, 350},
        {"candy",                     102, 887, 190, 190},
        {"pie",                       664, 902, 190, 190},
        {"coffe",                     672, 607, 170, 170},
        {"ice_cream",                 96,  592, 190, 190},
        {"cake",                      672, 407, 150, 150},
        {"available_on_the_appstore", 384, 952, 240, 80},
    },
    .button = z__clsOptionScreenILarge.button,
    .tmp = z__clsOptionScreenILarge.tmp,
};

// The 768 x 1024 design shrunk to 640 / 768 = 5/6 about the middle of the screen and rounded to
// whole pixels. For example, button_play at y 422 is 90 above the middle, 90 * 5/6 = 75, and 480 -
// 75 = 405; its size of 384 x 94 becomes 320 x 78. Boxes of this format are not scaled, so the
// numbers are written out and no list can be shared with the larger layouts. A change to the
// design there has to be worked out again here. Rounding makes the steps between buttons 87 or 86,
// which leaves gaps of 9 or 8.
inline constexpr ItemLayout z__clsOptionScreenNormal{
    .bg = {
        {"global_mask",               320, 480, 640, 960},
        {"option_bg",                 320, 480, 640, 960},
    },
    .img = {
        {"option_game_name",          320, 201, 368, 205},
        {"sticker",                   320, 201, 467, 292},
        {"candy",                     85,  792, 158, 158},
        {"pie",                       553, 805, 158, 158},
        {"coffe",                     560, 559, 142, 142},
        {"ice_cream",                 80,  547, 158, 158},
        {"cake",                      560, 392, 125, 125},
        {"available_on_the_appstore", 320, 847, 200, 67},
    },
    .button = {
        {"button_play",               320, 405, 320, 78},
        {"button_sound_off",          320, 492, 320, 78},
        {"button_about",              320, 578, 320, 78},
        {"button_help",               320, 665, 320, 78},
        {"button_openfeint",          320, 752, 320, 78},
    },
    .tmp = {
        {"textGameName",              320, 201, 433, 242},
        {"clsFireworks",              320, 480, 640, 960},
        {"clsScore",                  370, 363, 183, 50},
        {"score",                     195, 363, 133, 50},
        {"button_option",             220, 847, 83,  83},
        {"button_option",             320, 847, 83,  83},
        {"button_option",             420, 847, 83,  83},
        {"button_step_back",          545, 105, 158, 77},
        {"button_play",               320, 480, 320, 78},
        {"sticker",                   320, 238, 517, 333},
    },
};
// clang-format on

} // namespace zindle
