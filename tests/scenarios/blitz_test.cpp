// Blitz games: the countdown, the pause and the two ways to end.

#include "programs/drive/screen_view.hpp"
#include "scenarios/play.hpp"

namespace zindle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Leaves one cell empty, so that the next slide ends the game.
void crowdBoard(const Play& play) {
    // Eight rows of seven hold 55 boxes. Sliding the one in column 2 of the top row into the
    // corner matches nothing, and the new box takes the last cell. A game must already be on
    // screen, since the boxes of its field are replaced.
    fieldOnScreen(play.app().platform)
        ->boxes()
        .replace(boardOf(
            {".rbrbrb", "ymymymy", "brbrbrb", "wcwcwcw", "rbrbrbr", "mymymym", "cwcwcwc", "brbrbrb"}));
}

// Only unpaused time counts. 10.5 s leaves 50.5 s, shown as 0:50, however long the pause lasts.
TEST(Blitz, LastsSixtyOneSecondsOfPlayAndStartsAgain) {
    Play play;
    play.startBlitz();
    EXPECT_THAT(play.texts(), testing::UnorderedElementsAre("Pause", "0", "1:00"));
    EXPECT_THAT(play.sounds(), Contains("sound/zkk/act1.mp3"));

    play("wait 10500; tap menu; wait 30000");
    EXPECT_THAT(play.popups(), ElementsAre("clsPopupPause"));
    EXPECT_THAT(play.texts(), Contains("0:50"));
    // The play so far adds up to 10.5 + 20 + 30.4 = 60.9 s, without the pauses and the suspended 9
    // s. The bar is at 0:00 but the game goes on; the next 200 ms cross 61 s and end it.
    play("tap resume; wait 20000; life suspend; wait 9000; life resume; tap menu; wait 700; tap resume; wait "
         "30400");
    EXPECT_THAT(play.texts(), Contains("0:00"));
    EXPECT_THAT(play.popups(), IsEmpty());
    play("wait 200");
    EXPECT_THAT(play.popups(), ElementsAre("clsPopupGameOverBlitz"));

    // 61 - 3.1 = 57.9 s, shown as 0:57, so the new game starts from the full time.
    play("wait 500; tap newgame; wait 3100");
    EXPECT_THAT(play.texts(), Contains("0:57"));
    EXPECT_FALSE(play.showsPicture("anime/Shine/shine.png")) << "the glow of the last game's end";
    EXPECT_EQ(countBoxes(play.board()), 8);
    EXPECT_TRUE(play.swipeAny());
    play("wait 300");
    // A swipe that clears nothing brings three boxes: 8 + 3 = 11.
    EXPECT_EQ(countBoxes(play.board()), 11);
}

TEST(Blitz, LeavesTheClassicGameAlone) {
    Play play;
    play.startClassic({"rrr...r", "b......"});
    play("swipe 7 1 1 1; wait 1000");
    const Board classic = play.board();
    play("tap menu; wait 500; tap blitz; wait 500");
    play.swipeAny();
    // 70 s is longer than a whole game, so a countdown that still ran after leaving would open its
    // popup over the menu.
    play("wait 500; tap menu; wait 500; tap mainmenu; wait 70000");
    EXPECT_THAT(play.popups(), IsEmpty());

    play.startClassic();
    EXPECT_EQ(play.board(), classic);
    EXPECT_THAT(play.texts(), Contains("400"));
    EXPECT_GT(play("touch began 300 400; wait 100; state")["live"]["particles"], 0)
        << "blitz forgot their types";
}

TEST(Blitz, AFullBoardEndsItOnce) {
    // The board fills long before time is up, 300 ms before it, and just as the pause is asked
    // for. In each case the 70 s that follow pass the end of the countdown, which must not end the
    // game a second time.
    for (const char* moves :
         {"wait 20000; swipe 2 1 1 1", "wait 60700; swipe 2 1 1 1", "swipe 2 1 1 1; tap menu"}) {
        Play play;
        play.startBlitz();
        crowdBoard(play);
        play(moves);
        play("wait 70000");
        EXPECT_THAT(play.popups(), ElementsAre("clsPopupGameOverBlitz")) << moves;
        EXPECT_THAT(play.sounds(), Contains("sound/zkk/game_over.mp3").Times(1)) << moves;
        play("tap newgame; wait 2100");
        EXPECT_THAT(play.texts(), Contains("0:58")) << moves;
    }
}

TEST(Blitz, BothPopupsLeaveByTheSameEventAndThePauseEndsNoGame) {
    Play play;
    play.startBlitz();
    play("wait 1000; tap menu; wait 500; tap resume; wait 500; tap menu; wait 500; tap mainmenu; wait 1000");
    EXPECT_EQ(play.scene(), "clsOptionScreen");
    EXPECT_THAT(play.sounds(), Not(Contains("sound/zkk/game_over.mp3")));

    play.startBlitz();
    play("wait 61500; tap newgame; wait 61500; tap mainmenu; wait 1000");
    std::vector<std::string> ways;
    for (const std::string& name : play.events())
        if (name.starts_with("clsPopup"))
            ways.push_back(name);
    // The first entry comes from the pause popup, the other two from the end of a game. Resuming
    // adds none.
    EXPECT_THAT(ways, ElementsAre("clsPopupGameOverBlitz_tap_menu", "clsPopupGameOverBlitz_tap_newGame",
                                  "clsPopupGameOverBlitz_tap_menu"));
}

TEST(Blitz, AFingerThatIsDownWhenTimeRunsOutMakesNoMove) {
    Play play;
    play.startBlitz();
    fieldOnScreen(play.app().platform)->boxes().replace(boardOf({"rrr...r"}, Extent{7, 8}));
    // The finger goes down at 60.5 s and lifts at 61.5 s, after the end. In time, the swipe would
    // have joined four red boxes and scored.
    play("wait 60500; touch began 600 150; wait 1000; touch ended 50 150; wait 1000");
    EXPECT_EQ(play.profile().gameSetting.blitz.score, 0);
}

} // namespace
} // namespace zindle
