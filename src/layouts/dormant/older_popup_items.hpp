// Earlier arrangements of four popups, in the item format. Nothing loads them.
#pragma once

#include "layouts/item_layout.hpp"

namespace zindle {

// clang-format off
inline constexpr ItemLayout z__clsHelpIPad{
    .bg = {
        {"popupBg",           384, 512, 768, 1024},
    },
    .img = {
        {"imgTitleHelp",      384, 80,  420, 90},
        {"imgHelpText1",      560, 260, 340, 160},
        {"imgHelpText2",      560, 740, 340, 160},
        {"imgHelpPic1",       210, 260, 300, 230},
        {"imgHelpPic2",       210, 740, 300, 230},
        {"imgWay",            210, 500, 300, 230},
        {"imgHelpHand",       480, 520, 150, 170},
        {"imgHelpArrow",      640, 470, 160, 80},
    },
    .button = {
        {"button_close",      100, 915, 100, 100},
    },
    .tmp = {
        {"button_close",      668, 915, 100, 100},
        {"button_read_later", 200, 915, 300, 74},
        {"button_dont_show",  540, 915, 300, 74},
        {"clsHelp",           384, 512, 768, 1024},
    },
};

// For a screen of 640 x 960: the panel covers y 270 to 690 and leaves 20 pixels at each side. The
// picture ends at 500 and the close button starts at 550.
inline constexpr ItemLayout z__clsPopupPausetGame{
    .bg = {
        {"popupBg",              320, 480, 600, 420},
    },
    .img = {
        {"imgAreYouSureRestart", 320, 420, 520, 160},
    },
    .button = {
        {"button_close",         320, 600, 100, 100},
    },
};

// The three buttons are 104 apart, and the middle one shares its centre, y 460, with the sticker.
// The sticker ends at 715 and the close button starts at 717, so a taller sticker would run
// beneath it.
inline constexpr ItemLayout z__clsPopupResetGameIPad{
    .bg = {
        {"popupBg",              384, 512, 700, 664},
    },
    .img = {
        {"sticker",              384, 460, 660, 510},
    },
    .button = {
        {"button_how_to_play",   384, 356, 384, 94},
        {"button_continue",      384, 460, 384, 94},
        {"button_new_game",      384, 564, 384, 94},
        {"button_close",         111, 767, 100, 100},
    },
    .tmp = {
        {"imgAreYouSureRestart", 384, 280, 520, 160},
    },
};

// Because of the corner rule noted below, a slider's x and y are its wanted centre plus half its
// size: 384 + 220 = 604 and 560 + 38 = 598. The sound slider thus lies level with its two icons,
// from x 164 to 604, 4 pixels clear of each. Resizing a slider means changing its x and y as well.
inline constexpr ItemLayout z__clsPopupSoundControlIPad{
    .bg = {
        {"sticker",        384, 420, 720, 640},
        {"popupBg",        384, 512, 768, 1024},
    },
    .img = {
        {"imgSoundMax",    640, 560, 64,  64},
        {"imgSoundMin",    128, 560, 64,  64},
        {"imgMusicVolum",  384, 260, 240, 70},
        {"imgSoundVolum",  384, 480, 240, 70},
    },
    .object = { // the builder puts a slider's centre on the top left corner of its box
        {"clsSliderSound", 604, 598, 440, 76},
        {"clsSliderMusic", 604, 378, 440, 76},
    },
    .button = {
        {"button_music2",  450, 820, 100, 100},
        {"button_music1",  318, 820, 100, 100},
        {"button_close",   100, 915, 100, 100},
    },
    .tmp = {
        {"slider_track",   384, 340, 440, 40},
    },
};
// clang-format on

} // namespace zindle
