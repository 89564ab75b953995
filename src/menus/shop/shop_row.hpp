// One row of the shop's list: an item's picture, name and price, and the button that trades it.
#pragma once

#include "menus/shop/inventory.hpp"
#include "toolkit/layout/layout_group.hpp"

namespace zindle {

/// The folder of the rows' and the prizes' pictures.
inline std::string shopFolder(const Config& config) {
    return config.path_image + "shop/";
}

class ShopRow final : public LayoutGroup {
public:
    /// `trade` buys the item if it can be bought, and sells it otherwise.
    ShopRow(Ui& services, const ShopItem& item, const Inventory& inventory, Action trade);

    Handle<GlyphTextObject> textProdName;
    Handle<GlyphTextObject> buySellFor; ///< the price
    Handle<UiButton> buttonSell;        ///< the active one, above its grey twin

    /// For an item that sells: writes the count behind its name, and greys the button out at 0.
    void showCount(int count);

private:
    void offerToBuy(Action buy);
    void offerToSell(Action sell, bool hasEntry);
    void definePrice(int cost, std::string_view unitKey);

    const ShopItem& item_;
};

} // namespace zindle
