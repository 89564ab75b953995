/*
 * Builds three staircase boards of red boxes once, and copies the one that stepNumber selects into
 * a box grid. For the first step it also makes a group with a hand that glides across several
 * times.
 */
#include "dormant/game/active_help.hpp"

#include "dormant/direct_assets.hpp"
#include "game/field/box_grid.hpp"

namespace zindle {
namespace {

constexpr int demoRows = 9;
constexpr int gestureRuns = 3;

/// One red box a row, each a column further on, starting over after `columns`.
Board staircase(int columns) {
    Board board({columns, demoRows});
    // With 5 columns, row 5 fills column 5 and row 6 is back at column 1, as (6 - 1) % 5 + 1 = 1.
    for (int row = 1; row <= demoRows; ++row)
        board[{(row - 1) % columns + 1, row}] = Piece{Colour::red};
    return board;
}

void showSwipe(Ui& ui, Group& hand, int runs) {
    if (runs == 0)
        return;
    // The end of one glide starts the next with one run fewer, so 3 runs give three glides and 0
    // ends the chain.
    const auto again = [&ui, &hand, runs] { showSwipe(ui, hand, runs - 1); };
    clsAnimePluginJump(ui).moveFromTo(
        hand, {.xFrom = 500, .yFrom = 200, .xTo = -300, .time = 2000ms, .onComplete = again});
}

} // namespace

clsActiveHelp::clsActiveHelp(Ui& ui) : step{staircase(5), staircase(6), staircase(6)}, ui_(ui) {}

std::unique_ptr<Group> clsActiveHelp::getStep(int number) const {
    auto group = std::make_unique<Group>();
    if (number == 1) {
        addAtOrigin(*group, plainPicture(ui_, "hand"));
        showSwipe(ui_, *group, gestureRuns);
    }
    return group;
}

void clsActiveHelp::fillField(BoxGrid& boxes) const {
    // Steps count from 1 and the array from 0. A stepNumber outside 1 to 3 makes at() throw before
    // the field is touched.
    const Board& demo = step.at(static_cast<std::size_t>(stepNumber - 1));
    boxes.replace(Board(boxes.extent()));
    for (const Cell cell : boxes.extent().cells())
        if (const auto piece = demo.at(cell))
            boxes.put(cell, *piece).appear();
}

} // namespace zindle
