// The top bar of the game scene.
#pragma once

#include "layouts/layout_data.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutData z__clsGameControl{.root = "clsGameControl", .param = {refPoint}, .variants = {
    {ScreenType::normal, ScreenFormat::f133, {
        {"button_menu",                        320,   160,   186, 90},
        {"button_stbk",                        878,   160,   186, 90},
        {"button_music1",                      450,   160,   80,  80},
        {"glyphText_score",                    599,   160,   140, 54},
        {"object_clsGameControlGameScore",     599,   160,   140, 54},
        {"object_clsGameControlStepBack",      878,   160,   186, 90},
        {"image_game_control_normal_bg",       599,   165.5, 768, 115},
        {"image_game_control_normal_bg_blitz", 599,   165.5, 768, 115},
    }},
    {ScreenType::large, ScreenFormat::f133, {
        {"button_menu",                       320,   140,   136, 60},
        {"button_stbk",                       878,   140,   136, 60},
        {"button_music1",                     450,   140,   54,  54},
        {"glyphText_score",                   599,   140,   104, 40},
        {"object_clsGameControlGameScore",    599,   140,   104, 40},
        {"object_clsGameControlStepBack",     878,   140,   136, 60},
        {"image_game_control_large_bg",       599,   143,   768, 70},
        {"image_game_control_large_bg_blitz", 599,   143,   768, 70},
    }},
}};
// clang-format on

} // namespace zindle
