// The options popup: two labelled sliders and the hint switch on a doily.
#pragma once

#include "layouts/centred_design.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutItem optionsPanel[]{
    {"button_close",          -283, 403.3, 100, 101},
    {"button_orange1_hint",   0,    170,   420, 103},
    {"glyphText_musicVolum",  0,    -305,  156, 60},
    {"object_clsSliderMusic", 0,    -218,  484, 84},
    {"glyphText_soundVolum",  0,    -95,   156, 60},
    {"object_clsSliderSound", 0,    -8,    484, 84},
    {"image_sticker_big",     0,    -62,   664, 750},
    {"image_popupBg",         0,    0,     720, 960},
};

inline constexpr LayoutData z__clsPopupSoundControl{.root = "clsPopupSoundControl", .param = {refPoint}, .variants = {
    centred<ScreenType::large, ScreenFormat::f133, optionsPanel>,
    centred<ScreenType::large, ScreenFormat::f180, optionsPanel>,
    centred<ScreenType::normal, ScreenFormat::f150, optionsPanel>,
    centred<ScreenType::normal, ScreenFormat::f180, optionsPanel>,
}};
// clang-format on

} // namespace zindle
