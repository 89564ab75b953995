/*
 * Shows a fixed catalogue as picture pages in a carousel. The catalogue is built first, as a
 * constant member; each tab meant for the shop becomes a page, and the carousel takes ownership of
 * the pages.
 */
#include "dormant/menus/shop_field.hpp"

#include "dormant/direct_assets.hpp"
#include "dormant/toolkit/load_object.hpp"
#include "dormant/toolkit/slide_group_view.hpp"
#include "layouts/dormant/older_shop_layouts.hpp"

namespace zindle {
namespace {

constexpr double cellSide = 150;
constexpr double pageWidth = 4 * cellSide;

ShopFieldCatalogue catalogue() {
    ShopFieldTab prizes{.name = "Prize", .byX = 2};
    for (const char* name : {"goldenBar1", "watch"})
        prizes.item.push_back(
            {.name = name, .action = {.sellForCoin = ShopItem::Sell{.cost = 100}, .win = {1}}});

    ShopFieldTab coins{.name = "Coins"};
    for (const int count : {1, 5, 10, 20, 50})
        coins.item.push_back(
            {.name = fmt::format("coin{}", count), .showInShop = false, .action = {.win = {count}}});

    ShopFieldTab stepBacks{.name = "StepBack"};
    for (const int count : {1, 5, 10, 20, 50, 100, 500, 1000})
        stepBacks.item.push_back(
            {.name = fmt::format("stepBack{}", count),
             .action = {.buy = ShopItem::Buy{.cost = count, .qt = count}, .win = {count}}});

    // The last tab has its own copy of the step-back items, so the two pages look alike.
    return {.item = {prizes, coins, stepBacks, {.name = "StepBack1", .item = stepBacks.item}}};
}

std::unique_ptr<Group> pageOf(const Ui& ui, const ShopFieldTab& tab) {
    auto page = std::make_unique<Group>();
    for (int index = 0; const ShopFieldItem& item : tab.item) {
        // Cells count from 1 and fill row by row. With four to a row, index 5 gives column 2 and
        // row 2, at (300, 300). The index moves on in the second line, so the column has to be
        // taken first.
        const int column = index % tab.byX + 1;
        const int row = index++ / tab.byX + 1;
        auto& picture = page->add<Image>(plainPicture(ui, "shop/" + item.name), Size{cellSide, cellSide});
        picture.setPosition({column * cellSide, row * cellSide});
    }
    // The carousel spaces pages by their widths, and a narrow one would run into its wide neighbour.
    const Rect pictures = page->bounds();
    page->fixedBounds = Rect::around(pictures.centre(), {pageWidth, pictures.height()});
    return page;
}

} // namespace

clsShopField::clsShopField(Ui& ui) : shopItemList(catalogue()) {
    loadObject(ui, z__clsShopField, *this);

    std::vector<std::unique_ptr<Node>> pages;
    for (const ShopFieldTab& tab : shopItemList.item)
        if (tab.showInShop)
            pages.push_back(pageOf(ui, tab));
    CarouselOptions options;
    // A page has to fit the screen when enlarged: at a width of 480 the scale is held to 480 / 600
    // = 0.8.
    options.scaleActive = std::min(options.scaleActive, ui.config.screen.width / pageWidth);
    add<slideGroupView>(ui.platform, std::move(pages), options);
}

} // namespace zindle
