/*
 * Checks the shape of a bolt and the life of the bolts on the stage. BoltShape builds strokes from
 * a random sequence with a fixed seed, so a run can be repeated. Lightning holds its bolts as
 * children until its cycle flag is found set on a frame.
 */
#include "game/effects/lightning.hpp"
#include "support/test_platform.hpp"

#include <gtest/gtest.h>

namespace zindle {
namespace {

TEST(Lightning, ABoltJoinsItsEndsWithSixteenToEightyOneStrokes) {
    Random random(1);
    const Point from{10, 20};
    const Point to{400, 300};
    BoltShape bolt;
    // The same shape is forked again and again. The ends are still found once in each round, so a
    // fork replaces the earlier strokes and does not add to them.
    for (int i = 0; i < 50; ++i) {
        bolt.fork(from, to, 1, random);
        const auto& strokes = bolt.strokes();
        EXPECT_GE(strokes.size(), 16U);
        EXPECT_LE(strokes.size(), 81U);
        EXPECT_EQ(std::ranges::count(strokes, from, &Stroke::from), 1);
        EXPECT_EQ(std::ranges::count(strokes, to, &Stroke::to), 1);
    }
    // A bolt of no length must still give usable points. A NaN from dividing by the length would
    // fail this comparison.
    bolt.fork(from, from, 1, random);
    for (const Stroke& stroke : bolt.strokes())
        EXPECT_EQ(stroke.to, from);
}

TEST(Lightning, AllBoltsEndTogetherUnlessANewOneHasBegun) {
    TestPlatform test;
    auto& lightning = test.platform.stage.root().add<Lightning>(test.platform.timers, 1);
    lightning.newLightning({0, 0}, {100, 0});
    lightning.currentState = GameStates::lightning;
    lightning.oneCycleDone = true;
    // Starting a bolt withdraws the flag set just before, so the first bolt outlives its cycle and
    // both are there after 100 ms. When the flag is set again with no new bolt, one frame removes
    // both and returns the state to inGame.
    lightning.newLightning({0, 0}, {0, 100});
    test.wait(100ms);
    EXPECT_EQ(lightning.children().size(), 2U);

    lightning.oneCycleDone = true;
    test.wait(frameTime);
    EXPECT_TRUE(lightning.children().empty());
    EXPECT_EQ(lightning.currentState, GameStates::inGame);
}

} // namespace
} // namespace zindle
