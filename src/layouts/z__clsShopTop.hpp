// The shop's top bar: the coin count and the close button.
#pragma once

#include "layouts/layout_data.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutData z__clsShopTop{.root = "clsShopTop", .param = {refPoint}, .variants = {
    {ScreenType::large, ScreenFormat::f133, {
        {"object_clsCounter",           347, 139, 100, 40},
        {"button_close",                941, 139, 60,  60},
        {"glyphText_coin",              299, 139, 104, 40},
        {"image_coin_icon",             261, 139, 52,  52},
        {"image_time",                  735, 139, 52,  52},
        {"image_game_control_large_bg", 599, 143, 768, 70},
    }},
    {ScreenType::normal, ScreenFormat::f133, {
        {"object_clsCounter",            375, 161,   100, 60},
        {"button_close",                 924, 161,   94,  94},
        {"glyphText_coin",               327, 161,   156, 60},
        {"image_coin_icon",              275, 161,   80,  80},
        {"image_time",                   735, 161,   80,  80},
        {"image_game_control_normal_bg", 599, 165.5, 768, 115},
    }},
}};
// clang-format on

} // namespace zindle
