// The game bars: the glow of the step-back button on a crowded board, and the last seconds of blitz.

#include "programs/drive/screen_view.hpp"
#include "scenarios/play.hpp"

namespace zindle {
namespace {

constexpr std::string_view glow = "anime/Shine/shine.png";

TEST(Bars, TheStepBackButtonGlowsAfterASwipeOnlyOnABoardOverNinetyPerCentFull) {
    // A swipe along the top row clears nothing and brings three boxes: 51 of 56 cells is 91 %, 50 is 89 %.
    const BoardText crowd{".rbrbrb", "ymymymy", "brbrbrb", "wcwcwcw", "rbrbrbr", "mymymym", "cwcwcwc"};
    BoardText lessCrowded = crowd;
    lessCrowded[6][0] = '.';
    const struct {
        const char* what;
        bool isBlitz;
        BoardText rows;
        bool glows;
    } cases[] = {
        {"91 %", false, crowd, true},
        {"89 %", false, lessCrowded, false},
        {"91 % in blitz", true, crowd, false},
    };
    for (const auto& c : cases) {
        Play play;
        if (c.isBlitz) {
            play.startBlitz();
            play("wait 1000");
            fieldOnScreen(play.app().platform)->boxes().replace(boardOf(c.rows, Extent{7, 8}));
        } else {
            play.startClassic(c.rows);
        }
        play("swipe 2 1 1 1; wait 900");
        EXPECT_FALSE(play.showsPicture(glow)) << c.what;
        play("wait 200");
        EXPECT_EQ(countBoxes(play.board()), c.rows == crowd ? 51 : 50) << c.what;
        EXPECT_EQ(play.showsPicture(glow), c.glows) << c.what;
    }
}

TEST(Bars, TheBlitzBarGlowsFromSevenSecondsOnAndLongestAtZero) {
    Play play;
    play.startBlitz();
    play("wait 1000");
    fieldOnScreen(play.app().platform)->boxes().replace(boardOf({"r"}, Extent{7, 8})); // no hint to glow
    const auto waitFor = [&play](const char* time) {
        for (int tries = 0; tries < 700 && !testing::Value(play.texts(), testing::Contains(time)); ++tries)
            play("wait 100");
    };
    waitFor("0:08");
    EXPECT_FALSE(play.showsPicture(glow));
    waitFor("0:07");
    play("wait 100");
    EXPECT_TRUE(play.showsPicture(glow));
    waitFor("0:00");
    play("wait 3000");
    EXPECT_THAT(play.popups(), testing::ElementsAre("clsPopupGameOverBlitz"));
    EXPECT_TRUE(play.showsPicture(glow)) << "the glow of seven seconds";
}

} // namespace
} // namespace zindle
