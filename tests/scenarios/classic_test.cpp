// Classic games, played by touch from the main menu.

#include "game/field_extent.hpp"
#include "scenarios/play.hpp"

#include <fstream>

namespace zindle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// Every cell but one is taken, and no slide can clear anything.
const BoardText nearlyFull{".rbrbrb", "ymymymy", "brbrbrb", "wcwcwcw",
                           "rbrbrbr", "mymymym", "cwcwcwc", "brbrbrb"};

// The first tap on play leads to a help popup without a close button, so continue is the only way
// on that this test takes into the game. The three events are compared in order and letter by
// letter.
TEST(Classic, StartsThroughLoadingAndHelpAndWritesBothFiles) {
    Play play;
    EXPECT_EQ(play.scene(), "clsOptionScreen");
    EXPECT_TRUE(std::filesystem::exists(play.documents.path() / "user_data"));
    EXPECT_TRUE(std::filesystem::exists(play.documents.path() / "step_list"));

    play("tap play; wait 300");
    EXPECT_THAT(play.popups(), ElementsAre("clsHelp"));
    EXPECT_FALSE(play.hasButton("close"));
    const Json state = play("tap continue; wait 1000; state");
    EXPECT_EQ(state["scene"], "screen_level");
    EXPECT_EQ(state["mode"], "normal");
    EXPECT_EQ(state["field"]["rows"][6], Json::parse(R"(["blue","0","0","0","0","blue","0"])"));
    EXPECT_EQ(state["profile"]["gameSetting"]["normal"]["step"], 1);
    EXPECT_THAT(play.events(),
                ElementsAre("applicationStart", "clsOptionScreen_tap_classic", "clsHalp_tap_continue"));
}

TEST(Classic, FitsWholeRowsOnTheScreen) {
    // Each entry gives columns and rows. The shape of the screen decides, not its number of
    // pixels: 640x960 and 320x480 are both 2:3 and both get 7 by 8, while the nearly square
    // 2047x2048 keeps 8 columns but has height for only 4 rows.
    const std::tuple<const char*, const char*, Extent> screens[] = {
        {"phone", "640x960", {7, 8}},    {"phone", "320x480", {7, 8}},
        {"android", "480x800", {7, 9}},  {"phone", "640x1136", {8, 12}},
        {"tablet", "768x1024", {8, 9}},  {"android", "1080x2160", {8, 17}},
        {"tablet", "2047x2048", {8, 4}}, {"simulator", "1536x2048", {8, 9}},
    };
    for (const auto& [device, size, extent] : screens) {
        Play play({"--device", device, "--size", size});
        // Asked before any field exists, so the rule itself is tested here and the board built by
        // it further down.
        EXPECT_EQ(fieldExtent(play.app().ui), extent) << size << ": as the start judges the saved steps";
        play.startClassic();
        const Json state = play.state();
        EXPECT_EQ(play.board().extent(), extent) << size;
        EXPECT_LT(state["field"]["box"][2], state["screen"]["width"]) << size;
        // A box lists left, top, right and bottom. A button passes when it ends above the field's
        // top or begins below its bottom, so none may cover a cell.
        for (const Json& button : state["buttons"])
            EXPECT_TRUE(button["box"][3] <= state["field"]["box"][1] ||
                        button["box"][1] >= state["field"]["box"][3])
                << size << button;
    }
}

