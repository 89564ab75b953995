// The older pieces of the shop, in the item format. Nothing loads the last two.
#pragma once

#include "layouts/item_layout.hpp"

namespace zindle {

// clang-format off
inline constexpr ItemLayout z__clsShopField{
    .bg = {
        {"bgShop", 384, 512, 768, 1024},
    },
};

// The order of the buttons in the list doesn't set their order on the screen. By y, the amounts
// run 100, 200, 500, 1000, in steps of 115 from 255 to 600.
inline constexpr ItemLayout z__clsPopupBuyStepBack{
    .bg = {
        {"popupBg",            320, 480, 460, 640},
    },
    .button = {
        {"button_close",       320, 720, 100, 100},
        {"button_get_100_sb",  320, 255, 384, 94},
        {"button_get_1000_sb", 320, 600, 384, 94},
        {"button_get_500_sb",  320, 485, 384, 94},
        {"button_get_200_sb",  320, 370, 384, 94},
    },
};

// The close button is 20 pixels from the left and bottom edges: 70 - 50 and 960 - 940.
inline constexpr ItemLayout z__clsShop{
    .bg = {
        {"bgShop",       320, 480, 640, 960},
    },
    .button = {
        {"button_close", 70,  890, 100, 100},
    },
};

// The panel has to stay last in `img`, or it would cover the two icons.
inline constexpr ItemLayout z__clsShopIPad{
    .img = {
        {"time",                 560, 46, 72,  72},
        {"coin_icon",            60,  46, 72,  72},
        {"clsShopCoinPanelIPad", 384, 50, 768, 100},
    },
    .object = {
        {"clsCounter",           210, 46, 200, 60},
    },
    .button = {
        {"button_close",         712, 46, 84,  84},
    },
};
// clang-format on

} // namespace zindle
