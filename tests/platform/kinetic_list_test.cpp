/*
 * Plays touches, wheel turns and waits to a list of a hundred rows and checks where rows and
 * headers end up. The fixture builds the list on the stage of a TestPlatform; its buttons note the
 * phases they receive, and its rows are kept for measuring. Motion goes by virtual frames, so
 * positions can be worked out and mostly compared exactly. Scrolling carries over from one step of
 * a test to the next.
 */
#include "platform/controls/kinetic_list.hpp"
#include "support/test_platform.hpp"

#include <gmock/gmock.h>

namespace zindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

/// A hundred rows of 100 under headers of 40, each with a button at its left end. Rows 0 and 2 are "A".
class List : public testing::Test, public TestPlatform {
protected:
    static constexpr double topMargin = 60;
    // Content is 60 + 80 + 10000 + 200 = 10340 high, and 960 of it is in view, so the list can
    // scroll by 9380.
    static constexpr double range = topMargin + 2 * 40 + 100 * 100 + 200 - 960;
    static constexpr double onButton = 50;
    static constexpr double onGap = 400;

    // Needs at least three rows, as it names the categories of rows 0 and 2.
    KineticListParams params(std::size_t rowCount) {
        std::vector<std::string> categories(rowCount, "B");
        categories[0] = categories[2] = "A";
        const auto buildRow = [this](Group& row, std::size_t) {
            auto& button = row.add<Rectangle>(Rect{0, -50, 100, 50}, Rgba{});
            button.onTouch = [this, &button](const Touch& touch) {
                phases.push_back(touch.phase);
                if (buttonsTakeFocus)
                    button.takeFocus(touch.id);
                return true;
            };
            rows.push_back(&row);
        };
        return {categories, buildRow, topMargin, 200, std::make_shared<Picture>(Picture{{768, 80}}), 30, 0.5};
    }

    /// Moves a finger over ten frames and leaves it down.
    void drag(double x, double from, double to) {
        platform.touch({began, {x, from}});
        for (int step = 1; step <= 10; ++step) {
            wait(frameTime);
            platform.touch({moved, {x, std::lerp(from, to, step / 10.0)}});
        }
    }

    void scrollBy(double distance) {
        drag(onGap, 900, 900 - distance);
        // The finger rests before it lifts, so no speed is left for a fling and the list moves by
        // just the distance asked for.
        wait(200ms);
        platform.touch({ended, {onGap, 900 - distance}});
        wait(2s);
    }

    // Finds headers by their text: the rows hold plain rectangles, so a SystemText belongs to a
    // header, and its parent is the header as a whole.
    std::vector<double> headerTops() {
        std::vector<double> tops;
        list.visit([&](Node& node) {
            if (dynamic_cast<SystemText*>(&node))
                tops.push_back(node.parent()->screenBounds().top);
            return true;
        });
        return tops;
    }

    bool buttonsTakeFocus = true;
    std::vector<TouchPhase> phases;
    std::vector<Group*> rows;
    // Declared after rows, phases and the flag, because building the list already calls buildRow,
    // which fills rows.
    KineticList& list = platform.stage.root().add<KineticList>(platform, params(100));
};

TEST_F(List, RowsGatherUnderHeadersThatStickUntilPushedOut) {
    // Row 0 lies below margin and header, at 60 + 40. Row 2 follows it as the other "A", the
    // second header comes at 300, and row 1 starts the "B" rows at 340.
    EXPECT_EQ(rows[0]->screenBounds().top, 100);
    EXPECT_EQ(rows[2]->screenBounds().top, 200);
    EXPECT_EQ(rows[1]->screenBounds().top, 340);
    EXPECT_THAT(headerTops(), ElementsAre(topMargin, 300));
    scrollBy(100);
    EXPECT_THAT(headerTops(), ElementsAre(topMargin, 200));
    scrollBy(120);
    // After 220 in total the second header is at 300 - 220 = 80. It is 20 short of the first one's
    // lower edge and pushes that up to 40.
    EXPECT_THAT(headerTops(), ElementsAre(40, 80));
    scrollBy(500);
    EXPECT_EQ(headerTops()[1], topMargin);
}