TEST(Classic, TheTutorialShowsItsThreeBalloonsAndEnds) {
    Play play;
    play.startClassic();
    EXPECT_TRUE(play.showsPicture("baloon1.png"));
    // The numbers of a swipe are cells, column before row: this one goes from column 6 to column 1
    // in row 7.
    play("swipe 6 7 1 7; wait 1100");
    EXPECT_FALSE(play.showsPicture("baloon1.png"));
    play("swipe 4 4 1 4; wait 900");
    EXPECT_TRUE(play.showsPicture("baloon2.png"));
    // The step back and the repeated swipe bring about the same move that raised the second
    // balloon, which must not come again.
    play("tap stbk; wait 1100; swipe 4 4 1 4; wait 900");
    EXPECT_FALSE(play.showsPicture("baloon2.png")) << "it shows once on a field";

    // The first-start flag has to hold through every step below 10 and fall once step 10 is
    // reached.
    while (play.profile().gameSetting.normal.step < 10) {
        EXPECT_EQ(play.profile().gameSetting.isFirstStart, 1);
        ASSERT_TRUE(play.swipeAny());
        play("wait 900");
    }
    EXPECT_EQ(play.profile().gameSetting.isFirstStart, 0);
    play("touch began 600 140; touch ended 20 140; wait 1100");
    EXPECT_TRUE(play.showsPicture("baloon31.png")) << "it stays for six seconds";
    // With the 1100 ms already waited, more than seven seconds have passed since the first
    // gesture, so the balloon has run out. Repeating the gesture must not raise it anew.
    play("wait 6000; touch began 600 140; touch ended 20 140; wait 1100");
    EXPECT_FALSE(play.showsPicture("baloon31.png"));
    EXPECT_THAT(play.events(), IsSupersetOf({"clsBoxField_baloonStapback", "clsBoxField_baloonFacebook"}));
}

// Follows one clearing move by the clock. The box from column 7 joins the four at the left; the
// score is still 0 after 150 ms and 10 after 200 ms, when the row reads as five capitals. By 500
// ms those five are gone and only the blue box is left. Texts show a hundred times the stored
// score, hence "+1000" and "1,000" for 10.
TEST(Classic, AClearingMoveKeepsItsTimeLine) {
    Play play;
    play.startClassic({"rrrr..r", "......b"});
    play("state; swipe 7 1 1 1; wait 150");
    EXPECT_EQ(play.profile().gameSetting.normal.score, 0);
    play("wait 50");
    EXPECT_EQ(textOf(play.board())[0], "RRRRR..");
    EXPECT_EQ(play.profile().gameSetting.normal.score, 10);
    EXPECT_EQ(play.profile().gameSetting.normal.hScore, 10);
    // The matchers are of different kinds, so both are wrapped in one type to let the braces form
    // a list.
    EXPECT_THAT(play.sounds(),
                IsSupersetOf({testing::Matcher<std::string>("sound/youwin.wav"),
                              testing::Matcher<std::string>(testing::HasSubstr("magic_chime"))}));
    play("wait 300");
    EXPECT_EQ(countBoxes(play.board()), 1);
    EXPECT_THAT(play.texts(), Contains("+1000"));
    EXPECT_THAT(play.texts(), Contains(testing::AnyOf("Perfect!", "Excellent!")));
    play("wait 2000");
    EXPECT_THAT(play.texts(), testing::UnorderedElementsAre("Menu", "1,000", "Step Back|10", "Market"));
}

TEST(Classic, AMissBringsThreeBoxesAndABlockedSwipeNone) {
    Play play;
    play.startClassic({"r......"});
    // The only box already lies at the left edge, so nothing can slide. No boxes arrive and the
    // step is not counted, which is why the step is 2 and not 3 after the second swipe.
    play("swipe 2 1 1 1; wait 500");
    EXPECT_EQ(countBoxes(play.board()), 1);
    // Sliding down moves the box without clearing: 1 box plus 3 new ones makes 4.
    play("swipe 1 1 1 2; wait 500");
    EXPECT_EQ(countBoxes(play.board()), 4);
    EXPECT_EQ(play.profile().gameSetting.normal.step, 2);
}

TEST(Classic, AStepBackCostsAChargeAndKeepsTheScore) {
    Play play;
    play.startClassic({"rrr...r", "b......"});
    const Board first = play.board();
    play("tap stbk; wait 400");
    EXPECT_EQ(play.profile().stepBack, 10) << "there is no step before the first";

    // Four red boxes clear for 4 points. The step back restores the board and takes one of the 10
    // charges, but the 4 points stay.
    play("swipe 7 1 1 1; wait 500; tap stbk; wait 400");
    EXPECT_EQ(play.board(), first);
    EXPECT_EQ(play.profile().gameSetting.normal.score, 4);
    EXPECT_THAT(play.texts(), Contains("Step Back|9"));

    // Without charges the tap opens the shop instead. Step 2 is the one this second swipe made, so
    // nothing was taken back.
    play.profile().stepBack = 0;
    play("swipe 7 1 1 1; wait 500; tap stbk; wait 400");
    EXPECT_THAT(play.popups(), ElementsAre("clsShop"));
    EXPECT_EQ(play.profile().gameSetting.normal.step, 2);
}

