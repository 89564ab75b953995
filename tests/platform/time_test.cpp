/*
 * Checks timers, tweens and easing curves against simulated time. Handlers add letters to one log,
 * so a single string shows which of them ran and in what order. Each timer or tween has an owner,
 * a node or a scope, and ends when that node is removed or that scope renewed. Work started inside
 * a handler has to wait for the next frame.
 */
#include "support/test_platform.hpp"

#include <gmock/gmock.h>

namespace zindle {
namespace {

using testing::ElementsAre;

class Time : public testing::Test, public TestPlatform {
protected:
    Action logging(char mark) {
        return [this, mark] { log += mark; };
    }

    Timers& timers = platform.timers;
    Tweens& tweens = platform.tweens;
    Group& node = platform.stage.root().add<Group>();
    std::string log;
};

TEST_F(Time, TimersOfOneFrameFireByDueTimeAndMayEndEachOther) {
    Scope scope;
    Timer victim;
    timers.after(node, 9ms, logging('c'));
    timers.after(node, 5ms, logging('a'));
    timers.after(node, 5ms, [&] {
        log += 'b';
        victim.cancel();
        scope.renew();
        timers.after(scope, 0ms, logging('d'));
    });
    // Due times decide the order within the frame, and equal ones run as they were added: a, then
    // b. By then X and Y are due in the same frame, but b cancels X and renews the scope that owns
    // Y. The d belongs to the renewed scope and fires one frame later.
    victim = timers.after(node, 7ms, logging('X'));
    timers.after(scope, 7ms, logging('Y'));
    wait(frameTime);
    EXPECT_EQ(log, "abc");
    wait(100ms);
    EXPECT_EQ(log, "abcd");
}

TEST_F(Time, RepeatsAndChainsDoNotDriftAndAStallBringsNoBurst) {
    int repeats = 0;
    int links = 0;
    timers.every(node, 25ms, [&] { ++repeats; });
    // Each link starts the next from inside its own handler. 10 s / 25 ms = 400 comes out only if
    // the new wait counts from the time the old one was due, not from the frame that ran it.
    const Action link = [&] {
        ++links;
        timers.after(node, 25ms, link);
    };
    timers.after(node, 25ms, link);
    wait(10s);
    EXPECT_EQ(repeats, 400);
    EXPECT_EQ(links, 400);

    platform.frame(1s);
    wait(100ms);
    // The stall of 1 s spans 40 periods and the wait 4 more; at most 7 further calls are allowed.
    EXPECT_LE(repeats, 407);
}

TEST_F(Time, PauseAndSuspensionKeepTheRestOfAWait) {
    Timer timer = timers.after(node, 300ms, logging('a'));
    wait(100ms);
    timer.pause();
    wait(1s);
    // A second pause must not disturb the 200 ms still left. Of these, 100 ms pass before the
    // suspension, which freezes timer and tween alike.
    timer.pause();
    timer.resume();
    tweens.to(node, {.time = 200ms, .x = 100});
    wait(100ms);
    platform.life(LifeEvent::suspend);
    wait(1s);
    platform.life(LifeEvent::resume);
    EXPECT_NEAR(node.x, 50, 0.01);
    wait(100ms - frameTime);
    EXPECT_TRUE(timer.isPending());
    wait(frameTime);
    EXPECT_EQ(log, "a");
    EXPECT_FALSE(timer.isPending());
}

TEST_F(Time, AFrameHandlerMayStartOthersAndRemoveItsOwner) {
    const Scope scope;
    timers.everyFrame(node, [&] {
        // The first handler belongs to the scope and outlives the node; the other 49 end with it.
        // So many additions may make a growing list move its elements while this handler runs. The
        // cast gives both branches of the choice one type.
        for (int i = 0; i < 50; ++i)
            timers.everyFrame(i == 0 ? static_cast<const Owner&>(scope) : node, logging('b'));
        node.remove();
        log += 'a';
    });
    wait(3 * frameTime);
    EXPECT_EQ(log, "abb");
}

TEST_F(Time, ATweenStartsFromWhereTheObjectIsAfterItsDelay) {
    tweens.to(node, {.time = 200ms,
                     .delay = 100ms,
                     .easing = Easing::inQuad,
                     .x = 500,
                     .onStart = logging('s'),
                     .onComplete = logging('c')});
    tweens.from(node, {.time = 200ms, .delay = 100ms, .y = 80});
    EXPECT_EQ(node.y, 80);
    wait(50ms);
    node.x = 100;
    EXPECT_EQ(log, "");
    wait(150ms);
    // The start value is read after the delay, so it is 100. Halfway, inQuad gives 0.25, and 100 +
    // 0.25 × 400 = 200; a start read at the call would give 125.
    EXPECT_NEAR(node.x, 200, 0.01);
    EXPECT_NEAR(node.y, 40, 0.01);
    wait(100ms);
    EXPECT_EQ(node.position(), (Point{500, 0}));
    EXPECT_EQ(log, "sc");
}

TEST_F(Time, ATweenThatIsStoppedRunsNoHandler) {
    Scope scope;
    Tween cancelled = tweens.to(node, {.time = 200ms, .x = 100, .onComplete = logging('X')});
    Tween skipped = tweens.to(node, {.delay = 1s, .y = 100, .onComplete = logging('Y')});
    tweens.to(node, {.time = 200ms, .rotation = 100, .owner = &scope, .onComplete = logging('Z')});
    wait(100ms);
    cancelled.cancel();
    // Skipping sets the end value even during the delay, yet runs no onComplete. The other two
    // tweens stay where they were halfway.
    skipped.skipToEnd();
    scope.renew();
    wait(2s);
    EXPECT_NEAR(node.x, 50, 0.01);
    EXPECT_NEAR(node.rotation, 50, 0.01);
    EXPECT_EQ(node.y, 100);
    EXPECT_EQ(log, "");
}

TEST_F(Time, TweenHandlersMayRemoveTheObjectAndStartOtherTweens) {
    auto& other = platform.stage.root().add<Group>();
    const Action start = [&] {
        for (int i = 0; i < 50; ++i)
            tweens.to(other, {.time = 0ms, .x = 7});
        node.remove();
    };
    tweens.to(node, {.time = 0ms, .x = 1, .onStart = start, .onComplete = logging('X')});
    // This tween shares the frame with the one whose onStart removes the node, so it must end
    // unheard as well.
    tweens.to(node, {.time = 0ms, .onComplete = logging('Y')});
    wait(2 * frameTime);
    EXPECT_EQ(other.x, 7);
    EXPECT_EQ(log, "");
}

TEST(Easings, AllRunFromZeroToOneWithoutAJump) {
    using enum Easing;
    for (const Easing easing : {linear, inQuad, outQuad, inOutQuad, outBounce, outElastic}) {
        EXPECT_THAT((std::array{ease(easing, 0), ease(easing, 1)}), ElementsAre(0, 1));
        // A step of 0.001 may change the value by 0.02 at most, which still allows a slope of 20.
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(ease(easing, step / 1000.0), ease(easing, (step + 1) / 1000.0), 0.02) << step;
    }
}

} // namespace
} // namespace zindle