TEST_F(List, AShakyTapPressesAButtonButADragCancelsIt) {
    drag(onButton, 500, 505);
    platform.touch({ended, {onButton, 505}});
    EXPECT_EQ(phases.back(), ended);
    EXPECT_EQ(list.scrolled(), 0);

    // The drag must win whether or not the button has taken the finger for itself.
    for (const bool takesFocus : {true, false}) {
        buttonsTakeFocus = takesFocus;
        const double before = list.scrolled();
        drag(onButton, 500, 200);
        platform.touch({cancelled, {onButton, 200}});
        wait(1s);
        EXPECT_EQ(phases.back(), cancelled);
        // Exactly the finger's 300, even after a second: a cancelled touch does not fling, unlike
        // one that ends in motion.
        EXPECT_DOUBLE_EQ(list.scrolled(), before + 300);
    }
}

TEST_F(List, ButtonsUnderTheMarginOrAHeaderCannotBePressed) {
    scrollBy(700);
    // Buttons do lie under both points after scrolling: 30 is within the top margin, and 80 within
    // the header stuck at 60 to 100.
    tap({onButton, 30});
    tap({onButton, 80});
    EXPECT_THAT(phases, IsEmpty());
}

TEST_F(List, AFlingGlidesOnUntilAFingerStopsItWithoutPressing) {
    drag(onGap, 800, 500);
    platform.touch({ended, {onGap, 500}});
    wait(200ms);
    const double caughtAt = list.scrolled();
    EXPECT_GT(caughtAt, 500);
    tap({onButton, 500});
    wait(1s);
    EXPECT_DOUBLE_EQ(list.scrolled(), caughtAt);
    // The button does see the finger come down, but the touch is cancelled and does not end as a
    // press.
    EXPECT_THAT(phases, ElementsAre(began, cancelled));
}

TEST_F(List, ItSpringsBackAtBothEndsAndThenNothingRuns) {
    drag(onGap, 200, 600);
    // Past the end the list follows the finger by less than its full 400.
    EXPECT_THAT(list.scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-400)));
    // The test does not lift the finger, so it is the alert that must end the drag and let the
    // list spring back.
    platform.alerts.show({});
    platform.alerts.press(1);
    wait(2s);
    EXPECT_EQ(list.scrolled(), 0);

    // Dragging alone gives 6 * 800 = 4800, and gliding has to cover the rest of the 9380.
    for (int flings = 0; flings < 6; ++flings) {
        drag(onGap, 900, 100);
        platform.touch({ended, {onGap, 100}});
        wait(3s);
    }
    EXPECT_EQ(list.scrolled(), range);
    EXPECT_EQ(platform.timers.liveCount(), 0);
}

TEST_F(List, AShortListStaysAtTheTop) {
    // Three rows make 60 + 80 + 300 + 200 = 640, less than the 960 in view, so there is nowhere to
    // scroll to. Added later, this list lies over the first and gets the touches.
    const auto& shortList = platform.stage.root().add<KineticList>(platform, params(3));
    drag(onGap, 900, 700);
    EXPECT_GT(shortList.scrolled(), 0);
    platform.touch({ended, {onGap, 700}});
    wait(2s);
    EXPECT_EQ(shortList.scrolled(), 0);
}

TEST_F(List, TheWheelScrollsWithinTheEndsButNotThroughABackdrop) {
    const auto turn = [this](double notches) {
        platform.stage.wheel({onButton, 500}, notches);
        wait(1s);
        return list.scrolled();
    };
    auto& cover = platform.stage.root().add<Rectangle>(platform.stage.area(), Rgba{});
    EXPECT_EQ(turn(3), 0);
    const double scrolled = turn(-2);
    EXPECT_GT(scrolled, 100);
    // With a touch handler the cover becomes a backdrop and stops the wheel; without one it let
    // the wheel through.
    cover.onTouch = [](const Touch&) { return true; };
    EXPECT_EQ(turn(-2), scrolled);
    cover.remove();
    EXPECT_NEAR(turn(-500), range, 1);
}

TEST_F(List, RowsOutOfSightAreVisibleButNotDrawn) {
    DrawList quads;
    platform.stage.draw(quads);
    // Quads without a picture are the buttons. Two "A" rows and the seven "B" rows with tops from
    // 340 to 940 reach into view.
    EXPECT_EQ(std::ranges::count(quads, nullptr, &Quad::picture), 9);
    EXPECT_TRUE(rows.back()->isShown());
}

} // namespace
} // namespace zindle
