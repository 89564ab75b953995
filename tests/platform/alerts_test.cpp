/*
 * Tests the system alerts and the word wrapping in their layout. AlertsTest finds labels on the
 * stage overlay and touches them there, while record gathers the number of the button that
 * answered. Alerts are shown one at a time, in the order of the calls, and an answer brings up the
 * next.
 */
#include "platform/controls/word_wrap.hpp"
#include "support/test_platform.hpp"

#include <gmock/gmock.h>

namespace zindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchPhase;

std::vector<SystemText*> textsOf(const Stage& stage) {
    std::vector<SystemText*> texts;
    stage.overlay().visit([&](Node& node) {
        if (auto* text = dynamic_cast<SystemText*>(&node))
            texts.push_back(text);
        return true;
    });
    return texts;
}

class AlertsTest : public testing::Test, public TestPlatform {
protected:
    // The label must be on show now, since the result of the search is dereferenced unchecked.
    Point placeOf(const std::string& label) {
        const auto texts = textsOf(platform.stage);
        return (*std::ranges::find(texts, label, &SystemText::text))->screenBounds().centre();
    }

    Alerts& alerts = platform.alerts;
    Scope scope;
    std::vector<int> answers;
    Alerts::Handler record = [this](int button) { answers.push_back(button); };
};

TEST_F(AlertsTest, OnlyAPressAndReleaseOnOneButtonAnswersAndTheGameGetsNoTouch) {
    std::vector<TouchPhase> gamePhases;
    auto& game = platform.stage.root().add<Rectangle>(platform.stage.area(), Rgba{});
    game.onTouch = [&](const Touch& touch) {
        gamePhases.push_back(touch.phase);
        game.takeFocus(touch.id);
        return true;
    };
    platform.touch({began, {5, 5}});
    alerts.show(scope, {"Title", "Message", {"Yes", "No"}}, record);
    // This touch began before the alert was there, so its release on a button is no answer.
    platform.touch({ended, placeOf("No")});
    for (const Point start : {Point{5, 5}, placeOf("Yes")}) {
        platform.touch({began, start});
        platform.touch({ended, placeOf("No")});
    }
    EXPECT_THAT(answers, IsEmpty());

    tap(placeOf("No"));
    // Buttons count from 1, so "No" is 2.
    EXPECT_THAT(answers, ElementsAre(2));
    // The alert cancels the touch the game was holding, and later touches do not reach the game.
    EXPECT_THAT(gamePhases, ElementsAre(began, cancelled));
    EXPECT_THAT(platform.stage.overlay().children(), IsEmpty());
}

TEST_F(AlertsTest, TheyQueueAndOutliveTheirOwners) {
    alerts.show(scope, {"first"}, record);
    // Ends the owner of the first alert: it stays in the queue, but its handler no longer runs.
    scope.renew();
    alerts.show(scope, {"second"}, [this](int) { alerts.show(scope, {"third", "", {}}, record); });
    EXPECT_FALSE(alerts.press(0));
    EXPECT_FALSE(alerts.press(2));
    for (const std::string title : {"first", "second", "third"}) {
        ASSERT_TRUE(alerts.current());
        EXPECT_EQ(alerts.current()->title, title);
        EXPECT_EQ(platform.stage.overlay().children().size(), 1);
        // The third alert was given no buttons and can still be answered with 1. Its answer is the
        // only one recorded.
        EXPECT_TRUE(alerts.press(1));
    }
    EXPECT_FALSE(alerts.press(1));
    EXPECT_THAT(answers, ElementsAre(1));
}

TEST(AlertLayout, EndlessTextStaysOnEveryScreen) {
    // Starts with bytes that are not valid UTF-8, then a word too long for any line.
    std::string endless = "\xff\xfe" + std::string(500, 'W');
    for (int i = 0; i < 2000; ++i)
        endless += " слово";
    for (const Size screen : {Size{320, 480}, Size{768, 1024}, Size{1080, 2160}}) {
        TestPlatform test({.device = {.screen = screen}});
        test.platform.alerts.show({endless, endless, {"One", std::string(80, 'W'), "Three"}});
        const Rect area = test.platform.stage.area();
        // Anything that stuck out would stretch these bounds beyond the screen.
        EXPECT_EQ(test.platform.stage.overlay().bounds(), area);
    }
}

TEST(WordWrap, BreaksAtNewlinesThenSpacesThenCharacters) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"", {}},
        {"one two three", {"one two", "three"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"abcdefghij", {"abcdefgh", "ij"}},
        {"aяяяяя", {"aяяя", "яя"}},
        {"a\nb\nlast but more", {"a", "b", "last…"}},
    };
    // At most three lines of eight bytes. A Cyrillic letter takes two bytes, so "aяяя" has 7 and a
    // fourth such letter would make 9. The mark of cut text takes three, so "last…" fits with 7.
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(wrapWords(text, 3, [](std::string_view line) { return line.size() <= 8; }), lines);
}

} // namespace
} // namespace zindle
