/*
 * Drives buttons, a slider, a volume control and a counter through simulated touches and
 * test-controlled time, then checks what they show, report, store and play. Each test puts a
 * widget on the stage that its fixture provides, sends touch phases in order, moves time forward
 * where an animation is involved, and reads the result. Release handlers share one tally, and
 * started sounds pile up in one list, so later expectations build on earlier steps of the same
 * test.
 */
#include "support/test_ui.hpp"
#include "toolkit/widgets/counter.hpp"
#include "toolkit/widgets/volume_slider.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace zindle {
namespace {

using enum TouchPhase;

class Widgets : public testing::Test, public TestUi {
protected:
    /// 384 by 94, with its left edge at 108.
    UiButton& addButton(ButtonParam param) {
        param.defaultSrc = "img_final/button_orange1.png";
        param.overSrc = "img_final/button_orange1_press.png";
        // The position is the centre: 300 - 384 / 2 = 108. It overrides any position in the
        // caller's param, and touch() uses the same height.
        param.x = param.y = 300;
        return add<UiButton>(ui, param);
    }

    void touch(TouchPhase phase, double x) { platform.touch({phase, {x, 300}}); }

    // Counts over the whole test, not since the previous call, because newly started sounds are
    // appended to those already collected.
    int played(std::string_view file) {
        std::ranges::move(platform.audio.takeStarted(), std::back_inserter(sounds));
        return static_cast<int>(std::ranges::count(sounds, file, &StartedSound::file));
    }

