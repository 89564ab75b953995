// The blitz pause popup.
#pragma once

#include "layouts/centred_design.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutItem pauseNormal[]{
    {"glyphText_pause",    0,     -140,  124, 51},
    {"glyphText_score",    0,     -85,   87,  37},
    {"button_resume",      0,     -5,    383, 94},
    {"glyphText_stepBack", 0,     55,    87,  38},
    {"button_mainmenu",    0,     115,   383, 94},
    {"image_sticker_big",  0,     0,     540, 560},
    {"image_popupBg",      0,     0,     600, 625},
};

// The sticker leaves a rim of 25 units at the sides and 26 at the top and bottom of the panel. The
// gap between the buttons runs from 33 to 59, and the step-back text is centred near its middle,
// at 45.
inline constexpr LayoutItem pauseLarge[]{
    {"glyphText_pause",    0,     -110,  124, 51},
    {"glyphText_score",    0,     -60,   87,  37},
    {"button_resume",      0,     0,     270, 66},
    {"glyphText_stepBack", 0,     45,    87,  38},
    {"button_mainmenu",    0,     92,    270, 66},
    {"image_sticker_big",  0,     0,     440, 460},
    {"image_popupBg",      0,     0,     490, 512},
};

// One format entry stands for each screen type, so the two designs share no array and can be
// changed separately.
inline constexpr LayoutData z__clsPopupPause{.param = {refPoint}, .variants = {
    centred<ScreenType::large, ScreenFormat::f133, pauseLarge>,
    centred<ScreenType::normal, ScreenFormat::f150, pauseNormal>,
}};
// clang-format on

} // namespace zindle
