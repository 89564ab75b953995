// The game scene: the field between its two bars.
#pragma once

#include "layouts/layout_data.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutData z__clsMainScreen{.param = {{"refPoint", 598.5, 168.5, 771, 75}}, .variants = {
    {ScreenType::normal, ScreenFormat::f133, {
        {"object_clsGameControl",       599,   190.5, 768, 115},
        {"object_clsGameControlBottom", 599,   1227.5,768, 115},
        {"object_clsBoxField",          594,   698.5, 746, 875},
        {"image_option_bg",             599,   709,   939, 1442},
    }},
    {ScreenType::large, ScreenFormat::f133, {
        {"object_clsGameControl",       599,   168,   768, 70},
        {"object_clsGameControlBottom", 599,   1122,  768, 70},
        {"object_clsBoxField",          595,   678.5, 742, 931},
        {"image_option_bg",             599,   645,   951, 1369},
    }},
}};
// clang-format on

} // namespace zindle
