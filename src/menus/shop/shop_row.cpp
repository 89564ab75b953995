/*
 * Builds a shop row by filling the parameter lists for its picture, name, price and buttons, and
 * then loading the shared row layout. An item with a buy offer gets a buy button; otherwise a sell
 * offer gives it a sell button and a count. Each button has a grey twin without an action. After a
 * sale the shop calls showCount, which updates the name and decides whether the active button is
 * seen.
 */
#include "menus/shop/shop_row.hpp"

#include "layouts/z__clsShopItem.hpp"
#include "menus/menu_text.hpp"

namespace zindle {
namespace {

constexpr double textRoom = 390; // between the picture and the button

// Left out, onRelease is empty, which is how the grey twins are made.
ButtonParam rowButton(std::string image, std::string_view words, double charSpacing, Action onRelease = {}) {
    const LabelStyle style{.charSpacing = charSpacing, .yOffSet = 0, .xScale = 0.55, .yScale = 0.8};
    return {.image = std::move(image), .glyphText = label(words, style), .onRelease = std::move(onRelease)};
}

} // namespace

ShopRow::ShopRow(Ui& services, const ShopItem& item, const Inventory& inventory, Action trade)
    : LayoutGroup(services), item_(item) {
    const std::string folder = shopFolder(ui.config);
    imageParamList["item"] = {ui.config.getImgName(folder + std::string(item.img))};
    glyphTextParamList["prizeName"] = hangingText(ui.config.txt.get(item.titleP1));
    if (item.action.buy)
        offerToBuy(std::move(trade));
    else if (item.action.sell)
        offerToSell(std::move(trade), inventory.hasEntry(item.name));

    // Works from the lists filled above, so the offers and their price must be defined before it,
    // and the handles below can be looked up only after it.
    loadObject(z__clsShopItem, {.path_image = folder});
    textProdName = text("prizeName");
    buySellFor = text("buySellFor");
    buttonSell = button("sell");
    fitText(*this, "prizeName", textRoom);
    if (item.action.sell)
        showCount(inventory.count(item.name));
}

void ShopRow::showCount(int count) {
    if (textProdName)
        textProdName->setText(fmt::format("{} / {}", ui.config.txt.get(item_.titleP1), count));
    // Selling the last cherry brings a count of 0: the name reads "/ 0" at its end and the active
    // button is hidden, which leaves the grey twin in view.
    show(buttonSell.get(), count > 0);
}

void ShopRow::offerToBuy(Action buy) {
    constexpr double spacing = -3;
    const std::string words = ui.config.txt.get("Buy");
    buttonParamList["buy"] = rowButton("black_red", words, spacing, std::move(buy));
    buttonParamList["buy_bg"] = rowButton("black", words, spacing);
    definePrice(item_.action.buy->cost, "coins");
}

void ShopRow::offerToSell(Action sell, bool hasEntry) {
    constexpr double spacing = -5;
    const std::string words = ui.config.txt.get("Sell");
    // An item that the profile has no entry for gets parameters for the grey twin alone.
    if (hasEntry)
        buttonParamList["sell"] = rowButton("black_green", words, spacing, std::move(sell));
    buttonParamList["sell_bg"] = rowButton("black", words, spacing);
    const int cost = item_.action.sell->cost;
    definePrice(cost, cost > 1 ? "coins" : "coin");
}

/// A pack's price always reads in "coins"; a unit's agrees with its number.
void ShopRow::definePrice(int cost, std::string_view unitKey) {
    const std::string unit = ui.config.txt.get(unitKey);
    glyphTextParamList["buySellFor"] = hangingText(fmt::format("{} {}", cost, unit), OriginX::right);
}

} // namespace zindle