    std::vector<StartedSound> sounds;
    int releases = 0;
    Action count = [this] { ++releases; };
};

TEST_F(Widgets, ButtonFollowsTheFingerAndActsOnlyOnAReleaseInside) {
    const UiButton& button = addButton({.onRelease = count});
    touch(began, 300);
    EXPECT_TRUE(button.over->isVisible);
    // One unit left of the edge at 108, so the pressed picture must go; the release at 108 further
    // down still counts as inside.
    touch(moved, 107);
    EXPECT_FALSE(button.over->isVisible);
    touch(ended, 107);
    touch(began, 300);
    touch(cancelled, 300);
    // The cancel has already finished this touch, so a late release must not run the action.
    touch(ended, 300);
    EXPECT_TRUE(button.defaultImage->isVisible);
    EXPECT_EQ(releases, 0);

    touch(began, 300);
    touch(ended, 108);
    EXPECT_EQ(releases, 1);
}

TEST_F(Widgets, ButtonStaysLockedThroughItsPulseAndAMomentMore) {
    const UiButton& button = addButton({.onRelease = count, .onReleaseAnime = pressPulse});
    // The action waits for the 250 ms pulse, and the lock lasts 300 ms beyond it. The second tap,
    // halfway through the pulse, is dropped rather than queued.
    tap(button);
    platform.frame(125ms);
    tap(button);
    EXPECT_EQ(releases, 0);
    platform.frame(125ms);
    EXPECT_EQ(releases, 1);

    platform.frame(299ms);
    EXPECT_TRUE(button.isLocked());
    platform.frame(1ms);
    tap(button);
    wait(1s);
    EXPECT_EQ(releases, 2);
}

TEST_F(Widgets, HandlerMayRemoveItsOwnButton) {
    Handle<UiButton> button;
    // The handler captures the handle by reference because the handle is filled only after the
    // button has been built.
    button = addButton({.onRelease = [&] { button->remove(); }});
    tap(*button);
    wait(1s);
    EXPECT_FALSE(button);
}

TEST_F(Widgets, LabelIsFittedByOneLineAndStaysOnThePicture) {
    const UiButton& button = addButton({.glyphText = label("WERTYUIOP", {.xOffSet = 40, .xScale = 0.3})});
    // One line is fitted to half the picture's height, 94 / 2 = 47. Two lines may exceed that,
    // while a very long line must shrink to the width.
    EXPECT_NEAR(button.glyphText->scaledSize().height, 47, 1e-6);
    button.setLabel("A|B");
    EXPECT_GT(button.glyphText->scaledSize().height, 70);
    button.setLabel(std::string(90, 'W'));
    EXPECT_LT(button.glyphText->screenBounds().right, button.screenBounds().right - 20);
    EXPECT_EQ(button.screenBounds(), Rect::around({300, 300}, {384, 94}));
}

TEST_F(Widgets, RadioButtonIsSelectedEvenByAReleaseOutside) {
    auto& group = add<LayoutGroup>(ui);
    for (const char* key : {"a", "b"})
        group.buttonParamList[key] = {
            .image = "checkbox", .onRelease = count, .type = ButtonType::radio, .group = "set"};
    group.loadObject(
        LayoutData{.variants = {{ScreenType::normal,
                                 ScreenFormat::f150,
                                 {{"button_a", 120, 360, 80, 80}, {"button_b", 360, 360, 80, 80}}}}});
    tap(*group.button("a"));
    touch(began, 300);
    touch(ended, 600);
    EXPECT_FALSE(group.button("a")->over->isVisible);
    EXPECT_TRUE(group.button("b")->over->isVisible);
    // The single count comes from the tap on button a; releasing outside b selects it without
    // running its action.
    EXPECT_EQ(releases, 1);
}

TEST_F(Widgets, SliderReportsPressesChangesAndReleases) {
    using enum SliderEvent::Phase;
    std::vector<std::pair<SliderEvent::Phase, double>> events;
    const auto& slider = platform.stage.root().insert(newSlider(
        {.pictures = SliderPictures::standard(config),
         .minValue = 10,
         .maxValue = 30,
         .onEvent = [&](const SliderEvent& event) { events.emplace_back(event.phase, event.value); },
         .x = 300,
         .y = 300}));
    tap(slider);
    touch(began, 300);
    touch(TouchPhase::moved, 600);
    touch(TouchPhase::moved, 620);
    touch(cancelled, 0);
    // A press reports the value before the thumb moves, hence 10 and then 20. Position 620 adds
    // nothing because 600 already reached the maximum, and the cancel changes the value without an
    // event.
    EXPECT_EQ(events,
              (decltype(events){{press, 10}, {release, 20}, {press, 20}, {SliderEvent::Phase::moved, 30}}));
    EXPECT_EQ(slider.value, 10);
    EXPECT_EQ(slider.thumbDefault.screenBounds().left, slider.track.screenBounds().left);
}

TEST_F(Widgets, VolumeChangesAtOnceAndIsStoredOnRelease) {
    add<clsSliderMusic>(core).setPosition({300, 300});
    const double stored = userData.musicVolume;
    const auto events = [this] { return userData.stats.eventCounter; };
    // The lambda returns a copy, so this keeps the number from before the touch.
    const auto eventsBefore = events();
    touch(began, 300);
    touch(moved, 639);
    EXPECT_EQ(player.music.getVolume(), 1);
    EXPECT_EQ(userData.musicVolume, stored);
    EXPECT_EQ(events(), eventsBefore);
    touch(ended, 0);
    EXPECT_EQ(userData.musicVolume, 0);
    EXPECT_EQ(events(), *eventsBefore + 1);
    EXPECT_NE(player.sound.getVolume(), 0);
}

TEST_F(Widgets, CounterStepsClicksAndGreetsOnlyALargeRise) {
    auto& counter = add<clsCounter>(ui);
    counter.glyphText = glyphText.CreateText(counter, {.fontName = "zkk3"});
    wait(200ms);
    counter.set(6);
    // The first step happens at once and the rest take up to 143 ms each, so four more waits give
    // 5.
    EXPECT_EQ(counter.glyphText->getText(), "1");
    wait(4 * 143ms);
    EXPECT_EQ(counter.get(), 5);
    wait(1s);
    EXPECT_EQ(played("sound/button_16.wav"), 1 + 6);

    counter.set(-1);
    wait(2s);
    EXPECT_EQ(played("sound/youwin.wav"), 0);
    counter.set(6);
    // Rising by 6 earlier stayed silent, as did falling by 7; rising from -1 to 6 is 7 and greets
    // immediately.
    EXPECT_EQ(played("sound/youwin.wav"), 1);

    // Interrupts the climb towards 6, whose remaining steps must not overwrite 200.
    counter.setInstant(200);
    wait(1s);
    EXPECT_EQ(counter.glyphText->getText(), "200");
}

TEST_F(Widgets, CounterLeapsOverAnAbsurdDifference) {
    auto& counter = add<clsCounter>(ui, std::numeric_limits<int>::min());
    counter.set(std::numeric_limits<int>::max());
    // The difference, 4294967295, does not fit in an int. At 143 ms a step, 150 s allows only
    // about 1050 steps, so the counter has to skip values.
    wait(150s);
    EXPECT_EQ(counter.get(), std::numeric_limits<int>::max());
}

} // namespace
} // namespace zindle
