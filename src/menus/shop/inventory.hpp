// The rules of buying, selling and winning, on the counts of the profile.
#pragma once

#include "core/user_data.hpp"
#include "menus/shop/shop_item_list.hpp"

#include <functional>

namespace zindle {

/// Shows a new step-back count on the game's top bar, if the bar is still there.
using ShowStepBack = std::function<void(int count)>;

/// A trade happens whole or not at all: one that cannot be paid, or whose gain would not fit, is refused.
class Inventory {
public:
    explicit Inventory(UserData& userData) : userData_(userData) {}

    /// 0 for a key without an entry.
    [[nodiscard]] int count(std::string_view key) const;
    [[nodiscard]] bool hasEntry(std::string_view key) const { return userData_.exist.contains(key); }

    [[nodiscard]] bool buy(const ShopItem& item, int n);
    [[nodiscard]] bool sell(const ShopItem& item, int n);
    /// Credits as much of the prize as fits.
    void win(const ShopItem& item);

    /// The game spends `stepBack` of the profile; the inventory's entry is a copy that this renews.
    void copyStepBack() { store(stepBackKey, userData_.stepBack); }

private:
    struct Amount {
        std::string_view key;
        std::int64_t units;
    };

    bool exchange(Amount price, Amount gain);
    void store(std::string_view key, std::int64_t units);

    UserData& userData_;
};

} // namespace zindle
