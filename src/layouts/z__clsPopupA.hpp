// The announcement popup: a title, two texts and two buttons on a doily.
#pragma once

#include "layouts/centred_design.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutItem announcementPanel[]{
    {"button_close",      250, -312, 92,  92},
    {"button_a",          0,   134,  384, 94},
    {"button_b",          0,   232,  384, 94},
    {"glyphText_title",   0,   -205, 146, 56},
    {"glyphText_a",       0,   -62,  99,  38},
    {"glyphText_b",       0,   50,   88,  34},
    {"image_sticker_big", 0,   0,    660, 720},
    {"image_popupBg",     0,   0,    720, 800},
};

inline constexpr LayoutData z__clsPopupA{.param = {refPoint}, .variants = {
    centred<ScreenType::large, ScreenFormat::f133, announcementPanel>,
    centred<ScreenType::large, ScreenFormat::f180, announcementPanel>,
    centred<ScreenType::normal, ScreenFormat::f150, announcementPanel>,
    centred<ScreenType::normal, ScreenFormat::f180, announcementPanel>,
}};
// clang-format on

} // namespace zindle
