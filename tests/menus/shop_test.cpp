/*
 * Tests the shop, the Inventory rules behind it and the prizes that drop during a game. Taps and
 * drags go through the simulated platform, and the results are read from the live data, from the
 * saved copy or from the counts passed to showStepBack. A trade changes the live data at once but
 * the saved copy a moment later, so the tests wait, close the shop or call saveOnExit before they
 * read saved().
 */
#include "menus/shop/prize_drop.hpp"
#include "menus/shop/shop.hpp"
#include "menus_fixture.hpp"

#include <limits>

namespace zindle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The title must belong to a listed item, because the result is dereferenced unchecked.
const ShopItem& itemOf(std::string_view title) {
    return *getPrizParamByTitle(title);
}

struct Shop : testing::Test, TestMenus {
    Handle<clsShop> openShop() { return open<clsShop>(ShopParams{.showStepBack = showStepBack}); }

    // Moves the finger up by rise in ten steps, one a frame: a rise of 120 goes 12 at a time. It
    // rests before letting go, and the list has a second to settle.
    void drag(Point from, double rise) {
        platform.touch({TouchPhase::began, from});
        for (int step = 1; step <= 10; ++step) {
            platform.touch({TouchPhase::moved, from - Point{0, rise * step / 10}});
            wait(frameTime);
        }
        wait(300ms);
        platform.touch({TouchPhase::ended, from - Point{0, rise}});
        wait(1s);
    }

    // Leaves one entry in the prize table, so the draw can have no other result. Gives null if no
    // item has that title.
    PrizeDrop* drop(std::string title) {
        userData.pPrizeItem = {{std::move(title), 1}};
        PrizeDrop* const prize = getSurprise(ui, core, platform.stage.root(), showStepBack);
        if (prize)
            prize->setPosition({300, 400});
        return prize;
    }

    ByName<int>& exist = userData.exist;
    std::vector<int> shownStepBacks;
    ShowStepBack showStepBack = [this](int count) { shownStepBacks.push_back(count); };
};

TEST_F(Shop, ListsThePacksOnSaleAndTheBonusItems) {
    exist["piggyBank"] = 3;
    exist["love"] = 0;
    openShop();
    EXPECT_THAT(texts(), IsSupersetOf({"10", "800 coins", "3500 coins", "Piggy Bank / 3", "2 coins",
                                       "Pretzel / 0", "Love / 0", "1 coin"}));
    // Only the piggy bank has units to sell, so there is one sell button beside five grey ones.
    EXPECT_THAT(buttons(), ElementsAre("buy", "buy", "buy_bg", "buy_bg", "close", "sell", "sell_bg",
                                       "sell_bg", "sell_bg", "sell_bg", "sell_bg"));
}

TEST_F(Shop, APackNeedsItsFullPriceAndNoMore) {
    loadSounds();
    exist["coin"] = 799;
    openShop();
    // Discards the sounds played so far, so that the next check hears the refused purchase alone.
    sounds();
    press("buy");
    EXPECT_EQ(std::pair(exist["coin"], userData.stepBack), std::pair(799, 10));
    EXPECT_THAT(sounds(), ElementsAre("slash1.wav"));

    exist["coin"] = 800;
    press("buy");
    // The price of 800 takes the last coin, and 10 + 100 step-backs make 110, kept in two places
    // that must agree.
    EXPECT_EQ(std::tuple(exist["coin"], exist["stepBack"], userData.stepBack), std::tuple(0, 110, 110));
    EXPECT_THAT(shownStepBacks, ElementsAre(110));
    EXPECT_THAT(texts(), Contains("0"));
    EXPECT_THAT(events(), ElementsAre("clsShop_tap_buy:stepBack", "clsShop_tap_buy:stepBack"));
}

TEST_F(Shop, SellingTheLastUnitLeavesTheGreyButton) {
    exist["piggyBank"] = 2;
    openShop();
    press("sell");
    EXPECT_THAT(texts(), IsSupersetOf({"Piggy Bank / 1", "12"}));
    // The place is noted now because the button is gone after the second sale. The later tap there
    // hits the grey one and must sell nothing.
    const Point place = button("sell").screenBounds().centre();
    press("sell");
    EXPECT_THAT(buttons(), testing::Not(Contains("sell")));

    tap(place);
    press("close");
    EXPECT_EQ(std::pair(saved().exist["coin"], saved().exist["piggyBank"]), std::pair(14, 0));
    EXPECT_THAT(events(),
                ElementsAre("clsShop_tap_sell:piggyBank", "clsShop_tap_sell:piggyBank", "clsShop_tap_close"));
}

