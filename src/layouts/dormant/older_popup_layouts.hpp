// Drafts of popups that nothing loads.
#pragma once

#include "layouts/z__clsPopupGameOver.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutItem volumePanel[]{
    {"button_close",          -283, 403,  100, 100},
    {"object_clsSliderMusic", 0,    -110, 400, 70},
    {"object_clsSliderSound", 0,    60,   400, 70},
    {"image_imgMusicVolum",   0,    -185, 240, 70},
    {"image_imgSoundVolum",   0,    -15,  240, 70},
    {"image_imgSoundMin",     -240, 60,   56,  56},
    {"image_imgSoundMax",     240,  60,   56,  56},
    {"image_sticker_big",     0,    -62,  664, 750},
    {"image_popupBg",         0,    0,    720, 960},
};

// It names the same root as z__clsPopupPauseGame. The panel is 960 high and the squattest format,
// f133, gives 768 * 1.33 = 1021.44, so one design fits all four.
inline constexpr LayoutData z__clsPopupPauseGame_rem{.root = "clsPopupPauseGame", .param = {refPoint}, .variants = {
    centred<ScreenType::large, ScreenFormat::f133, volumePanel>,
    centred<ScreenType::normal, ScreenFormat::f170, volumePanel>,
    centred<ScreenType::normal, ScreenFormat::f177, volumePanel>,
    centred<ScreenType::normal, ScreenFormat::f180, volumePanel>,
}};

// The sticker ends at -62 + 375 = 313 and the button starts at 353, so the two don't overlap.
inline constexpr LayoutItem barePanel[]{
    {"button_close",      -283, 403, 100, 100},
    {"image_sticker_big", 0,    -62, 664, 750},
};

// Variants of one layout may use different designs: f150 takes the panel with the sliders.
inline constexpr LayoutData z__clsaAhievementBoard{.root = "clsaAhievementBoard", .param = {refPoint}, .variants = {
    centred<ScreenType::large, ScreenFormat::f133, barePanel>,
    centred<ScreenType::normal, ScreenFormat::f150, volumePanel>,
}};

// Each caption is 80 above its button: -60 and 20, 130 and 210. The backgrounds come last so that
// they stay behind.
inline constexpr LayoutItem twoWayChoice[]{
    {"glyphText_title",       0,    -370, 124, 51},
    {"image_stImage",         0,    -215, 200, 200},
    {"glyphText_a",           0,    -60,  87,  37},
    {"button_a",              0,    20,   384, 94},
    {"glyphText_b",           0,    130,  87,  37},
    {"button_b",              0,    210,  384, 94},
    {"button_close",          -290, 435,  90,  90},
    {"image_sticker_biggest", 0,    -45,  660, 835},
    {"image_popupBg",         0,    0,    720, 1000},
};

// With no root given, it keeps the default, "map". gameOverNormal belongs to the game over popup,
// so editing it changes this layout as well.
inline constexpr LayoutData z__clsPopupB{.param = {refPoint}, .variants = {
    centred<ScreenType::large, ScreenFormat::f133, twoWayChoice>,
    centred<ScreenType::normal, ScreenFormat::f150, gameOverNormal>,
    centred<ScreenType::normal, ScreenFormat::f180, gameOverNormal>,
}};
// clang-format on

} // namespace zindle
