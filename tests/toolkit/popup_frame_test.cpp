/*
 * Opens a popup with two buttons over a touch-counting scene and steps the clock through its
 * opening and closing. The buttons lie in the popup's content, which may go earlier than the frame
 * around it. The shared counters sceneTouches and hints show whether a touch got through the popup
 * or a button still acted. Handles turn false when their node is gone, which is how the end of
 * each part is seen.
 */
#include "support/test_ui.hpp"

#include <gtest/gtest.h>

namespace zindle {
namespace {

constexpr LayoutData z__twoButtons{
    .variants = {{ScreenType::normal,
                  ScreenFormat::f150,
                  {{"button_close", 384, 576, 100, 100}, {"button_hint", 384, 800, 100, 100}}}}};

class TwoButtons : public PopupFrame {
public:
    // The button parameters are set before loadObject(), which builds from them. The popup keeps a
    // reference to hints, so the counter must outlive it.
    TwoButtons(Ui& services, int& hints, const PopupParams& params)
        : PopupFrame(services, "twoButtons", params) {
        content().buttonParamList["close"] = {.onRelease = [this] { close(); }};
        content().buttonParamList["hint"] = {.onRelease = [&hints] { ++hints; },
                                             .onReleaseAnime = pressPulse};
        content().loadObject(z__twoButtons);
    }

    // Depends on the order in which the frame's children are added.
    [[nodiscard]] const Node& backdrop() const { return *children()[1]; }
};

class Popup : public testing::Test, public TestUi {
protected:
    Popup() {
        // Covers the whole stage and claims each touch that reaches it, so a leak at any point is
        // counted.
        scene.add<Rectangle>(platform.stage.area(), Rgba{}).onTouch = [this](const Touch&) {
            return ++sceneTouches > 0;
        };
    }

    Handle<TwoButtons> open(const PopupParams& params = {}) {
        return openPopup<TwoButtons>(ui, hints, params);
    }

    Group& scene = add<Group>();
    int sceneTouches = 0;
    int hints = 0;
};

TEST_F(Popup, GrowsAboutTheCentreAndShieldsTheSceneThroughout) {
    const auto popup = open({.backdropCloseTime = 50ms});
    const Rect small = popup->content().button("close")->screenBounds();
    EXPECT_NEAR(small.centre().y, 480, 1e-6);
    // The 100 unit button starts at a tenth of its size, hence 10 units.
    EXPECT_NEAR(small.width(), 10 * config.mapScale, 1e-6);
    tap({5, 5});

    wait(350ms);
    EXPECT_EQ(popup->content().xScale, 1);
    EXPECT_NEAR(popup->backdrop().alpha, 0.4, 1e-6);

    popup->close();
    wait(100ms);
    EXPECT_EQ(popup->backdrop().alpha, 0);
    // The backdrop has already faded out after 50ms, but the closing popup must still hold off
    // touches.
    tap({5, 5});
    EXPECT_EQ(sceneTouches, 0);
}

TEST_F(Popup, EndsContentReportAndFrameEachAtItsTime) {
    struct Case {
        PopupParams params;
        int contentGone, done, frameGone;
    };
    // Content and backdrop close side by side, so the frame goes with the slower one: 200 and 150
    // end at 200. An alphaTime of 1800 gives a fade of 900, half of it.
    const Case cases[] = {
        {{}, 150, 350, 350},
        {{.alphaTime = 0ms}, 150, 150, 150},
        {{.contentCloseTime = 200ms, .backdropCloseTime = 150ms}, 200, 200, 200},
        {{.contentEnd = ContentEnd::cleanedLater, .isDoneWithContent = true}, 165, 150, 350},
        {{.alphaTime = 1800ms, .grows = false, .backdropPicture = "option_bg"}, 150, 900, 900},
        {{.contentEnd = ContentEnd::kept}, 350, 350, 350},
    };
    for (const auto& [params, contentGone, done, frameGone] : cases) {
        const auto popup = open(params);
        const Handle<Node> button = popup->content().button("close");
        int reports = 0;
        popup->close([&] { ++reports; });
        // A second close() neither restarts the closing nor adds a report.
        popup->close([&] { ++reports; });
        for (int time = 5; time <= 1000; time += 5) {
            platform.frame(5ms);
            ASSERT_EQ(std::tuple(!button, reports, !popup),
                      std::tuple(time >= contentGone, time >= done, time >= frameGone))
                << time;
        }
    }
}

TEST_F(Popup, NoButtonActsOnceItClosesNotEvenOneThatIsHeldOrPulsing) {
    for (const bool isHeld : {false, true}) {
        const auto popup = open({.scaleTime = 600ms, .grows = false});
        const Point hint = popup->content().button("hint")->screenBounds().centre();
        platform.touch({TouchPhase::began, hint, 1});
        // Released before the close, the hint button is still pulsing and its action is pending;
        // otherwise the release comes only after the close.
        if (!isHeld)
            platform.touch({TouchPhase::ended, hint, 1});
        tap(*popup->content().button("close"));
        platform.touch({TouchPhase::ended, hint, 1});
        wait(1s);
        EXPECT_FALSE(popup);
        EXPECT_EQ(hints, 0);
    }
}

TEST_F(Popup, ClosesWithWhatItActsOnAndLeavesNothingInIt) {
    const auto first = open();
    first->closeWith(scene);
    first->close();
    wait(1s);
    // Only the touch rectangle is left, so a popup that closes by itself takes back what
    // closeWith() put into the scene.
    EXPECT_EQ(scene.children().size(), 1);

    const auto second = open();
    second->closeWith(scene);
    scene.remove();
    // Removing the scene starts the closing at once. The scene reference must not be used after
    // this.
    EXPECT_TRUE(second->isClosing());
    wait(200ms);
    EXPECT_FALSE(second->content().button("close"));
    wait(200ms);
    EXPECT_FALSE(second);
}

} // namespace
} // namespace zindle