TEST_F(Shop, ATradeIsSavedAMomentLaterThoughTheShopIsGone) {
    exist["coin"] = 3500;
    const auto shop = openShop();
    tap(button("buy", 1));
    shop->remove();
    // The trade is still unsaved after 50 ms and saved after 120 ms, when 10 + 500 gives 510,
    // though the shop was removed right after the tap.
    wait(50ms);
    EXPECT_EQ(saved().stepBack, 10);
    wait(70ms);
    EXPECT_EQ(saved().stepBack, 510);
}

TEST_F(Shop, NothingIsBoughtByADragOrThroughTheTopBar) {
    exist["coin"] = 9000;
    openShop();
    const Point start = button("buy").screenBounds().centre();
    drag(start, 120);

    const Rect hidden = button("buy").screenBounds();
    const Point underBar{hidden.left + 5, hidden.centre().y};
    // Makes sure that the scrolled button really lies under the bar; otherwise the tap would prove
    // nothing.
    ASSERT_LT(underBar.y, 115 * config.mapScale);
    tap(underBar);
    EXPECT_EQ(exist["coin"], 9000);
}

TEST_F(Shop, ATradeThatCannotHappenWholeChangesNothing) {
    constexpr int most = 1'000'000'000;
    constexpr int huge = std::numeric_limits<int>::max();
    const ShopItem& pack = itemOf("Step Back / 100");
    const ShopItem& star = itemOf("Star");
    Inventory inventory(userData);

    exist = {{"coin", most - 1}, {"star", 2}};
    const auto before = exist;
    for (const int n : {0, -1, huge})
        EXPECT_FALSE(inventory.buy(pack, n) || inventory.sell(star, n)) << n;
    EXPECT_FALSE(inventory.buy(star, 1) || inventory.sell(pack, 1));
    // A star brings 2 coins, and 999,999,999 + 2 would pass the limit of 1,000,000,000.
    EXPECT_FALSE(inventory.sell(star, 1)) << "the coins would not fit";
    // Leaves room for 99 more step-backs, one fewer than the pack holds. There are coins enough,
    // so only the limit can refuse it.
    userData.stepBack = most - 99;
    EXPECT_FALSE(inventory.buy(pack, 1)) << "the step-backs would not fit";
    EXPECT_EQ(exist, before);

    exist.erase("coin");
    EXPECT_FALSE(inventory.sell(star, 3));
    EXPECT_TRUE(inventory.sell(star, 2));
    EXPECT_EQ(exist["coin"], 4);

    // A prize is not refused at the limit as a purchase is: it fills the count up to it.
    inventory.win(pack);
    saves.saveOnExit();
    EXPECT_EQ(saved().stepBack, most);
}

TEST_F(Shop, EveryItemHasAPictureAndEveryWeightAnItem) {
    for (const ShopCategory& category : clsShopItemList::itemList.item)
        for (const ShopItem& item : category.item)
            EXPECT_TRUE(config.getImgName(fmt::format("img_final/shop/{}", item.img))) << item.title;
    for (const auto& [title, weight] : userData.pPrizeItem)
        EXPECT_TRUE(getPrizParamByTitle(title)) << title;
    EXPECT_EQ(drop("Golden Goose"), nullptr);
}

TEST_F(Shop, APrizeIsCreditedOnceAndTheTouchGoesOnToTheBoard) {
    int touchesBeneath = 0;
    add<Rectangle>(platform.stage.area(), Rgba{}).onTouch = [&](const Touch&) {
        return ++touchesBeneath > 0;
    };
    exist["stepBack"] = 77; // as a visit to the shop left it, long ago
    const Handle<PrizeDrop> prize = drop("Step Back / 1");
    wait(1s);
    tap(prize->image);
    // The credit adds to userData.stepBack, 10 + 1 = 11; counting from the stale 77 would give 78.
    EXPECT_EQ(saved().stepBack, 11);
    EXPECT_THAT(shownStepBacks, ElementsAre(11));
    // A tap is a press and a release, and both must reach the rectangle beneath.
    EXPECT_EQ(touchesBeneath, 2);

    wait(1750ms);
    EXPECT_TRUE(prize);
    wait(100ms);
    EXPECT_FALSE(prize);
}

TEST_F(Shop, APrizeCanBeCaughtWhileItFadesAndIsLostAfterwards) {
    const Handle<PrizeDrop> missed = drop("Star");
    // Moved aside, so that the tap below catches the other prize alone.
    missed->x = 100;
    const Handle<PrizeDrop> caught = drop("Coins / 5");
    wait(4500ms);
    tap(caught->image);
    wait(650ms);
    EXPECT_TRUE(missed);
    wait(100ms);
    EXPECT_FALSE(missed || caught);
    EXPECT_EQ(exist["coin"], 15);
    EXPECT_FALSE(exist.contains("star"));
    EXPECT_THAT(shownStepBacks, IsEmpty());
}

} // namespace
} // namespace zindle
