// The head of the friends' board. The list begins where "option_bg" ends.
#pragma once

#include "layouts/layout_data.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutData z__clsAchievementBoard{.param = {refPoint}, .variants = {
    {ScreenType::normal, ScreenFormat::f133, {
        {"button_close",           927, 164, 88,  88},
        {"button_facebook_share",  599, 366, 278, 68},
        {"button_facebook_login",  599, 366, 221, 68},
        {"button_facebook_logout", 599, 366, 221, 68},
        {"glyphText_text",         599, 282, 88,  34},
        {"image_option_game_name", 599, 177, 226, 126},
        {"image_sticker",          599, 216, 558, 360},
        {"image_option_bg",        599, 258, 768, 300},
    }},
    {ScreenType::large, ScreenFormat::f133, {
        {"button_close",           931, 160, 80,  80},
        {"button_facebook_share",  599, 386, 270, 66},
        {"button_facebook_login",  599, 386, 215, 66},
        {"button_facebook_logout", 599, 386, 215, 66},
        {"glyphText_text",         599, 301, 88,  34},
        {"image_option_game_name", 599, 186, 251, 140},
        {"image_sticker",          599, 236, 558, 360},
        {"image_option_bg",        599, 268, 768, 320},
    }},
}};
// clang-format on

} // namespace zindle
