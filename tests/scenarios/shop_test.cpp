/*
 * Plays the shop and the falling prizes through the drive's script commands, with coins and step
 * backs set directly in the profile. A fixture owns one game, makes the move that can drop a
 * prize, and turns buttons and prizes on the stage into points to touch. Results are read from the
 * profile in memory, from the saved file or after a restart, which shows whether a trade was also
 * kept.
 */
#include "menus/shop/prize_drop.hpp"
#include "programs/drive/screen_view.hpp"
#include "scenarios/play.hpp"

namespace zindle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Shopping : testing::Test {
    /// Starts a classic game and clears four reds in it.
    void makeClearingMove() {
        play.startClassic({"r.....r", "......r", "......r", "b....r."});
        // Columns and rows count from 1: the red at column 6, row 4 moves to column 7, beneath the
        // three reds there.
        play("swipe 6 4 7 4; wait 900");
        ASSERT_GT(play.profile().gameSetting.normal.score, 0);
    }

    [[nodiscard]] std::vector<PrizeDrop*> prizes() const {
        return visibleIn<PrizeDrop>(play.app().platform.stage.root());
    }

    [[nodiscard]] Point centreOf(std::string_view key) const {
        return findButtons(play.app().platform, key).at(0)->screenBounds().centre();
    }

    void touch(std::string_view phase, Point at) { play(fmt::format("touch {} {} {}", phase, at.x, at.y)); }

    // Reads the file and not the profile in memory, so it shows what a sudden end of the game
    // would leave.
    [[nodiscard]] UserData saved() const {
        return readProfile(play.app().config.loadObjectDirect("user_data"));
    }

    Play play;
};

TEST_F(Shopping, NoPrizeDropsWhileTheDropIsOff) {
    play.profile().pPrize = 100;
    makeClearingMove();
    EXPECT_THAT(prizes(), IsEmpty());
}

TEST_F(Shopping, APrizeIsCollectedSoldAndSpentOnStepBacks) {
    play.profile().pPrize = 100;
    play.profile().pPrizeItem = {{"Piggy Bank", 1}};
    play.profile().exist["coin"] = 798;
    play("prizes on");
    makeClearingMove();
    // Read once before the touch, so that both phases hit the same point.
    const Point prize = prizes().at(0)->image.screenBounds().centre();
    touch("began", prize);
    touch("ended", prize);
    EXPECT_EQ(saved().exist["piggyBank"], 1);

    play("wait 2000; tap market; wait 800; tap buy; wait 400");
    EXPECT_EQ(play.profile().stepBack, 10) << "two coins short";
    // The bank sells for 2: 798 + 2 pays the price of 800 and leaves 0 coins, and 10 step backs
    // become 110.
    play("tap sell; wait 400; tap buy; tap close; wait 500");
    EXPECT_THAT(play.popups(), IsEmpty());
    EXPECT_THAT(play.texts(), Contains("Step Back|110"));

    play.restart();
    EXPECT_EQ(play.profile().stepBack, 110);
    EXPECT_EQ(play.profile().exist, (ByName<int>{{"coin", 0}, {"piggyBank", 0}, {"stepBack", 110}}));
}

TEST_F(Shopping, AResumeClosesTheShopAndKeepsTheTrade) {
    play.profile().stepBack = 0;
    play.profile().exist["coin"] = 4300;
    makeClearingMove();
    play("tap stbk; wait 800");
    ASSERT_THAT(play.popups(), ElementsAre("clsShop"));

    // The number picks the second buy button. The resume comes right after the purchase, which
    // must already be in the file.
    play("tap buy 2; life suspend; life resume; wait 120");
    EXPECT_EQ(saved().stepBack, 500);
    EXPECT_THAT(play.popups(), IsEmpty());
    play("wait 2000");
    EXPECT_EQ(play.scene(), "screen_level");
    EXPECT_THAT(play.texts(), Contains("Step Back|500"));
}

TEST_F(Shopping, AFlingFromABuyButtonScrollsTheListAndBuysNothing) {
    play.profile().exist["coin"] = 9000;
    play.startClassic();
    play("tap market; wait 800");
    const Point start = centreOf("buy");
    const Point closeButton = centreOf("close");

    touch("began", start);
    // Three moves of 20 about a frame apart give the list speed, so it glides on after the
    // release.
    for (const double rise : {20, 40, 60}) {
        play("wait 17");
        touch("moved", start - Point{0, rise});
    }
    touch("ended", start - Point{0, 60});
    const double released = centreOf("buy").y;
    play("wait 3000");

    // Smaller y is higher up: the list followed the finger, then went further by itself, while the
    // close button stayed put.
    EXPECT_LT(released, start.y);
    EXPECT_LT(centreOf("buy").y, released);
    EXPECT_EQ(centreOf("close"), closeButton);
    EXPECT_EQ(play.profile().exist["coin"], 9000);
}

} // namespace
} // namespace zindle
