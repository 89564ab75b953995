// The catalogue: all that the shop can show and the prize drop can hand out.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace zindle {

// Keys of the profile's inventory.
inline constexpr std::string_view coinKey = "coin";
inline constexpr std::string_view stepBackKey = "stepBack";

struct ShopItem {
    struct Buy {
        int cost = 0;
        int qt = 0;
        std::string_view curr = coinKey;
    };
    struct Sell {
        int cost = 0;
        std::string_view curr = coinKey;
    };
    struct Win {
        int qt = 0;
    };
    struct Actions {
        std::optional<Buy> buy;
        std::optional<Sell> sell;
        Win win;
    };

    std::string_view title; ///< saved profiles hold it as the key of the item's prize weight
    std::string_view name;  ///< the inventory key, which several items may share
    std::string_view img;   ///< in the folder "shop/"
    bool showInShop = false;
    Actions action;
    std::string_view titleP1; ///< the text key of its name on a row
    std::string_view titleP2; ///< of a pack: what stands between its name and its size
    std::string_view titleP3; ///< of a pack: its size
};

struct ShopCategory {
    std::string_view name;  ///< a text key
    bool showInShop = true; ///< the shop goes by the items' own flags
    int byX = 2;            ///< items in a row, where they stand in a grid
    std::span<const ShopItem> item;
};

struct ShopCatalogue {
    int spentMoney = 0;
    /// A sample of an inventory. Trades work on the profile's.
    std::array<std::pair<std::string_view, int>, 3> exist;
    std::array<ShopCategory, 2> item; ///< in display order
};

namespace clsShopItemList {

constexpr ShopItem coins(std::string_view title, std::string_view img, int qt) {
    return {.title = title, .name = coinKey, .img = img, .action = {.win = {qt}}};
}

constexpr ShopItem stepBacks(std::string_view title, std::string_view img, int qt, int cost) {
    return {.title = title,
            .name = stepBackKey,
            .img = img,
            .action = {.buy = ShopItem::Buy{cost, qt}, .win = {qt}},
            .titleP1 = "StepBack",
            .titleP2 = "/",
            .titleP3 = title.substr(title.rfind(' ') + 1)};
}

constexpr ShopItem onSale(ShopItem pack) {
    pack.showInShop = true;
    pack.titleP1 = "StepBacks";
    return pack;
}

constexpr ShopItem bonus(std::string_view title, std::string_view name, int cost, std::string_view titleP1) {
    return {.title = title,
            .name = name,
            .img = name,
            .showInShop = true,
            .action = {.sell = ShopItem::Sell{cost}, .win = {1}},
            .titleP1 = titleP1};
}

inline constexpr std::array shopItems{
    coins("Coin / 1", "coin1", 1),
    coins("Coin / 2", "coin2", 2),
    coins("Coins / 5", "coin5", 5),
    coins("Coins / 10", "coin10", 10),
    coins("Coins / 20", "coin20", 20),
    coins("Coins / 50", "coin50", 50),
    stepBacks("Step Back / 1", "stepBack1", 1, 10),
    stepBacks("Step Back / 5", "stepBack5", 5, 50),
    stepBacks("Step Back / 10", "stepBack10", 10, 100),
    stepBacks("Step Back / 20", "stepBack20", 20, 200),
    stepBacks("Step Back / 50", "stepBack50", 50, 500),
    onSale(stepBacks("Step Back / 100", "stepBack100", 100, 800)),
    onSale(stepBacks("Step Back / 500", "stepBack500", 500, 3500)),
};

inline constexpr std::array bonusItems{
    bonus("Pretzel", "pretzel", 1, "Pretzel"),
    bonus("Love", "love", 1, "Love"),
    bonus("Piggy Bank", "piggyBank", 2, "PiggyBank"),
    bonus("Cherry", "cherry", 1, "Cherry"),
    bonus("Star", "star", 2, "Star"),
};

inline constexpr ShopCatalogue itemList{
    .exist = {{{coinKey, 200}, {"nuts", 10}, {"ring", 5}}},
    .item = {{{.name = "Shop", .item = shopItems}, {.name = "Bonus", .item = bonusItems}}},
};

} // namespace clsShopItemList

/// Null when no item has that title.
constexpr const ShopItem* getPrizParamByTitle(std::string_view title) {
    for (const ShopCategory& category : clsShopItemList::itemList.item)
        for (const ShopItem& item : category.item)
            if (item.title == title)
                return &item;
    return nullptr;
}

} // namespace zindle
