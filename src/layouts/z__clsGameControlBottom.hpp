// The bottom bar of the game scene: the buttons of classic, and the time line of blitz.
#pragma once

#include "layouts/layout_data.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutData z__clsGameControlBottom{.param = {refPoint}, .variants = {
    {ScreenType::normal, ScreenFormat::f133, {
        {"button_market",                                   878,   172,   186, 90},
        {"button_facebook",                                 275,   172,   90,  90},
        {"button_music_on",                                 379,   172,   90,  90},
        {"button_music_off",                                379,   172,   90,  90},
        {"button_gamecenter",                               483,   172,   90,  90},
        {"button_openfeint_round",                          587,   172,   90,  90},
        {"button_hint",                                     691,   172,   90,  90},
        {"glyphText_blitzTime",                             599,   172,   120, 46},
        {"image_blitzPrgBarNormal:mask=blitzPrgMaskNormal", 599,   172,   700, 60},
        {"mask_blitzPrgMaskNormal",                         599,   172,   700, 60},
        {"image_blitzPrgBarNormal:track",                   599,   172,   700, 60},
        {"image_game_control_normal_bg",                    599,   165.5, 768, 115},
        {"image_game_control_normal_bg_blitz",              599,   165.5, 768, 115},
    }},
    {ScreenType::large, ScreenFormat::f133, {
        {"button_market",                                   878,   147,   136, 60},
        {"button_facebook",                                 275,   147,   58,  58},
        {"button_music_on",                                 351,   147,   58,  58},
        {"button_music_off",                                351,   147,   58,  58},
        {"button_gamecenter",                               427,   147,   58,  58},
        {"button_openfeint_round",                          503,   147,   58,  58},
        {"button_hint",                                     579,   147,   58,  58},
        {"glyphText_blitzTime",                             599,   147,   88,  34},
        {"image_blitzPrgBarNormal:mask=blitzPrgMaskNormal", 599,   147,   700, 44},
        {"mask_blitzPrgMaskNormal",                         599,   147,   700, 44},
        {"image_blitzPrgBarNormal:track",                   599,   147,   700, 44},
        {"image_game_control_large_bg",                     599,   143,   768, 70},
        {"image_game_control_large_bg_blitz",               599,   143,   768, 70},
    }},
}};
// clang-format on

} // namespace zindle
