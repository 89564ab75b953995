// Walks every live screen on every kind of display and in every language, and measures what it shows.

#include "platform/controls/kinetic_list.hpp"
#include "programs/drive/screen_view.hpp"
#include "scenarios/play.hpp"

namespace zindle {
namespace {

// How far an edge may stick out, or two boxes may run into each other, before it counts. Against a
// right edge of 100, 101.5 still passes and 101.6 does not.
constexpr double slack = 1.5;

/// A text's box has air above and below its letters, which may be shared.
Rect inkOf(const GlyphTextObject& text) {
    const Rect box = text.screenBounds();
    // A sixth of one line's height is taken off the top and the bottom. A box from 100 to 172 with
    // two lines has lines of 36, so its ink runs from 106 to 166. The sides stay as they are.
    const double air = box.height() / text.getNumLines() / 6;
    return {box.left, box.top + air, box.right, box.bottom - air};
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left - slack && inner.right <= outer.right + slack &&
           inner.top >= outer.top - slack && inner.bottom <= outer.bottom + slack;
}

bool overlap(const Rect& a, const Rect& b) {
    // The difference is the width of the shared strip, and it is negative when the boxes lie
    // apart. Both directions must exceed the slack, so boxes that merely touch, or share a column
    // at different heights, do not overlap.
    return std::min(a.right, b.right) - std::max(a.left, b.left) > slack &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > slack;
}

// Climbs through the parents until it meets a list or runs out of them. The node itself is not
// tested, so a list counts only if it lies within another.
bool isInList(const Node& node) {
    return node.parent() && (dynamic_cast<const KineticList*>(node.parent()) || isInList(*node.parent()));
}

class Looks : public testing::TestWithParam<std::tuple<const char*, const char*>> {
protected:
    /// Runs the commands, lets things settle and inspects the topmost popup, else the scene.
    void inspect(const char* commands) {
        SCOPED_TRACE(commands);
        play(commands);
        const auto popups = openPopups(play.app().platform);
        // With neither a popup nor a scene there is nothing to measure, and the assertion below
        // ends this inspection.
        const Group* const shown = popups.empty() ? play.app().platform.scenes.current() : popups.back();
        ASSERT_TRUE(shown);
        const Group& screen = *shown;

        for (const UiButton* button : visibleIn<UiButton>(screen)) {
            EXPECT_TRUE(button->defaultImage && button->over) << button->name << " lacks a picture";
            expectOnScreen(*button, button->screenBounds(), button->name);
        }
        for (const Image* image : visibleIn<Image>(screen))
            EXPECT_TRUE(image->picture()) << "an image lacks its picture";
        inspectTexts(visibleIn<GlyphTextObject>(screen));
    }

    // Since --lang is given here, Play does not add its own default of English.
    Play play{{"--device", "android", "--size", std::get<0>(GetParam()), "--lang", std::get<1>(GetParam())}};

private:
    void expectOnScreen(const Node& node, const Rect& box, const std::string& what) {
        Rect area = play.app().platform.stage.area();
        // What lies in a list may reach below the screen, as it can be scrolled into view. The
        // other three sides still hold for it.
        if (isInList(node))
            area.bottom = std::numeric_limits<double>::max();
        EXPECT_TRUE(holds(area, box)) << what << " lies off the screen";
    }

    void inspectTexts(const std::vector<GlyphTextObject*>& texts) {
        for (const GlyphTextObject* text : texts) {
            const std::string& words = text->getText();
            expectOnScreen(*text, inkOf(*text), words);
            // Only a text directly under a button is taken for its label. The ink is measured, so
            // the air of the text's box may stick out.
            if (const auto* button = dynamic_cast<const UiButton*>(text->parent())) {
                EXPECT_TRUE(holds(button->screenBounds(), inkOf(*text))) << words << " leaves its button";
            }
            // The strict comparison of the words takes each pair of different texts once: "Play"
            // and "Stop" are compared when text is "Stop". It also skips the text itself.
            for (const GlyphTextObject* other : texts) {
                // A row's grey button lies beneath its live one, with the same label.
                if (other->getText() < words) {
                    EXPECT_FALSE(overlap(inkOf(*text), inkOf(*other)))
                        << words << " runs into " << other->getText();
                }
            }
        }
    }
};

// One continuous walk: each step starts from the screen that the one before left open, so steps
// cannot be moved or dropped singly.
TEST_P(Looks, NothingLeavesTheScreenOrCollidesOrIsMissing) {
    // Filled in before the walk, so the screens that show these values are measured with long
    // numbers.
    UserData& profile = play.profile();
    profile.exist = {{"coin", 123456}, {"piggyBank", 120}};
    profile.stepBack = 1250;
    profile.gameSetting.normal.score = profile.gameSetting.normal.hScore = 987654;

    inspect("open clsLoading; wait 3200");
    inspect("wait 5500");
    inspect("tap help; wait 300");
    inspect("tap close; wait 400; tap about; wait 7200");
    inspect("tap close; wait 400; tap sound_off; wait 300");
    inspect("tap close; wait 400; open clsPopupA; wait 300");
    // Goes back to the menu without an inspection, because startClassic begins by tapping play
    // there.
    play("tap close; wait 600");
    play.startClassic({"rb"});
    inspect("wait 100");
    inspect("tap market; wait 300");
    inspect("tap close; wait 400; tap facebook; wait 3500");
    inspect("tap close; wait 1000; open clsPopupGameOver; wait 300");
    inspect("tap continue; wait 400; tap menu; wait 500; tap play; wait 300");
    inspect("tap close; wait 400; tap blitz; wait 500");
    inspect("tap menu; wait 300");
    // The blitz runs on untouched for this long, and whatever is then on top is measured.
    inspect("tap resume; wait 61000");

    // The lines are not cleared between the steps, so this covers the whole run from the start of
    // the game.
    for (const std::string& line : play.consoleLines)
        EXPECT_THAT(line, testing::Not(testing::ContainsRegex("!!!|ERROR")));
}

// Eight sizes by four languages make 32 runs.
INSTANTIATE_TEST_SUITE_P(Everywhere, Looks,
                         testing::Combine(testing::Values("320x480", "480x800", "640x960", "640x1136",
                                                          "768x1024", "800x1280", "1080x2160", "1536x2048"),
                                          testing::Values("en", "ru", "de", "ua")),
                         [](const auto& test) {
                             // Gives names such as 320x480_en. GoogleTest takes only letters,
                             // digits and underscores in them.
                             return fmt::format("{}_{}", std::get<0>(test.param), std::get<1>(test.param));
                         });

} // namespace
} // namespace zindle
