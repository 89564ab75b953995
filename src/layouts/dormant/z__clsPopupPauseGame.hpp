// The older in-game menu: a short one for squat screens, and one with the volumes for the others.
#pragma once

#include "layouts/centred_design.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutItem shortGameMenu[]{
    {"button_close",      -215, 275,  100, 100},
    {"button_help",       0,    -125, 384, 94},
    {"button_to_menu",    0,    15,   384, 94},
    {"image_sticker_big", 0,    -55,  520, 540},
    {"image_popupBg",     0,    0,    580, 700},
};

// Each volume caption is 75 above its slider. The icons belong to the sound row: the slider
// reaches 200 to either side and the icons start at 212.
inline constexpr LayoutItem gameMenu[]{
    {"button_close",          -283, 403,  100, 100},
    {"button_resume",         0,    75,   384, 94},
    {"button_to_menu",        0,    190,  384, 94},
    {"object_clsSliderMusic", 0,    -240, 400, 70},
    {"object_clsSliderSound", 0,    -70,  400, 70},
    {"image_imgMusicVolum",   0,    -315, 240, 70},
    {"image_imgSoundVolum",   0,    -145, 240, 70},
    {"image_imgSoundMin",     -240, -70,  56,  56},
    {"image_imgSoundMax",     240,  -70,  56,  56},
    {"image_sticker_big",     0,    -62,  664, 750},
    {"image_popupBg",         0,    0,    720, 960},
};

// Help and about take the row that resume has in gameMenu: 254 wide at -132 and 132, they leave a
// gap of 10. Resume goes down beside the close button, 55 right of the middle, and spans -137 to
// 247. The volume boxes are repeated from gameMenu, so a change there has to be made here too.
inline constexpr LayoutItem fullGameMenu[]{
    {"button_close",          -283, 403,  100, 100},
    {"button_help",           -132, 75,   254, 66},
    {"button_about",          132,  75,   254, 66},
    {"button_to_menu",        0,    190,  384, 94},
    {"button_resume",         55,   403,  384, 94},
    {"object_clsSliderMusic", 0,    -240, 400, 70},
    {"object_clsSliderSound", 0,    -70,  400, 70},
    {"image_imgMusicVolum",   0,    -315, 240, 70},
    {"image_imgSoundVolum",   0,    -145, 240, 70},
    {"image_imgSoundMin",     -240, -70,  56,  56},
    {"image_imgSoundMax",     240,  -70,  56,  56},
    {"image_sticker_big",     0,    -62,  664, 750},
    {"image_popupBg",         0,    0,    720, 960},
};

// The squat format gets the menu without sliders. For the others the type picks the design: at
// f150 a large screen has gameMenu and a normal one fullGameMenu, both 960 high on a screen of
// 1152.
inline constexpr LayoutData z__clsPopupPauseGame{.root = "clsPopupPauseGame", .param = {refPoint}, .variants = {
    centred<ScreenType::large, ScreenFormat::f133, shortGameMenu>,
    centred<ScreenType::large, ScreenFormat::f150, gameMenu>,
    centred<ScreenType::large, ScreenFormat::f160, gameMenu>,
    centred<ScreenType::normal, ScreenFormat::f150, fullGameMenu>,
    centred<ScreenType::normal, ScreenFormat::f180, fullGameMenu>,
}};
// clang-format on

} // namespace zindle
