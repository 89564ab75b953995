// The older shop's window: the pictures of its own catalogue, a page for each tab, in a carousel.
#pragma once

#include "menus/shop/shop_item_list.hpp"
#include "toolkit/ui.hpp"

namespace zindle {

struct ShopFieldItem {
    std::string name; ///< also its picture's
    int qt = 0;
    bool showInShop = true;
    struct {
        std::optional<ShopItem::Sell> sellForCoin;
        std::optional<ShopItem::Buy> buy;
        ShopItem::Win win;
    } action;
};

struct ShopFieldTab {
    std::string name;
    bool showInShop = true;
    int byX = 4; ///< pictures in a row
    std::vector<ShopFieldItem> item;
};

struct ShopFieldCatalogue {
    int coin = 100;
    int spentMoney = 0;
    std::vector<ShopFieldTab> item;
};

/// It only shows: nothing is traded here.
class clsShopField final : public Group {
public:
    explicit clsShopField(Ui& ui);

    const ShopFieldCatalogue shopItemList;
};

} // namespace zindle
