// The older credits popup, for a screen of 768 x 1024.
#pragma once

#include "layouts/item_layout.hpp"

namespace zindle {

// clang-format off
inline constexpr ItemLayout z__clsPopupAboutIPad{
    .bg = {{"popupBg", 384, 512, 680, 900}},
    .img = {
        {"imgAbout",     384, 430, 560, 520},
        {"imgAboutFirm", 384, 815, 300, 200},
    },
    .button = {{"button_close", 690, 96, 100, 100}},
    .tmp = {
        {"imgAbout",             384, 400, 560, 520},
        {"popupBg",              384, 512, 640, 860},
        {"button_close",         660, 120, 100, 100},
        {"button_ok",            250, 700, 200, 94},
        {"button_cancel",        518, 700, 200, 94},
        {"imgAreYouSureRestart", 384, 420, 520, 160},
    },
};
// clang-format on

} // namespace zindle
