// One row of the shop. Its texts hang from their boxes' centres: the name to the right, the price to the
// left.
#pragma once

#include "layouts/layout_data.hpp"

namespace zindle {

// clang-format off
inline constexpr LayoutData z__clsShopItem{.param = {{"refPoint", 598, 143, 771, 75}}, .variants = {
    {ScreenType::large, ScreenFormat::f133, {
        {"button_buy",           881.5, 157.5, 170, 72},
        {"button_buy_bg",        881.5, 157.5, 170, 72},
        {"button_sell",          881.5, 157.5, 170, 72},
        {"button_sell_bg",       881.5, 157.5, 170, 72},
        {"image_item",           274.5, 157.5, 88,  88},
        {"glyphText_prizeName",  334.5, 119.5, 94,  36},
        {"glyphText_buySellFor", 780.5, 163.5, 78,  30},
        {"image_itemBg",         598.5, 157.5, 768, 100},
    }},
    {ScreenType::normal, ScreenFormat::f150, {
        {"button_buy",           876.5, 176.5, 180, 76},
        {"button_buy_bg",        876.5, 176.5, 180, 76},
        {"button_sell",          876.5, 176.5, 180, 76},
        {"button_sell_bg",       876.5, 176.5, 180, 76},
        {"image_item",           290.5, 176.5, 120, 120},
        {"glyphText_prizeName",  366.5, 127.5, 114, 44},
        {"glyphText_buySellFor", 770.5, 187.5, 94,  36},
        {"image_itemBg",         598.5, 176.5, 768, 138},
    }},
}};
// clang-format on

} // namespace zindle
