/*
 * Runs wobbles and in and out transitions on a simulated clock and compares glyph properties with
 * values worked out by hand. A text is made, an animation is applied with startNow, and wait()
 * moves the clock; nothing advances in between. Animations act on the glyph nodes or on the whole
 * text, while the text's bounds stay those of its layout. The tests also cover what is left after
 * an end, a stop, a new text or a deletion, down to the number of live timers.
 */
#include "text_fixture.hpp"

#include <set>

namespace zindle {
namespace {

using testing::Each;
using testing::ElementsAre;
using Wobble = TextFixture;
using Transition = TextFixture;

// Shows the visibility flag only; a glyph with alpha 0 still counts as visible.
std::string visibility(const GlyphTextObject& text) {
    std::string marks;
    for (const auto& glyph : text.glyphGroup().children())
        marks += glyph->isVisible ? '#' : '.';
    return marks;
}

TEST_F(Wobble, NeighboursSwingOneRadianApartAndComeBackToRest) {
    GlyphTextObject& text = make({.text = "AB"});
    const Rect rest = text.bounds();
    text.applyAnimation({.startNow = true, .frequency = 250ms, .xScaleRange = 0.25, .yRange = 8});
    test.wait(500ms);
    // The phase is the time over the frequency plus the glyph's number from 1: 500 / 250 + 1 = 3
    // here and 4 for the next glyph. Scales swing with the sine, positions with the cosine.
    EXPECT_NEAR(glyph(text, 0).xScale, 1 + 0.25 * std::sin(3), 1e-6);
    EXPECT_NEAR(glyph(text, 1).xScale, 1 + 0.25 * std::sin(4), 1e-6);
    EXPECT_NEAR(glyph(text, 1).y, 8 * std::cos(4), 1e-6);
    EXPECT_EQ(glyph(text, 1).yScale, 1);
    EXPECT_EQ(text.bounds(), rest);
    text.removeAnimation();
    EXPECT_THAT(each(text, Property::xScale), Each(1));
    EXPECT_THAT(each(text, Property::y), Each(0));
    text.startAnimation();
    EXPECT_TRUE(test.hasPrinted("NO ANIMATION DEFINED"));
}

TEST_F(Wobble, SurvivesANewTextOnlyWhenAskedTo) {
    // The case without restart has to come first: its text stays on the stage, and only because it
    // leaves no timer is the count 1 in the second pass.
    for (const bool restarts : {false, true}) {
        GlyphTextObject& text = make({.text = "AB"});
        text.applyAnimation({.startNow = true, .restartOnChange = restarts, .yRange = 8});
        test.wait(100ms);
        text.setText("BBB");
        test.wait(100ms);
        // The third glyph exists only in the new text, so it moves only if the wobble was started
        // again.
        EXPECT_EQ(glyph(text, 2).y != 0, restarts);
        EXPECT_EQ(platform.timers.liveCount(), restarts ? 1U : 0U);
    }
}

TEST_F(Wobble, AWholeTextWaitsSwingsAndEnds) {
    const Handle text(make({.text = "A", .x = 5}));
    TextAnimation params{
        .startNow = true, .charWise = false, .delay = 500ms, .duration = 1s, .xRange = 9, .startAlpha = 0.5};
    text->applyAnimation(params);
    test.wait(500ms);
    EXPECT_EQ(text->x, 5);
    // The start alpha applies during the delay already, though the swinging has not begun.
    EXPECT_EQ(text->alpha, 0.5);
    test.wait(1s);
    EXPECT_NEAR(text->x, 5 + 9 * std::sin(6), 1e-6);
    test.wait(100ms);
    // Once the duration is over the text returns to its own position and full alpha.
    EXPECT_EQ(text->x, 5);
    EXPECT_EQ(text->alpha, 1);

    params.autoRemoveText = true;
    text->applyAnimation(params);
    test.wait(1600ms);
    EXPECT_FALSE(text);
}

TEST_F(Transition, PraiseComesFromTheLeftAndLeavesFromTheRight) {
    GlyphTextObject& text = make({.text = "xxxxxxxxxx"});
    const Rect rest = text.bounds();
    Millis completed{};
    text.applyInOutTransition({.hideCharsBefore = true,
                               .hideCharsAfter = true,
                               .startNow = true,
                               .inCharDelay = 40ms,
                               .AnimateFrom = TweenParams{.time = 1s, .xScale = 1.8},
                               .outDelay = 3s,
                               .outCharDelay = 40ms,
                               .outMode = TransitionMode::rightLeft,
                               .AnimateTo = TweenParams{.time = 1s, .xScale = 3.5},
                               .CompleteListener = [&](Node&) { completed = platform.clock.now(); }});
    // Times are absolute. A phase lasts ten character delays plus the tween, 10 * 40 + 1000 =
    // 1400ms, so after the pause of 3s the way out starts at 4400ms and ends at 5800ms.
    const struct {
        Millis time;
        const char* shown;
        double firstScale;
        double lastScale;
    } moments[] = {
        {100ms, "###.......", 1.72, 1.8}, {500ms, "##########", 1.4, 1.688}, {4400ms, "##########", 1, 1},
        {4800ms, "##########", 1.1, 2},   {5500ms, "#######...", 2.85, 3.5},
    };
    for (const auto& [time, shown, firstScale, lastScale] : moments) {
        test.wait(time - platform.clock.now());
        EXPECT_EQ(visibility(text), shown) << time.count();
        EXPECT_NEAR(glyph(text, 0).xScale, firstScale, 1e-6) << time.count();
        EXPECT_NEAR(glyph(text, 9).xScale, lastScale, 1e-6) << time.count();
        EXPECT_EQ(text.bounds(), rest);
        EXPECT_TRUE(text.transitionActive());
    }
    test.wait(1s);
    EXPECT_NEAR(completed.count(), 5800, 1);
    EXPECT_FALSE(text.transitionActive());
}

TEST_F(Transition, RandomGivesEachGlyphItsOwnTurnWithinThePhase) {
    GlyphTextObject& text = make({.text = "xxxxxxxxxx"});
    text.applyInOutTransition({.startNow = true,
                               .inCharDelay = 100ms,
                               .inMode = TransitionMode::random,
                               .AnimateFrom = TweenParams{.time = 1s, .y = 1000}});
    test.wait(1s);
    const auto waits = each(text, Property::y);
    // Covering 1000 units in 1000ms makes the remaining y equal to the glyph's delay in
    // milliseconds, which is at most 9 * 100.
    EXPECT_THAT(waits, Each(testing::Le(900)));
    EXPECT_GT(std::set(waits.begin(), waits.end()).size(), 5U);
    EXPECT_FALSE(std::ranges::is_sorted(waits));
}

TEST_F(Transition, StoppingLeavesGlyphsAsTheyAreUntilTheNextRedraw) {
    GlyphTextObject& text = make({.text = "xxx"});
    text.applyInOutTransition({.hideCharsBefore = true,
                               .startNow = true,
                               .inCharDelay = 200ms,
                               .AnimateFrom = TweenParams{.time = 200ms, .alpha = 0}});
    test.wait(100ms);
    text.removeInOutTransition();
    test.wait(1s);
    // The removed transition neither finishes nor tidies up: the first glyph stays half faded and
    // the others hidden until redraw() builds them afresh.
    EXPECT_EQ(visibility(text), "#..");
    EXPECT_THAT(each(text, Property::alpha), ElementsAre(0.5, 0, 0));
    text.redraw();
    EXPECT_EQ(visibility(text), "###");
}

TEST_F(Transition, AStoppedTextJumpsToTheEndUnlessItIsToBeRestored) {
    for (const bool restores : {false, true}) {
        GlyphTextObject& text = make({.text = "A", .x = 5});
        text.applyInOutTransition({.startNow = true,
                                   .restoreOnComplete = restores,
                                   .inMode = TransitionMode::all,
                                   .AnimateFrom = TweenParams{.time = 200ms, .x = 25},
                                   .outMode = TransitionMode::all,
                                   .AnimateTo = TweenParams{.x = 90}});
        test.wait(100ms);
        // Halfway from 25 to its own position of 5.
        EXPECT_NEAR(text.x, 15, 1e-6);
        // Unlike removeInOutTransition(), this completes the transition at once, at the end of the
        // way out or back at the start position.
        text.stopInOutTransition();
        EXPECT_EQ(text.x, restores ? 5 : 90);
    }
}

TEST_F(Transition, LoopsOncePerCycleWithOrWithoutRestartOnChange) {
    for (const bool restarts : {false, true}) {
        GlyphTextObject& text = make({.text = "A"});
        int cycles = 0;
        text.applyInOutTransition({.startNow = true,
                                   .loop = true,
                                   .restartOnChange = restarts,
                                   .AnimateTo = TweenParams{.time = 200ms, .alpha = 0},
                                   .CompleteListener = [&](Node&) { ++cycles; }});
        test.wait(700ms);
        // Cycles end at 200, 400 and 600ms, and the fourth is half done at 700ms, so alpha is 0.5.
        EXPECT_EQ(cycles, 3);
        EXPECT_THAT(each(text, Property::alpha), ElementsAre(0.5));
        // The looping text must go before cycles leaves its scope, since the listener holds a
        // reference to it and the next pass moves the clock on.
        text.remove();
    }
}

TEST_F(Transition, ListenersHearEveryTextAndMayDeleteIt) {
    const Handle looping(make({.text = "A"})), fleeting(make({.text = "B"}));
    int heard = 0;
    looping->applyInOutTransition({.startNow = true,
                                   .loop = true,
                                   .AnimateTo = TweenParams{.time = 400ms},
                                   .CompleteListener = [&](Node& text) {
                                       // Deletes the text from inside its own listener, at the end
                                       // of the second cycle; the loop must not go on with it, so
                                       // heard stays at 2.
                                       if (++heard == 2)
                                           text.remove();
                                   }});
    fleeting->applyInOutTransition({.startNow = true,
                                    .autoRemoveText = true,
                                    .AnimateTo = TweenParams{.time = 200ms},
                                    .CompleteListener = [](Node&) {}});
    test.wait(1s);
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(looping || fleeting);
}

} // namespace
} // namespace zindle