TEST(Classic, AFullBoardEndsTheGameOnceAndAStepBackContinuesIt) {
    Play play;
    play.startClassic(nearlyFull);
    // The second swipe follows after 50 ms, before the first has run its course. Two moves must
    // still raise a single popup and a single game-over sound.
    play("swipe 2 1 1 1; wait 50; swipe 3 1 2 1; wait 1000");
    EXPECT_THAT(play.popups(), ElementsAre("clsPopupGameOver"));
    EXPECT_THAT(play.sounds(), Contains("sound/zkk/game_over.mp3").Times(1));

    play("life suspend; life resume; wait 1500");
    EXPECT_THAT(play.popups(), ElementsAre("clsPopupGameOver")) << "the reloaded game has a popup of its own";
    play("tap continue; wait 600");
    EXPECT_THAT(play.popups(), IsEmpty());
    EXPECT_EQ(play.profile().stepBack, 9);
    EXPECT_EQ(play.profile().gameSetting.normal.step, 2);
}

TEST(Classic, NewGameAfterGameOverDealsOneBoxARow) {
    Play play;
    play.profile().gameSetting.normal.score = 1234;
    play.startClassic(nearlyFull);
    play("swipe 2 1 1 1; wait 1000");
    EXPECT_THAT(play.texts(), Contains("Score 123,400"));
    play("tap play; wait 600");
    // The field is seven columns wide, so six empty cells leave one box in each row.
    for (const std::string& row : textOf(play.board()))
        EXPECT_EQ(std::ranges::count(row, '.'), 6) << row;
    EXPECT_EQ(play.profile().gameSetting.normal.step, 1);
    EXPECT_THAT(play.texts(), Contains("0"));
}

/// Starts a classic game and slides at random up to that step. Gives the board recorded at each step.
std::map<int, Board> playUpTo(Play& play, int last) {
    play.profile().currluck = 1000; // keeps the board from filling
    play.startClassic({"rb"});
    std::map<int, Board> boards;
    // The step is a reference into the live profile, so the condition sees each swipe advance it.
    // The wait in the loop header runs after each recorded board.
    for (const int& step = play.profile().gameSetting.normal.step; step < last; play("wait 200")) {
        EXPECT_TRUE(play.swipeAny()) << "the board filled at step " << step;
        // A fatal assertion cannot be used in a function that returns a value. Without this break
        // a full board would loop forever, as the step would no longer grow.
        if (testing::Test::HasFailure())
            break;
        play("wait 1100");
        boards[step] = play.recordedBoard(step);
    }
    return boards;
}

TEST(Classic, ContinuesAfterARestartAndStepsBackEightyTimes) {
    Play play({"--device", "android", "--size", "600x1500"});
    play.profile().stepBack = 100;
    const std::map<int, Board> boards = playUpTo(play, 100);
    play.restart();
    play.startClassic();
    // The loop taps 81 times, for steps 100 down to 20, but only 80 taps take effect: step 100
    // becomes 20 and 100 charges become 20. The last tap finds no older record and must cost
    // nothing. The restart before it means that the boards come from the saved records.
    for (int step = 100; step >= 20; --step) {
        ASSERT_EQ(textOf(play.board()), textOf(boards.at(step))) << step;
        play("tap stbk; wait 350");
    }
    EXPECT_EQ(play.profile().gameSetting.normal.step, 20);
    EXPECT_EQ(play.profile().stepBack, 20);
}

TEST(Classic, GoesOnFromItsNewestSoundStepAndStepsBackWhereTheRecordsBreak) {
    Play play;
    const std::map<int, Board> boards = playUpTo(play, 4);
    play.restart([&] {
        const std::filesystem::path file = play.documents.path() / "step_list";
        Json records = Json::parse(std::ifstream(file));
        // With records 2 and 4 unreadable, the game has to resume at 3, the newest that can be
        // read. A step back from there needs record 2, so board, step and charges all stay as they
        // are.
        records["step_normal_2"] = records["step_normal_4"] = "damaged";
        std::ofstream(file) << records.dump();
    });
    play.startClassic();
    EXPECT_EQ(play.profile().gameSetting.normal.step, 3);
    EXPECT_EQ(textOf(play.board()), textOf(boards.at(3)));
    const int charges = play.profile().stepBack;
    play("tap stbk; wait 350");
    EXPECT_EQ(play.profile().gameSetting.normal.step, 3) << "no record of step 2 to go back to";
    EXPECT_EQ(play.profile().stepBack, charges);
    EXPECT_EQ(textOf(play.board()), textOf(boards.at(3)));
}

