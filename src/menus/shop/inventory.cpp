/*
 * Keeps item counts in the profile, where step-backs live twice: in a field of their own and as an
 * entry of `exist`. Buying and selling turn an offer into a price and a gain for exchange, which
 * checks both new balances before store writes them.
 */
#include "menus/shop/inventory.hpp"

#include "core/profile/profile_fields.hpp"

namespace zindle {
namespace {

/// A larger count would not survive the next load of the profile.
constexpr auto maxCount = static_cast<std::int64_t>(sane::count.high);

} // namespace

int Inventory::count(std::string_view key) const {
    if (key == stepBackKey)
        return userData_.stepBack;
    const auto entry = userData_.exist.find(key);
    return entry == userData_.exist.end() ? 0 : entry->second;
}

bool Inventory::buy(const ShopItem& item, int n) {
    const auto& offer = item.action.buy;
    // Widened before the products are taken, so they cannot overflow an int. Two packs of 100 at
    // 800 coins make a price of 1600 and a gain of 200.
    const std::int64_t packs = n;
    return offer && exchange({offer->curr, packs * offer->cost}, {item.name, packs * offer->qt});
}

bool Inventory::sell(const ShopItem& item, int n) {
    const auto& offer = item.action.sell;
    const std::int64_t units = n;
    return offer && exchange({item.name, units}, {offer->curr, units * offer->cost});
}

void Inventory::win(const ShopItem& item) {
    store(item.name, std::min(std::int64_t{count(item.name)} + item.action.win.qt, maxCount));
}

// Both balances are worked out before either is stored, so the two keys must differ. An `n` of 0
// or less yields no positive gain and is refused here.
bool Inventory::exchange(Amount price, Amount gain) {
    const std::int64_t left = count(price.key) - price.units;
    const std::int64_t total = count(gain.key) + gain.units;
    if (gain.units <= 0 || left < 0 || total > maxCount)
        return false;
    store(price.key, left);
    store(gain.key, total);
    return true;
}

void Inventory::store(std::string_view key, std::int64_t units) {
    userData_.exist[std::string(key)] = static_cast<int>(units);
    if (key == stepBackKey)
        userData_.stepBack = static_cast<int>(units);
}

} // namespace zindle
