/*
 * Chooses a colour and a cell for each new box. The empty cells are ranked by how many neighbours
 * share the colour, and the luck value decides which stretch of that ranking the draw uses. The
 * luck fields carry over from draw to draw, so every call of gameAlgo() can affect the next.
 */
#include "game/rules/luck.hpp"

#include "core/profile/value_ranges.hpp"

#include <cmath>
#include <functional>

namespace zindle {

double gameAlgo(LuckFields& luck, const Board& board) {
    const int percentFull = countBoxes(board) * 100 / board.extent().area();
    luck.currFull = percentFull;
    // Between the two bounds the direction stays as it was, so luck does not flip back and forth
    // around a single threshold.
    if (percentFull < luck.lowerFull)
        luck.luckDir = LuckDir::down;
    else if (percentFull > luck.upperFull)
        luck.luckDir = LuckDir::up;

    // Each term is the maker's to choose within the saved range, and each sum stays in it too.
    const auto sum = [](double first, double second) { return sane::number.nearest(first + second); };
    luck.luckFazaWav = sum(luck.currluck, luck.luckDir == LuckDir::up ? luck.upperluck : luck.lowerluck);
    if (luck.currluckShift > 0)
        luck.currluckShift = sum(luck.currluckShift, luck.luckShiftDeltaStep);
    luck.outluck = sum(luck.luckFazaWav, luck.currluckShift);
    return luck.outluck;
}

void restoreLuckShift(LuckFields& luck) {
    // The test comes before the step, so the last step may end above luckShift.
    if (luck.currluckShift < luck.luckShift)
        luck.currluckShift = sane::number.nearest(luck.currluckShift + luck.luckShiftDeltaStepBack);
}

std::vector<Cell> rankCandidates(const Board& board, Colour colour) {
    const auto nextCountByColor = [&](Cell cell) {
        return std::ranges::count_if(allDirections, [&](Direction direction) {
            const auto next = board.at(cell + direction);
            return next && next->colour == colour;
        });
    };
    auto candidates = emptyCells(board);
    std::ranges::stable_sort(candidates, std::greater{}, nextCountByColor);
    return candidates;
}

RankWindow luckWindow(int candidates, double luck) {
    // With 20 candidates, a luck of 75 gives a share of 5 and ranks 1 to 5, while -75 gives ranks
    // 15 to 20. At 100 or beyond the share is 0, which leaves just the best rank or just the last.
    const double share = candidates * std::max(100 - std::abs(luck), 0.0) / 100;
    if (luck > 0)
        return {1, std::max(static_cast<int>(std::ceil(share)), 1)};
    return {candidates - static_cast<int>(std::floor(share)), candidates};
}

std::optional<NewBox> drawNewBox(const Board& board, LuckFields& luck, Random& random) {
    if (emptyCells(board).empty())
        return std::nullopt;
    const Colour colour = random.pick(allColours);
    const auto ranked = rankCandidates(board, colour);
    const RankWindow window = luckWindow(static_cast<int>(ranked.size()), gameAlgo(luck, board));
    // A luck of 0 makes the window start at rank 0, which has no place in the list.
    const int rank = std::max(random.between(window.first, window.last), 1);
    return NewBox{ranked[static_cast<std::size_t>(rank - 1)], colour};
}

} // namespace zindle