TEST(Classic, AResumeReloadsTheGameAndClosesTheShop) {
    Play play;
    play.startClassic({"rrr...r", "b......"});
    play("swipe 7 1 1 1; wait 1000");
    const Board before = play.board();
    play("tap market; wait 500; life suspend; wait 60000; life resume");
    // Right after the resume a passing scene stands in; the game is back within the next 600 ms.
    EXPECT_EQ(play.scene(), "reloader");
    EXPECT_THAT(play.popups(), IsEmpty());
    play("wait 600");
    EXPECT_EQ(play.board(), before);
    EXPECT_THAT(play.texts(), Contains("400"));
}

TEST(Classic, HastySwipesEachGetTheirStep) {
    Play play({"--device", "tablet"});
    play.startClassic({"r.b.y.w", ".m.c.r."});
    // Twelve swipes, 50 ms apart, come faster than a move plays out. None may be lost: step 1 plus
    // 12 is 13, and the record of step 13 must match the board once all has settled.
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(play.swipeAny());
        play("wait 50");
    }
    play("wait 1500");
    EXPECT_EQ(play.profile().gameSetting.normal.step, 13);
    EXPECT_EQ(play.recordedBoard(13), play.board());
}

TEST(Classic, AnEmptyBoardIsRefilledHoweverItCameToBeEmpty) {
    // The last row has no box to swipe, so there the refill has to come without any move. The new
    // boxes must also be in the record of the current step, or a restart would bring back the
    // empty board.
    for (const char* row : {"rrr...r", "rrr...r+", "......."}) {
        Play play;
        play.startClassic({row});
        play("swipe 7 1 1 1; wait 5000");
        EXPECT_GE(countBoxes(play.board()), 8) << row;
        const int step = play.profile().gameSetting.normal.step;
        EXPECT_EQ(play.recordedBoard(step), play.board()) << row;
    }
}

TEST(Classic, AnIdlePlayerGetsElevenHintsUnlessTheyAreOff) {
    Play play;
    play.startClassic({"rr....r"});
    const auto countHands = [&play] {
        int seconds = 0;
        // Looks once a second for two minutes. A hand shows in two looks running, so 22 sightings
        // make 11 hands.
        for (int second = 0; second < 120; ++second) {
            play("wait 1000");
            seconds += play.showsPicture("hand.png") ? 1 : 0;
        }
        return seconds / 2; // each stays for two
    };
    EXPECT_EQ(countHands(), 11);
    // This swipe begins and ends in the same cell, so it moves nothing, yet it starts the idle
    // time anew: no hand after 7.5 seconds, one after 9.1.
    play("swipe 3 3 3 3; wait 7500");
    EXPECT_FALSE(play.showsPicture("hand.png"));
    play("wait 1600");
    EXPECT_TRUE(play.showsPicture("hand.png"));
    play("tap music_on; wait 500; tap orange1_hint; wait 500; tap close; wait 1000");
    EXPECT_EQ(countHands(), 0);
}

TEST(Classic, WithBothVolumesAtZeroTheGameIsSilent) {
    Play play;
    play.profile().musicVolume = play.profile().soundVolume = 0;
    play.restart();
    play.startClassic({"rrr*...r", "b......"});
    const Json sounds =
        play("swipe 7 1 1 1; wait 1000; tap stbk; wait 400; tap menu; wait 500; tap blitz; wait 62000; state")
            ["sounds"];
    // Sounds are still started, only at volume 0. An empty list would let the loop below pass
    // without checking anything.
    EXPECT_THAT(sounds, Not(IsEmpty()));
    for (const Json& sound : sounds)
        EXPECT_EQ(sound["volume"], 0) << sound;
}

} // namespace
} // namespace zindle
