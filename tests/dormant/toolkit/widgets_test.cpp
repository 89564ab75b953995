/*
 * Drives the toolkit's older widgets with made-up touches and a test clock, then reads back
 * positions, scales, texts and stored values. The fixture joins the gtest life cycle with the test
 * toolkit, so a test starts with a fresh stage. Tests add a widget, touch it, wait for a stated
 * time and compare. Handles and callbacks show when a node has gone or an animation has ended.
 */
#include "dormant/toolkit/anime_plugins.hpp"
#include "dormant/toolkit/cls_slider.hpp"
#include "dormant/toolkit/label.hpp"
#include "dormant/toolkit/old_popups.hpp"
#include "dormant/toolkit/score.hpp"
#include "dormant/toolkit/slide_group_view.hpp"
#include "support/test_ui.hpp"

#include <gtest/gtest.h>

namespace zindle {
namespace {

class OldWidgets : public testing::Test, public TestUi {
protected:
    // Leaves the finger down: no ended touch is sent, so a test can look at the widget in mid-drag
    // and must then send the ended touch itself.
    void drag(Point from, Point to) {
        platform.touch({TouchPhase::began, from});
        platform.touch({TouchPhase::moved, to});
    }
    static std::unique_ptr<Node> square() {
        return std::make_unique<Rectangle>(Rect{0, 0, 100, 100}, Rgba{});
    }
};

TEST_F(OldWidgets, TheCarouselFollowsTheFingerSnapsAndLetsOnlyTheSelectedItemBeTapped) {
    std::vector<std::unique_ptr<Node>> squares;
    std::vector<Node*> items;
    int taps = 0;
    for (int i = 0; i < 3; ++i) {
        // The plain pointer is taken before the vector is moved into the carousel. It stays good
        // because the move hands over the owning pointers and leaves the nodes where they are.
        items.push_back(squares.emplace_back(square()).get());
        // Adds one for a touch that is over and nothing for the other phases, so taps counts
        // finished taps that reached an item.
        items.back()->onTouch = [&taps](const Touch& touch) { return (taps += touch.isOver()) > 0; };
    }
    // The selection counts from 1, so 2 is items[1]. That one stands in the centre at 320 with
    // scale 1.3, and its neighbours stand 150 to either side, at 170 and 470.
    const auto& row = add<slideGroupView>(platform, std::move(squares), CarouselOptions{.selected = 2});
    EXPECT_EQ(items[0]->position(), (Point{170, 480}));
    EXPECT_EQ(items[2]->x, 470);
    EXPECT_DOUBLE_EQ(items[1]->xScale, 1.3);

    // The finger goes 110 to the left, which takes items[2] from 470 to 360, 40 from the centre,
    // and items[1] to 210. Scale falls from 1.3 at the centre to 0.8 at the radius, so halfway
    // gives 1.05 and items[1] is already at the smallest.
    drag({400, 100}, {290, 100});
    EXPECT_DOUBLE_EQ(items[2]->yScale, 1.05); // half the radius from the centre
    EXPECT_DOUBLE_EQ(items[1]->xScale, 0.8);
    // Letting go snaps the nearest item, items[2], to 320. The row moves as one, so items[0] ends
    // 300 to the left of it, at 20.
    platform.touch({TouchPhase::ended, {290, 100}});
    wait(300ms);
    EXPECT_EQ(row.selected(), 3);
    EXPECT_DOUBLE_EQ(items[2]->x, 320);
    EXPECT_DOUBLE_EQ(items[2]->xScale, 1.3);
    EXPECT_DOUBLE_EQ(items[0]->x, 20);

    // This lands on items[1], which now stands at 170 and is no longer selected, so its handler
    // must not count a tap.
    tap(Point{180, 500});
    EXPECT_EQ(taps, 0);
    tap(Point{320, 500});
    EXPECT_EQ(taps, 1);
}

TEST_F(OldWidgets, TheLabelledSliderShiftsANegativeRangeAndRoundsOnlyWhatItReleases) {
    auto& slider = add<clsSlider>(ui);
    slider.setPosition({320, 400});
    // The thumb stays within the track, so its centre covers the track's width less its own.
    const double travel = slider.track.width() - slider.thumbDefault.width();
    slider.setMinMaxValue(-0.5, 0);
    slider.setValue(-0.35);
    // 0.1 lies outside the range and is ignored, not clamped. The thumb stays where -0.35 put it:
    // 0.3 of the way along the range, which is -0.2 of the travel from the middle. Clamping would
    // have put it at 0.5.
    slider.setValue(0.1);
    EXPECT_NEAR(slider.thumbDefault.x, -0.2 * travel, 1e-9);

    double changed = 0;
    double released = 0;
    slider.onChange = [&](clsSlider&, double value) { changed = value; };
    slider.onRelease = [&](clsSlider&, double value) { released = value; };
    // The touch point for -0.1234: (-0.1234 + 0.5) / 0.5 is 0.7532 of the range, or 0.2532 of the
    // travel to the right of the middle at 320.
    const Point at{320 + travel * (0.5 - 0.1234 / 0.5), 400};
    slider.thRound = 3;
    tap(at);
    EXPECT_NEAR(changed, -0.1234, 1e-9);
    EXPECT_NEAR(released, -0.123, 1e-9);

    // The label's single decimal now governs the released value too, so the same tap that gave
    // -0.123 gives -0.1.
    slider.initLabel({.labelTitle = "Step", .fontName = "zkk4", .round = 1});
    tap(at);
    EXPECT_DOUBLE_EQ(released, -0.1);
    EXPECT_EQ(slider.labelValue->getText(), "-0.1");
    EXPECT_EQ(slider.labelMinValue->getText(), "-0.5");
    // A tie goes up, towards zero here, where std::round would give -3.
    EXPECT_EQ(clsSlider::round(-2.5), -2);
}

TEST_F(OldWidgets, TheProfileSliderWritesAtOnceAndSavesWhenLetGo) {
    // Reads the profile from storage again, so it shows what was saved and not what userData holds
    // in memory.
    const auto saved = [this] { return readProfile(config.loadObjectDirect("user_data")).currFartValue; };
    add<clsSliderFart>(ui, core).setPosition({320, 400});
    drag({320, 400}, {0, 400});
    EXPECT_EQ(userData.currFartValue, -100);
    EXPECT_FALSE(saved());
    // The release carries its own position. It takes the value from -100 to 100 before the save,
    // so the stored value is that of the last touch.
    platform.touch({TouchPhase::ended, {639, 400}});
    EXPECT_EQ(saved(), 100);
}

TEST_F(OldWidgets, TheScoreRenewsOnlyTheDigitsThatChangeAndEndsAtItsAnchor) {
    auto& score = add<clsScore>(ui);
    score.setX(500);
    score.setInstant(18);
    wait(600ms);
    // The handle empties when its node is destroyed, which tells a digit that was kept from one
    // that was replaced by an equal one.
    const Handle<Node> tens = *score.children()[0];
    // The count goes one step at a time. 18 becomes 19 first, which replaces the last digit, new
    // at scale 10, and leaves the tens alone. The step to 20 comes between 500 and 567 ms later
    // and replaces the tens as well.
    score.set(20);
    ASSERT_EQ(score.children().size(), 2U);
    EXPECT_EQ(tens->xScale, 1);
    EXPECT_EQ(score.children()[1]->xScale, 10);
    // The last digit's place on the parent must equal the x that was set, so the number grows to
    // the left of its anchor.
    EXPECT_DOUBLE_EQ(score.x + score.children()[1]->x, 500);
    wait(500ms);
    EXPECT_EQ(score.get(), 19);
    wait(67ms);
    EXPECT_EQ(score.get(), 20);
    EXPECT_FALSE(tens);
    score.reset();
    EXPECT_EQ(score.children().size(), 1U);
}

TEST_F(OldWidgets, ALabelKeepsToItsEdgeWhenItsTextChanges) {
    const auto label =
        newLabel(platform.fonts, {.bounds = {10, 0, 310, 40}, .text = "a", .align = LabelAlign::right});
    label->setText("a longer text");
    EXPECT_DOUBLE_EQ(label->bounds().right, 310);
}

TEST_F(OldWidgets, ThePlainPopupWaitsForTheWholeFadeAndTakesItsContentAlong) {
    PopupParams params = popup::defaults();
    params.alphaTime = 800ms;
    auto content = square();
    // Taken before the content is moved into the popup. It then follows the node and empties when
    // the popup destroys it.
    const Handle<Node> framed = *content;
    bool isDone = false;
    openPopup<popup>(ui, std::move(content), params).close([&] { isDone = true; });
    wait(750ms);
    EXPECT_TRUE(framed && !isDone);
    wait(67ms);
    EXPECT_TRUE(!framed && isDone);
}

TEST_F(OldWidgets, TheBasePopupStaysAfterClosingButLetsTouchesThrough) {
    int touches = 0;
    // Lies beneath the popup and claims what reaches it. A tap is two touches, began and ended,
    // hence the count of 2 at the end.
    platform.stage.root().insert(square()).onTouch = [&](const Touch&) { return ++touches > 0; };
    const Handle<clsPopupBase> frame = openPopup<clsPopupBase>(ui);
    tap(Point{50, 50});
    EXPECT_EQ(touches, 0);
    frame->close();
    wait(400ms);
    tap(Point{50, 50});
    EXPECT_TRUE(frame);
    EXPECT_EQ(touches, 2);
}

TEST_F(OldWidgets, TheSparePluginsAnswerByName) {
    ui.animePlugins = dormantAnimePlugins();
    clsAnime anime(ui);
    auto& layer = add<Group>();
    layer.setPosition({10, 20});
    EXPECT_EQ(anime.call({"Physics", "gyroLayers", &layer}).error, "");
    // The layer moves by 198 and 99, which is 0.99 of the y reading and 0.99 of the x reading: the
    // axes cross over, and the start at (10, 20) is kept as an offset.
    platform.system.gyroscope.emit({.x = 100, .y = 200, .z = 300});
    EXPECT_DOUBLE_EQ(layer.x, 208);
    EXPECT_DOUBLE_EQ(layer.y, 119);

    anime.call({"Divide", "__run"});
    EXPECT_TRUE(hasPrinted(" plagin call __run function"));
}

TEST_F(OldWidgets, TheOlderTweenLeavesAloneWhatItsEasingCannotChange) {
    struct Case {
        std::optional<std::string> transition;
        double x, xScale;
    };
    // With no transition named, the position and the scale both change. "none" leaves both as they
    // were, and "inOutQuad" moves the object but does not scale it. Alpha reaches 0.5 in all three
    // cases.
    for (const auto& [transition, x, xScale] : {Case{{}, 100, 2}, {"none", 0, 1}, {"inOutQuad", 100, 1}}) {
        auto& object = add<Group>();
        const Motion motion{.time = 100ms, .x = 100, .xScale = 2, .alpha = 0.5};
        clsAnimePluginBase_old(ui).execute(object, {{{motion}, transition}});
        wait(120ms);
        EXPECT_NEAR(object.x, x, 1e-9);
        EXPECT_NEAR(object.xScale, xScale, 1e-9);
        EXPECT_NEAR(object.alpha, 0.5, 1e-9);
    }
}

} // namespace
} // namespace zindle
