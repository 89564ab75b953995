/*
 * Shows the catalogue's listed items as scrolling rows under a top bar with the coin count, and
 * carries out the trades started from them. A row's button calls buy or sell, which leaves the
 * decision to the inventory and, on success, refreshes the coins and asks for a save. The
 * inventory works directly on the profile, so counts are read back from it after each trade.
 */
#include "menus/shop/shop.hpp"

#include "layouts/z__clsShopTop.hpp"
#include "menus/shop/shop_row.hpp"
#include "platform/controls/kinetic_list.hpp"
#include "toolkit/widgets/counter.hpp"

namespace zindle {
namespace {

constexpr double backdropAlpha = 0.85;
constexpr double listBottomMargin = 200;
constexpr Millis saveDelay = 100ms;

struct TopBar {
    std::string_view background;
    double height;
};

TopBar topBarFor(const Screen& screen) {
    return screen.type == ScreenType::large ? TopBar{"game_control_large_bg", 70}
                                            : TopBar{"game_control_normal_bg", 115};
}

PopupParams shopFrame(PopupParams frame) {
    // A caller's own alpha wins over the default, while the three settings below replace whatever
    // the caller passed.
    frame.alpha = frame.alpha.value_or(backdropAlpha);
    frame.isTopAnchored = true;
    frame.contentEnd = ContentEnd::cleanedLater;
    frame.isDoneWithContent = true;
    return frame;
}

} // namespace

clsShop::clsShop(Ui& services, Core& core, ShopParams params)
    : PopupFrame(services, "clsShop", shopFrame(std::move(params.frame))), core_(core),
      inventory_(core.userData), showStepBack_(std::move(params.showStepBack)) {
    inventory_.copyStepBack();
    // The list goes in before the bar, so that its rows scroll beneath it.
    addList();
    addTopBar();
    if (params.scene)
        closeWith(*params.scene);
}

void clsShop::buy(const ShopItem& item, int n) {
    if (!item.action.buy)
        return;
    core_.stats.logEvent("clsShop_tap_buy", item.name);
    // With 799 coins a pack at 800 is refused and no count has changed, so there is nothing to
    // redraw or save.
    if (!inventory_.buy(item, n)) {
        core_.player.sound.play("tapButtonShopBuyError");
        return;
    }
    if (item.name == stepBackKey && showStepBack_)
        showStepBack_(inventory_.count(stepBackKey));
    core_.player.sound.play("tapButtonShopBuyOK");
    updateCoinsCounter();
    saveExist();
}

void clsShop::sell(const ShopItem& item, int n) {
    core_.stats.logEvent("clsShop_tap_sell", item.name);
    if (!inventory_.sell(item, n))
        return;
    updateCoinsCounter();
    saveExist();
    core_.player.sound.play("tapButtonShopSellOK");
    // Rows are found by title because several items may share a name. buy has no such step, since
    // the rows of packs show no count.
    if (const Handle<ShopRow> row = rows_[item.title])
        row->showCount(inventory_.count(item.name));
}

void clsShop::saveExist() {
    // Comes before the save, so that the inventory's entry and the profile's own field are stored
    // with the same number.
    inventory_.copyStepBack();
    core_.saves.saveSoon(saveDelay);
}

void clsShop::updateCoinsCounter() {
    if (auto* counter = content().object<clsCounter>("clsCounter"))
        counter->setInstant(inventory_.count(coinKey));
}

void clsShop::addList() {
    const Config& config = ui.config;
    std::vector<const ShopItem*> listed;
    // buildRow holds `listed` by reference, so it may run only until addList returns. Its index
    // counts the listed items, and `categories` gets one name per item in the same order: the text
    // for "Shop" twice, then the one for "Bonus" five times.
    KineticListParams list{
        .buildRow = [&](Group& holder, std::size_t index) { addRow(holder, *listed[index]); },
        .topMargin = topBarFor(config.screen).height * config.mapScale,
        .bottomMargin = listBottomMargin * config.mapScale,
        .headerPicture = ui.platform.pictures.load(shopFolder(config) + "tableView/catBg.png"),
        .headerScale = config.mapScale};
    for (const ShopCategory& category : clsShopItemList::itemList.item) {
        for (const ShopItem& item : category.item) {
            if (item.showInShop) {
                listed.push_back(&item);
                list.categories.push_back(config.txt.get(category.name));
            }
        }
    }
    content().add<KineticList>(ui.platform, list);
}

void clsShop::addRow(Group& holder, const ShopItem& item) {
    // The action outlives this call and keeps a reference to the item, which holds because the
    // items are static catalogue entries.
    const auto trade = [this, &item] { item.action.buy ? buy(item, 1) : sell(item, 1); };
    rows_[item.title] = holder.add<ShopRow>(ui, item, inventory_, trade);
}

void clsShop::addTopBar() {
    LayoutGroup& bar = content();
    bar.glyphTextParamList["coin"] = {.fontName = "zkk3", .charSpacing = -3, .originX = OriginX::left};
    bar.buttonParamList["close"].onRelease = [this] {
        core_.player.sound.play("tapButtonShopClose");
        core_.stats.logEvent("clsShop_tap_close");
        close();
    };
    bar.loadObject(z__clsShopTop);
    bar.hide({"time", "clsCounter"});
    // A row that has scrolled out of sight beneath the bar must not be traded through it.
    if (Node* background = bar.image(topBarFor(ui.config.screen).background))
        background->onTouch = [](const Touch&) { return true; };
    // The counter itself is hidden and works on the "coin" text, so the two are linked before
    // updateCoinsCounter sets the first number.
    if (auto* counter = bar.object<clsCounter>("clsCounter"))
        counter->glyphText = bar.text("coin");
    updateCoinsCounter();
}

} // namespace zindle
