// Bonus boxes: how they are earned, and what they do when they go off.

#include "programs/drive/screen_view.hpp"
#include "scenarios/play.hpp"

namespace zindle {
namespace {

// Works on a copy of the board's text, so that tests compare only the rows they care about.
BoardText topRows(const Play& play, std::size_t count) {
    BoardText rows = textOf(play.board());
    rows.resize(count);
    return rows;
}

// The swipe joins 4 + 3 + 1 = 8 red boxes. The two checks, at 950 ms and at 1000 ms, pin down the
// moment at which the box appears.
TEST(Bonus, ALargeGroupLeavesItsBoxAfter800MsAndInItsRecord) {
    Play play;
    play.startClassic({"rrrr...", "rrr...r", "b......"});
    play("swipe 7 2 1 2; wait 950");
    EXPECT_EQ(topRows(play, 2), (BoardText{".......", "......."}));
    play("wait 50");
    EXPECT_EQ(topRows(play, 2), (BoardText{".r+.....", "......."}));
    EXPECT_EQ(play.state()["field"]["rows"][0][1], "red:laser");

    // A further move and a step back bring the recorded board on screen. The bonus box is still on
    // it, so it was written into the record and not just drawn.
    play("swipe 1 3 7 3; wait 500; tap stbk; wait 100");
    EXPECT_EQ(topRows(play, 3), (BoardText{".r+.....", ".......", "b......"}));
}

TEST(Bonus, ItsBoxGoesBesideOneThatHasTakenItsCell) {
    Play play;
    play.startClassic({"rrrr..b", "rrr...r", "y......", "y......", "y.....y"});
    play("swipe 7 2 1 2; wait 450; swipe 7 5 1 5; swipe 1 3 1 1; wait 2000");
    const Board board = play.board();
    // Counting over the whole board holds whichever neighbouring cell the box takes. It must be
    // there exactly once, and must not replace the blue box.
    EXPECT_EQ(board.cellsWhere([](const auto& piece) { return piece && piece->bonus; }).size(), 1U);
    EXPECT_EQ((board[{7, 1}]), Piece{Colour::blue});
}

TEST(Bonus, ItsBoxFollowsAGroupThatIsPushedOnAsItShrinks) {
    Play play;
    play.startClassic({"rrrr...", "rrr...r", "b......"});
    play("swipe 7 2 1 2; wait 200; swipe 1 1 7 1; wait 1000");
    // Left alone, the same group leaves its box in column 2, as in the first test; the push to the
    // right moves it to column 4.
    EXPECT_EQ((play.board()[{4, 1}]), (Piece{Colour::red, Bonus::laser}));
}

TEST(Bonus, ItsBoxInTheLastCellEndsTheGameUnlessAClearingIsOnItsWay) {
    const Board crowd =
        boardOf({"rrr.rbw", "ymymymy", "brbrbrb", "wcwcwcw", "rbrbrbr", "mymymym", "cwcwcwc", "brbrbrb"});
    for (const bool isClearing : {false, true}) {
        Play play;
        play.startClassic({"rrrr...", "rrr...r"});
        play("swipe 7 2 1 2; wait 900");
        // At 900 ms the bonus box is still to come. Putting only the occupied cells leaves column
        // 4 of the top row as the one free cell for it.
        for (const Cell cell : crowd.cells())
            if (crowd[cell])
                fieldOnScreen(play.app().platform)->boxes().put(cell, *crowd[cell]);
        // The red box from column 5 closes the row of three to a group of four. That clearing will
        // make room, so the full board must not end the game.
        play(isClearing ? "swipe 5 1 1 1; wait 1000" : "wait 1000");
        EXPECT_EQ(play.popups().empty(), isClearing);
    }
}

TEST(Bonus, EachKindTakesItsTargetsAndScoresThem) {
    // In these rows a `*`, `+` or `!` belongs to the letter before it and takes no cell:
    // "rr*r...r" is seven cells wide. Each group of four scores 4. A blast adds 2 for each target,
    // a beam 3 and a strike 3. The strike takes its own colour all over the board, here six red
    // boxes, and counts those of its group again.
    const struct {
        const char* sound;
        BoardText before;
        BoardText after;
        int score;
    } cases[] = {
        // The blast counts five neighbours, two of them of its own group.
        {"sound/wizart3.wav", {"rr*r...r", "bywm..."}, {".......", "...m..."}, 4 + 2 * 5},
        // The beam counts the two members of its group that the move has not reached yet.
        {"sound/laserrocket2.wav",
         {"rr+r...r", "by.....", ".w....c"},
         {".......", "b......", "......c"},
         4 + 3 * 4},
        {"sound/thunder.wav",
         {"rr!r...r", "by....r", ".r....c"},
         {".......", "by.....", "......c"},
         4 + 3 * 6},
        // A blast sets off a beam, which sets off a strike.
        {"sound/thunder.wav",
         {"r*rr...r", "b+....y!m", "y.w....", "...y..."},
         {".......", ".......", "..w....", "......."},
         4 + 2 * 2 + 3 * 3 + 3 * 3},
    };
    // The last case adds up to 4 + 4 + 9 + 9 = 26. The blast takes a red box and the blue beam,
    // the beam takes three boxes with the yellow strike among them, and the strike counts all
    // three yellow ones.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before));
        Play play;
        play.startClassic(c.before);
        play("swipe 7 1 1 1; wait 4000");
        EXPECT_EQ(topRows(play, c.after.size()), c.after);
        EXPECT_EQ(play.profile().gameSetting.normal.score, c.score);
        EXPECT_THAT(play.sounds(), testing::Contains(c.sound));
    }
}

TEST(Bonus, ItsPointsRaiseTheBestScoreAndTheMoveReportsItsWholeTotalOnce) {
    Play play;
    play("open clsAchievementBoard; wait 3000; tap close; wait 1500"); // logs in
    const auto reports = [&play] {
        return std::ranges::count_if(play.consoleLines, [](const std::string& line) {
            return line.find("sendMyScore") != std::string::npos;
        });
    };
    // A reference, so each check below reads the score as it stands at that moment.
    const ModeState& classic = play.profile().gameSetting.normal;
    // The blast goes off with the group, and the beam that it sets off 300 ms later.
    play.startClassic({"rrr*...r", "..b+..w.", ".......", ".......", ".......", "..y...."});
    play("swipe 7 1 5 1; wait 300");
    // The blast has three neighbours at 2 points each, and the group gives 4, so 10. The beam
    // later adds the white box in its row and the yellow one in its column, 3 each, which makes
    // 16.
    EXPECT_EQ(classic.score, 2 * 3 + 4);
    EXPECT_EQ(classic.hScore, classic.score);
    EXPECT_EQ(reports(), 0) << "the chain is still going off";

    play("wait 4000");
    EXPECT_EQ(classic.score, 2 * 3 + 4 + 3 * 2);
    EXPECT_EQ(classic.hScore, classic.score);
    EXPECT_EQ(reports(), 1);
    // Gives the game time for its next request, which carries the score to the server.
    play("wait 11000");
    const auto sent = play.server().received("score");
    ASSERT_EQ(sent.size(), 1);
    // The profile counts in hundreds: 16 there is 1600 for the server and the player.
    EXPECT_EQ(sent[0]->at("data")["score"], "1600");
    play.drive->game.standins.leaderboards.showLeaderboards({});
    EXPECT_THAT(play.state()["alert"]["message"], testing::HasSubstr("Highest Score: 1,600"));
}

TEST(Bonus, AChainThatANewBoardCutsShortStillReportsWhatItScored) {
    Play play;
    play("open clsAchievementBoard; wait 3000; tap close; wait 1500");
    play.startClassic({"rrr*...r", "..b+..w.", ".......", ".......", ".......", "..y...."});
    // The step back comes after the blast but before the beam, so only 6 + 4 = 10 is scored, sent
    // as 1000. The report must not wait for a beam that will never go off.
    play("swipe 7 1 5 1; wait 300; tap stbk; wait 11000");
    const auto sent = play.server().received("score");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0]->at("data")["score"], "1000");
}

