/*
 * Checks the motions of clsAnime on a box by running frames of chosen lengths and comparing
 * position, scale and alpha with values worked out by hand. Motions start through jump(), shine()
 * or call() with names, and then advance only while frames run. Expected numbers therefore depend
 * on the exact sum of the frame times before each check.
 */
#include "support/test_ui.hpp"

#include <gtest/gtest.h>

namespace zindle {
namespace {

constexpr double tiny = 1e-9;

class Anime : public testing::Test, public TestUi {
protected:
    Group& parent = add<Group>();
    Rectangle& box = parent.add<Rectangle>(Rect::around({}, {100, 50}), Rgba{});
    clsAnime anime{ui};
    int completions = 0;
    Action count = [this] { ++completions; };
};

TEST_F(Anime, MotionsCombineAndLandExactlyWhateverTheFrames) {
    anime.jump().moveTo(box, {.x = 100, .xScale = 2});
    // Offsets add up and scales multiply. After 250 ms the first motion is at 75 %, giving 75 and
    // 1.75; the second, a quarter through inOutQuad, is at 12.5 %, giving -5 and 1 - 0.5 * 0.125 =
    // 0.9375.
    anime.jump().moveTo(box, {.time = 1000ms, .transition = Easing::inOutQuad, .x = -40, .xScale = 0.5});
    platform.frame(250ms);
    EXPECT_NEAR(box.x, 75 - 5, tiny);
    EXPECT_NEAR(box.xScale, 1.75 * 0.9375, tiny);

    // A change from outside survives, because motions add their steps to the current value: 100 -
    // 40 + 7 = 67.
    box.x += 7;
    for (const Millis frame : {3ms, 411ms, 29ms, 5000ms})
        platform.frame(frame);
    EXPECT_NEAR(box.x, 67, tiny);
    EXPECT_NEAR(box.xScale, 1, tiny);
    // A fresh toolkit gives the number of timers at rest, so finished motions must have left none
    // behind.
    EXPECT_EQ(platform.timers.liveCount(), TestUi().platform.timers.liveCount());
}

TEST_F(Anime, AlphaIsLinearAndRemembersWhatWasClamped) {
    box.alpha = 0.5;
    // Alpha is a factor too: after a sixth of the time it is 1 + 3 / 6 = 1.5, and 0.5 * 1.5 =
    // 0.75. The end would be 2, which shows as 1.
    anime.jump().moveTo(box, {.time = 600ms, .alpha = 4});
    platform.frame(100ms);
    EXPECT_NEAR(box.alpha, 0.75, tiny);
    platform.frame(500ms);
    EXPECT_EQ(box.alpha, 1);

    anime.jump().moveTo(box, {.time = 600ms, .alpha = 0.25});
    // The hidden 2 is still the base: at 65 % the factor is 0.5125, and 1.025 still shows as 1. At
    // the end 2 * 0.25 gives 0.5.
    platform.frame(390ms);
    EXPECT_EQ(box.alpha, 1);
    platform.frame(210ms);
    EXPECT_NEAR(box.alpha, 0.5, tiny);
}

TEST_F(Anime, MoveFromJumpsAtOnceAndWaitsOutItsDelay) {
    anime.jump().moveFrom(box, {.time = 0ms, .delay = 100ms, .x = -1000, .yScale = 0.1, .alpha = 0.1});
    platform.frame(100ms);
    // The starting values hold through the whole delay, its last millisecond included; with no
    // time to run, the next frame lands.
    EXPECT_EQ(box.x, -1000);
    EXPECT_NEAR(box.yScale, 0.1, tiny);
    EXPECT_NEAR(box.alpha, 0.1, tiny);

    platform.frame(1ms);
    EXPECT_NEAR(box.x, 0, tiny);
    EXPECT_NEAR(box.yScale, 1, tiny);
    EXPECT_NEAR(box.alpha, 1, tiny);
}

TEST_F(Anime, BoomAndHopPeakHalfwayAndCompleteOnce) {
    anime.jump().scaleBoom(box, {.scale = 2, .time = 250ms, .onComplete = count});
    anime.jump().macJump(box, {.height = 10, .time = 250ms});
    platform.frame(125ms);
    EXPECT_NEAR(box.xScale, 2, tiny);
    EXPECT_NEAR(box.y, -10, tiny);
    EXPECT_EQ(completions, 0);

    platform.frame(125ms);
    EXPECT_NEAR(box.xScale, 1, tiny);
    EXPECT_NEAR(box.y, 0, tiny);
    // Further frames must not call the completion a second time.
    wait(1s);
    EXPECT_EQ(completions, 1);
}

TEST_F(Anime, SwipeFadesInMovesAndFadesOutInTwiceItsTime) {
    box.isVisible = false;
    const RunId run = anime.jump().moveFromTo(
        box, {.xFrom = 10, .yFrom = 20, .xTo = 90, .yTo = -5, .time = 1000ms, .onComplete = count});
    wait(500ms);
    EXPECT_TRUE(box.isVisible);
    EXPECT_NEAR(box.alpha, 1, tiny);
    EXPECT_EQ(box.x, 10);

    // This stops short of the full two seconds, so the run is still pending and one more frame
    // ends it.
    wait(1480ms);
    EXPECT_TRUE(run.isPending());
    wait(frameTime);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(box.alpha, 0.05, tiny);
    // The target is an offset from the start: 10 + 90 = 100, and 20 - 5 = 15.
    EXPECT_NEAR(box.x, 100, tiny);
    EXPECT_NEAR(box.y, 15, tiny);
}

TEST_F(Anime, CompletionNeedsBothItsObjectAndItsOwner) {
    Scope listener;
    auto& other = add<Group>();
    anime.jump().moveTo(box, {.x = 5, .owner = &listener, .onComplete = count});
    anime.jump().moveTo(other, {.onComplete = count});
    // Renewing the scope ends the first completion and removing the object the second, but the box
    // still finishes its move.
    listener.renew();
    other.remove();
    wait(1s);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(box.x, 5, tiny);
}

TEST_F(Anime, AbsoluteActionsEndWhereTheyShould) {
    box.x = 30;
    anime.jump().elasticFrom(box, {.time = 200ms, .delay = 100ms, .x = -640, .xScale = 3});
    // The x given is an offset from the resting place, 30 - 640 = -610, while the scale is taken
    // as it is.
    EXPECT_EQ(box.x, -610);
    EXPECT_EQ(box.xScale, 3);
    wait(350ms);
    EXPECT_EQ(box.x, 30);

    anime.jump().preJump(box);
    anime.jump().flyTo(box);
    platform.frame(150ms);
    EXPECT_EQ(box.xScale, 1.5);
    platform.frame(150ms);
    EXPECT_EQ(box.yScale, 1);
    EXPECT_EQ(box.position(), (Point{-300, -300}));
}

TEST_F(Anime, RequestsByNameRunOrSayWhyNot) {
    EXPECT_EQ(anime.call({.action = "moveTo"}).error, "error_plugin_not_set");
    EXPECT_EQ(anime.call({.plugin = "Spin", .action = "go"}).error, "error_loading_plugin");
    EXPECT_TRUE(hasPrinted("... clsAnime, error: loading plugin: Spin"));
    EXPECT_EQ(anime.call({.plugin = "Shine", .action = "moveTo"}).error, "error_method_not_found");

    // Requests by name act on body, so it has to be set before a motion can run.
    anime.body = box;
    EXPECT_EQ(anime.call({.plugin = "Jump", .action = "macJump", .param = MacJump{.height = 8}}).error, "");
    // The peak comes halfway, so a hop with no time given lasts 150 ms.
    platform.frame(75ms);
    EXPECT_NEAR(box.y, -8, tiny);
}

TEST_F(Anime, GlowSwellsWithoutTouchingItsParentAndThenGoes) {
    box.setScale(2);
    const Rect before = parent.bounds();
    anime.shine(box);
    // The glow lies in a group of its own, which comes before the box among the parent's children.
    const Node& glow = *parent.children().front()->asGroup()->children().front();
    EXPECT_NEAR(glow.scaledSize().width, 200, tiny);

    // The box is 50 high at scale 2, so 100 is the size from which the glow swells.
    platform.frame(75ms);
    EXPECT_NEAR(glow.scaledSize().height, 100 * 2 * config.mapScale, tiny);
    EXPECT_EQ(glow.alpha, 1);
    EXPECT_FALSE(glow.isInPlay());
    EXPECT_EQ(parent.bounds(), before);

    platform.frame(225ms);
    EXPECT_EQ(parent.children().size(), 1);

    // This group now comes after the box, so the last check shows that shine moves the box to the
    // end.
    parent.add<Group>();
    anime.shine(box, {.order = ShineOrder::back});
    EXPECT_EQ(parent.children().back().get(), &box);
}

} // namespace
} // namespace zindle
