/*
 * Checks the rules of the game on boards drawn as text, with no stage or clock. A letter is a box
 * of that colour, a dot an empty cell, a capital a box that is leaving, and a sign after a letter
 * a bonus on that box. boardOf reads such a drawing and textOf writes it back, so results can be
 * compared as text. Cells count from 1 at the top left, x first. Most tests are tables whose
 * failing row is named in the message.
 */
#include "core/profile/value_ranges.hpp"
#include "game/rules/bonus.hpp"
#include "game/rules/clearing.hpp"
#include "game/rules/hint.hpp"
#include "game/rules/luck.hpp"
#include "game/rules/opening.hpp"
#include "game/rules/slide.hpp"
#include "game/rules/step_record.hpp"
#include "support/board_text.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace zindle {
namespace {

using Cells = std::vector<Cell>;

// Plays a swipe as far as the slide and returns the board. When correcrBeganPos finds no run to
// move, the board comes back unchanged.
BoardText afterSwipe(const BoardText& rows, Cell began, Cell ended) {
    Board board = boardOf(rows);
    if (const auto swipe = correcrBeganPos(board, began, ended)) {
        const Slide slide = planSlide(board, *swipe);
        // Moves the box at the front of the run first, into a free cell. From the back, ".rb.y.."
        // would swap r with b and then r with the gap, giving ".b.ry.." instead of "..rby..".
        for (auto cell = slide.run.rbegin(); cell != slide.run.rend(); ++cell)
            std::swap(board[*cell], board[*cell + slide.delta]);
    }
    return textOf(board);
}

TEST(Slide, MovesTheRunFromTheFirstBoxMetUntilSomethingStopsIt) {
    // A swipe may begin and end outside the board, and just its main direction counts. {1, 1} to
    // {2, 3} is one across and two down, so it goes down; {1, 1} to {2, 2} has no main direction
    // and moves nothing. From row 9 up to row 5 of a four-row board, the first box met is b in row
    // 4, which stops below r.
    const struct {
        const char* what;
        BoardText before;
        Cell began, ended;
        BoardText after;
    } cases[] = {
        {"stops before a box", {".rb.y.."}, {1, 1}, {2, 1}, {"..rby.."}},
        {"length does not matter", {".rb.y.."}, {1, 1}, {90, 1}, {"..rby.."}},
        {"boxes behind the finger stay", {"rby...."}, {2, 1}, {4, 1}, {"r....by"}},
        {"to the border", {"...rb.."}, {7, 1}, {6, 1}, {"rb....."}},
        {"a leaving box blocks", {"r..B"}, {1, 1}, {2, 1}, {"..rB"}},
        {"a leaving box slides", {"rB.."}, {1, 1}, {2, 1}, {"..rB"}},
        {"blocked", {"..rb"}, {1, 1}, {3, 1}, {"..rb"}},
        {"a tap", {"r.."}, {1, 1}, {1, 1}, {"r.."}},
        {"a diagonal", {"r.", ".."}, {1, 1}, {2, 2}, {"r.", ".."}},
        {"mostly down", {"r.", "..", ".."}, {1, 1}, {2, 3}, {"..", "..", "r."}},
        {"up from below the board", {".", "r", ".", "b"}, {1, 9}, {1, 5}, {".", "r", "b", "."}},
        {"along a row outside the board", {"r.."}, {1, 2}, {3, 2}, {"r.."}},
        {"away from the board", {".r."}, {5, 1}, {7, 1}, {".r."}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(afterSwipe(c.before, c.began, c.ended), c.after) << c.what;
}

TEST(Clearing, FillsDepthFirstAndPutsTheBonusNearTheCentre) {
    // The fill tries the right before the way down, so it runs along the top row and comes back
    // along the bottom one. Four cells are equally near the centre at (2.5, 1.5), and the first of
    // them in that order, (2, 1), is chosen.
    const auto clusters = clusterizeBoxField(boardOf({"rrrr", "rrrr"}));
    ASSERT_EQ(clusters.size(), 1U);
    EXPECT_EQ(clusters[0], (Cells{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {3, 2}, {2, 2}, {1, 2}}));
    EXPECT_EQ(clusters[0][findCenterBoxIndex(clusters[0])], (Cell{2, 1}));
}

TEST(Clearing, ScoresByTheTotalAndRewardsByTheGroup) {
    // Points are the running count of boxes times a factor: 1 for four, 2 for five or six, 3 from
    // seven up. Groups of five and four give 5 * 2 = 10 and then 9 * 3 = 27, the larger group
    // first. Rewards go by a group's own size: 7, 8 and 12 boxes give different ones. Praise comes
    // for a single group of five or six that holds no bonus. A * in one group keeps the reward
    // from both, while a ! in the smaller group does not.
    const struct {
        BoardText board;
        std::vector<int> points;
        std::string rewards;
        std::size_t praiseWords;
    } cases[] = {
        {{"rrr.r", "...r."}, {}, "", 0},
        {{"rrRr"}, {}, "", 0},
        {{"rrrr"}, {4}, "", 0},
        {{"rrrrr"}, {10}, "", 2},
        {{"rrrrr+"}, {10}, "", 0},
        {{"rrr", "rrr"}, {12}, "", 4},
        {{"rrrr", "bbbb"}, {4, 24}, "", 0},
        {{"rrrr.", "bbbbb"}, {10, 27}, "", 0},
        {{"rrrrrrr"}, {21}, "bomba", 0},
        {{"rrrr", "rrrr"}, {24}, "laser", 0},
        {{"rrrr", "rrrr", "rrrr"}, {36}, "molniya", 0},
        {{"rrrrrrr", "bbbbbbb"}, {21, 42}, "bombabomba", 0},
        {{"rrrrrrr*", "bbbbbbb"}, {21, 42}, "", 0},
        {{"rrrrrrr", "bbbb!..."}, {21, 33}, "bomba", 0},
    };
    for (const auto& c : cases) {
        const Clearing clearing = planClearing(boardOf(c.board), false);
        std::vector<int> points;
        std::string rewards;
        for (const ClearedGroup& group : clearing.groups) {
            points.push_back(group.pointsSoFar);
            // Names are joined in group order, and a group without a reward adds nothing, so
            // "bombabomba" means two rewards.
            rewards += group.reward ? nameOf(*group.reward->bonus) : "";
        }
        SCOPED_TRACE(testing::PrintToString(c.board));
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(praiseFor(clearing).size(), c.praiseWords);
    }
    // With the second argument true, a group that holds a * gets its reward all the same.
    EXPECT_TRUE(planClearing(boardOf({"rrrrrrr*"}), true).groups.at(0).reward);
}

TEST(Clearing, ARewardNeverReplacesABox) {
    // The wanted cell is taken if it is empty, otherwise the nearest empty one: from (3, 1) in
    // ".rb.", (4, 1) is one step away and (1, 1) two. A full board gives no cell.
    EXPECT_EQ(findRewardCell(boardOf({"...."}), {3, 1}), (Cell{3, 1}));
    EXPECT_EQ(findRewardCell(boardOf({".rb."}), {3, 1}), (Cell{4, 1}));
    EXPECT_EQ(findRewardCell(boardOf({"rb"}), {1, 1}), std::nullopt);
}

TEST(Bonus, AimsAtItsTargetsInOrder) {
    // The order matters as well as the set. A * takes the boxes around it, clockwise from the
    // right, and not its own cell. A + takes those above and below, then left and right. A ! takes
    // the boxes of its colour row by row, its own included. Leaving boxes count as targets, and
    // empty cells do not.
    EXPECT_EQ(bonusTargets(boardOf({"r*by", "Wm.", "ccc"}), {1, 1}), (Cells{{2, 1}, {2, 2}, {1, 2}}));
    EXPECT_EQ(bonusTargets(boardOf({"cb.", "yr+w", "cM."}), {2, 2}), (Cells{{2, 1}, {2, 3}, {1, 2}, {3, 2}}));
    EXPECT_EQ(bonusTargets(boardOf({"b.R", "r!br"}), {1, 2}), (Cells{{3, 1}, {1, 2}, {3, 2}}));
}

TEST(Hint, FindsABoxThatOneSwipeBringsToItsGroup) {
    // The second cell of a hint depends on the way in. In line with its group, it is the group's
    // first cell, even when that is the far one: {1, 1} in the column case. From a neighbouring
    // row, it is the empty cell where the box comes to rest, so a border or a box must stop it
    // there. In the last case the w group is as large as the c group, but y stands in the way.
    const struct {
        const char* what;
        BoardText board;
        std::optional<Hint> hint;
    } cases[] = {
        {"beyond a gap", {"r..rr"}, Hint{{1, 1}, {4, 1}}},
        {"another colour between", {"rb.rr"}, std::nullopt},
        {"a leaving box is a gap", {"rBrr"}, Hint{{1, 1}, {3, 1}}},
        {"its own group does not count", {"r.r", "rrr"}, std::nullopt},
        {"the row above, held by the border", {"r...", "..br", "...r"}, Hint{{1, 1}, {4, 1}}},
        {"the row below, held by a box", {".r..", ".r..", "b..r"}, Hint{{4, 3}, {2, 3}}},
        {"nothing would hold it", {"..r...", "..r...", "....r."}, std::nullopt},
        {"along the column", {"r", "r", ".", "r"}, Hint{{1, 4}, {1, 1}}},
        {"the larger group first", {"b.bb.", "wwwyw", "ccc.c"}, Hint{{5, 3}, {1, 3}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findHint(boardOf(c.board)), c.hint) << c.what;
}

TEST(Luck, PicksTheWindowOfRanks) {
    // Luck works as a percentage of the ranks. 43 takes 4.3 of the ten off the upper end, and 5.7
    // becomes 6; -25 moves the lower end to 2.5, which becomes 3. Exactly 0 is the one case whose
    // lower end is 0. Beyond 100 either way, the window stays at a single rank inside 1 to 10.
    const std::pair<double, RankWindow> cases[] = {
        {1e9, {1, 1}},    {100, {1, 1}},  {43, {1, 6}},   {30, {1, 7}},    {0.5, {1, 10}},   {0, {0, 10}},
        {-0.07, {1, 10}}, {-20, {2, 10}}, {-25, {3, 10}}, {-95, {10, 10}}, {-1e9, {10, 10}},
    };
    for (const auto& [luck, window] : cases)
        EXPECT_EQ(luckWindow(10, luck), window) << luck;
}

TEST(Luck, KeepsItsDirectionInsideTheBandWhileTheShiftWearsOff) {
    LuckFields luck;
    // The result is a base plus a shift that starts at 20 and loses 0.07 a call. The base is -20
    // at first: 19.93 - 20 is -0.07. Eight boxes of ten turn it to 30, giving 30 + 19.79, and
    // three of ten are not few enough to turn it back.
    EXPECT_NEAR(gameAlgo(luck, boardOf({"r........."})), -0.07, 1e-9);
    EXPECT_NEAR(gameAlgo(luck, boardOf({"rbrbrbr..."})), -0.14, 1e-9);
    EXPECT_NEAR(gameAlgo(luck, boardOf({"rbrbrbrb.."})), 49.79, 1e-9);
    EXPECT_NEAR(gameAlgo(luck, boardOf({"rbr......."})), 49.72, 1e-9);

    // Four calls have left 20 - 0.28 = 19.72, and the two restores add 1.5 each.
    restoreLuckShift(luck);
    restoreLuckShift(luck);
    EXPECT_NEAR(luck.currluckShift, 22.72, 1e-9);
    // The empty board turns the base back to -20. The shift wears off in steps of 0.07 until it
    // has passed zero: 325 steps take 22.75 from 22.72, leaving -0.03, where it stays for the
    // remaining calls.
    for (int i = 0; i < 1000; ++i)
        gameAlgo(luck, boardOf({".."}));
    EXPECT_NEAR(luck.outluck, -20.03, 1e-6);
}

TEST(Luck, ItsSumsStayWhereTheProfileCanHoldThem) {
    // Starts with the fields at one end of the range that the profile accepts and runs ten rounds,
    // since a sum could leave the range on a later step. A NaN would fail the comparison too.
    for (const double extreme : {sane::number.high, sane::number.low}) {
        LuckFields luck{.currluck = extreme,
                        .upperluck = extreme,
                        .lowerluck = extreme,
                        .luckShift = extreme,
                        .luckShiftDeltaStep = extreme,
                        .currluckShift = extreme,
                        .luckShiftDeltaStepBack = extreme};
        for (int step = 0; step < 10; ++step) {
            gameAlgo(luck, boardOf({"rbrbrbrb.."}));
            restoreLuckShift(luck);
        }
        for (const double value : {luck.luckFazaWav, luck.currluckShift, luck.outluck})
            EXPECT_TRUE(value >= sane::number.low && value <= sane::number.high) << value;
    }
}

TEST(Luck, PlacesBesideTheSameColourWhenKindAndAwayFromItWhenUnkind) {
    // Six colours stand once each with gaps between, and there are spare cells at the end. So a
    // colour has both a cell beside its own kind and one away from it.
    const Board board = boardOf({"b.r.w.y.m.c...."});
    Random random(1);
    for (const double base : {1000.0, -1000.0}) {
        std::set<Colour> colours;
        for (int i = 0; i < 200; ++i) {
            // Fresh fields for each draw keep the wearing of the shift out of the result. A base
            // of 1000 either way narrows the window to one rank.
            LuckFields luck;
            luck.currluck = base;
            const NewBox box = drawNewBox(board, luck, random).value();
            Board after = board;
            after[box.cell] = Piece{box.colour};
            // The largest cluster comes first, so its size tells whether the new box has joined
            // its colour.
            EXPECT_EQ(clusterizeBoxField(after)[0].size(), base > 0 ? 2U : 1U);
            colours.insert(box.colour);
        }
        EXPECT_EQ(colours.size(), allColours.size());
    }
    LuckFields luck;
    // A full board has no cell to offer. The draw gives nothing and leaves the shift at its
    // starting 20.
    EXPECT_FALSE(drawNewBox(boardOf({"rb"}), luck, random));
    EXPECT_EQ(luck.currluckShift, 20);
}

TEST(Opening, TheLessonClearsFourOnEveryBoardSize) {
    for (const Extent extent : {Extent{7, 8}, {7, 7}, {7, 11}, {8, 9}, {8, 4}, {8, 17}}) {
        // The lesson's box is pushed to the left as a player would push it, and the board after it
        // must clear exactly four boxes, whatever the size.
        const Lesson lesson = firstStartBoard(extent);
        const auto after =
            afterSwipe(textOf(lesson.board), lesson.balloonBox, lesson.balloonBox + Direction::left);
        EXPECT_EQ(planClearing(boardOf(after), false).count, 4) << extent.xDim << 'x' << extent.yDim;
    }
    EXPECT_EQ(firstStartBoard({7, 8}).balloonBox, (Cell{6, 7}));
    EXPECT_EQ(firstStartBoard({8, 12}).balloonBox, (Cell{7, 8}));
}

TEST(StepRecord, HasItsStoredForm) {
    const Json stored = Json::parse(R"({
        "state": [["red", "0"], ["0", "cyan"]], "subType": [["laser", "0"], ["0", "0"]],
        "move": {"box": [{"xPos": 2, "yPos": 2}], "xDelta": 1, "yDelta": 0}})");
    const Move move{{{2, 2}}, {1, 0}};
    // The leaving box at (2, 1) is stored as "0" along with its bonus, so it reads back as an
    // empty cell. A record does not return a board in mid-clearing as it was.
    EXPECT_EQ(toJson({boardOf({"r+B*", ".c"}), move}), stored);
    EXPECT_EQ(textOf(readStepRecord(stored, {2, 2}).board), (BoardText{"r+.", ".c"}));
    EXPECT_EQ(readStepRecord(stored, {2, 2}).move, move);
    EXPECT_EQ(readEmptyCells(stored, {3, 3}), (Cells{{2, 1}, {1, 2}})) << "what it lacks is not empty";
}

TEST(StepRecord, ShowsWhatCanBeReadOfADamagedOne) {
    // Bad parts are dropped one by one and the rest is kept. "pink" and "nuke" are unknown, so the
    // cell is empty and the box has no bonus; a third entry lies beyond the 2 by 2 board. The
    // outer list holds rows: a row of null and "blue" puts the box at (2, 1).
    const std::pair<const char*, BoardText> cases[] = {
        {"7", {"..", ".."}},
        {R"({"state": "red", "move": []})", {"..", ".."}},
        {R"({"state": [["red", "pink", "blue"], 3, ["red"]], "subType": [["nuke"]]})", {"r.", ".."}},
        {R"({"state": [[null, "blue"]], "move": {"box": [1, {"xPos": 1e99}], "xDelta": "x"}})", {".b", ".."}},
    };
    for (const auto& [text, board] : cases)
        EXPECT_EQ(textOf(readStepRecord(Json::parse(text), {2, 2}).board), board) << text;
}

// A record is judged by the board of this screen; one that is sound on a board of its own size, which
// another screen writes, is told apart from a damaged one.
TEST(StepRecord, IsSoundInTheShapeThatTheGameWritesOnABoardOfItsSize) {
    EXPECT_TRUE(isSoundStepRecord(toJson({boardOf({"r+B*", ".c"}), {{{2, 2}}, {1, 0}}}), {2, 2}));
    EXPECT_TRUE(isSoundStepRecord(toJson({boardOf({"."}), {}}), {1, 1}));
    // Soundness is about shape, not names: an unknown colour or bonus passes as long as it is a
    // string. subType and move may be absent, but must have the right type when present. Another
    // size needs a rectangular state with at least one cell, and a subType of the same measure if
    // there is one. Ragged or empty rows are neither sound nor of another size.
    const struct {
        const char* text;
        bool isSound;
        bool isOfAnotherSize;
    } cases[] = {
        {R"({"state": [["red", "pink"], ["0", "x"]], "subType": [["nuke", "0"], ["0", "0"]], "move": {"a": 1}})",
         true, false},
        {R"({"state": [["red", "0"], ["0", "0"]]})", true, false},
        {"7", false, false},
        {R"({"subType": [["0", "0"], ["0", "0"]], "move": {}})", false, false},
        {R"({"state": "red"})", false, false},
        {R"({"state": ["red", "red"]})", false, false},
        {R"({"state": [["red", 0], ["0", "0"]]})", false, false},
        {R"({"state": [["red", "0"], ["0", "0"]], "subType": 0})", false, false},
        {R"({"state": [["red", "0"], ["0", "0"]], "move": []})", false, false},
        {R"({"state": [["red", "0"]]})", false, true},
        {R"({"state": [["red", "0"], ["0", "0"], ["0", "0"]]})", false, true},
        {R"({"state": [["red", "0"], ["0"]]})", false, false},
        {R"({"state": [["red", "0", "0"], ["0", "0", "0"]]})", false, true},
        {R"({"state": [["red", "0", "0"], ["0", "0", "0"]], "subType": [["0", "0"], ["0", "0"]]})", false,
         false},
        {R"({"state": [["red", "0"], ["0", "0"]], "subType": [["0"]]})", false, false},
        {R"({"state": [[]]})", false, false},
    };
    for (const auto& [text, isSound, isOfAnotherSize] : cases) {
        EXPECT_EQ(isSoundStepRecord(Json::parse(text), {2, 2}), isSound) << text;
        EXPECT_EQ(isStepRecordOfAnotherSize(Json::parse(text), {2, 2}), isOfAnotherSize) << text;
    }
}

} // namespace
} // namespace zindle