TEST(Bonus, ScoresStopWhereTheProfileStopsReadingThem) {
    constexpr std::int64_t highest = 1'000'000'000'000'000;
    Play play;
    play.startClassic({"rr*r...r", "bywm..."});
    ModeState& classic = play.profile().gameSetting.normal;
    // The move is worth 14 but only 3 are left, so the score has to stop at the limit instead of
    // passing it. The restart then shows that the profile accepts this value when read back.
    classic.score = highest - 3;
    play("swipe 7 1 1 1; wait 1000");
    EXPECT_EQ(classic.score, highest);
    EXPECT_EQ(classic.hScore, highest);
    play.restart();
    EXPECT_EQ(play.profile().gameSetting.normal.score, highest);
    EXPECT_EQ(play.profile().gameSetting.normal.hScore, highest);
    EXPECT_THAT(play.consoleLines, testing::Not(testing::Contains(testing::HasSubstr("damaged"))));
}

TEST(Bonus, OnlyAGroupThatEarnsNoneIsNotedOnTheConsole) {
    // The first board joins seven red boxes and must leave no note, which the null stands for. The
    // second joins four.
    for (const auto& [rows, line] : {std::pair<BoardText, const char*>{{"rrrr..r", "rr....."}, nullptr},
                                     {{"rrr...r", "b......"}, "a group of 4 earns no bonus box"}}) {
        Play play;
        play.startClassic(rows);
        play("swipe 7 1 5 1; wait 1000");
        const auto warning = testing::Contains(testing::HasSubstr("getBonusName"));
        if (line)
            EXPECT_THAT(play.consoleLines, testing::Contains(testing::HasSubstr(line)));
        else
            EXPECT_THAT(play.consoleLines, testing::Not(warning));
    }
}

TEST(Bonus, NothingOfAReplacedBoardReachesTheNext) {
    // Each board has something still to happen 200 ms after the swipe: a blast, a beam, a strike,
    // or the bonus box that a group of eight leaves.
    const BoardText boards[] = {
        {"rr*r...r", "bywm..."}, {"rr+r...r", "by....."}, {"rr!r...r", "b.....r"}, {"rrr...r", "rrrr..."}};
    for (const BoardText& rows : boards) {
        SCOPED_TRACE(testing::PrintToString(rows));
        Play play;
        play.startClassic(rows);
        const Board first = play.board();
        play("swipe 7 1 1 1; wait 200; tap stbk");
        // Taken right after the step back, so points from a late effect would show as a
        // difference. The 5 s that follow are longer than any of these effects takes.
        const auto score = play.profile().gameSetting.normal.score;
        play("wait 5000");
        EXPECT_EQ(play.board(), first);
        EXPECT_EQ(play.profile().gameSetting.normal.score, score);
        // The record is checked as well as the screen, since a late bonus box could be written
        // there alone.
        EXPECT_EQ(play.recordedBoard(1), first);
    }
}

} // namespace
} // namespace zindle
