/*
 * Draws swipes by chance from those that can move a box, plays each on a copy of the board and
 * keeps the one whose clusters are worth most.
 */
#include "programs/drive/monkey_moves.hpp"

#include "game/rules/clearing.hpp"

namespace zindle {
namespace {

/// Those that push a box towards an empty cell.
std::vector<Swipe> openSwipes(const Board& board) {
    std::vector<Swipe> swipes;
    for (const Cell cell : board.cells()) {
        for (const Direction direction : allDirections) {
            Cell ahead = cell;
            while (board.at(ahead))
                ahead = ahead + direction;
            if (ahead != cell && board.contains(ahead))
                swipes.push_back({direction, cell});
        }
    }
    return swipes;
}

Board after(Board board, Swipe swipe) {
    const Slide slide = planSlide(board, swipe);
    // The far end of the run goes first, so that each box swaps with an empty cell: A, B, empty
    // becomes A, empty, B and then empty, A, B.
    for (auto cell = slide.run.rbegin(); cell != slide.run.rend(); ++cell)
        std::swap(board[*cell], board[*cell + slide.delta]);
    return board;
}

/// Squares favour one large cluster over several small ones.
std::size_t worthOf(const Board& board) {
    std::size_t worth = 0;
    for (const Cluster& cluster : clusterizeBoxField(board))
        worth += cluster.size() * cluster.size();
    return worth;
}

} // namespace

std::optional<Swipe> chooseSwipe(const Board& board, int tries, Random& random) {
    const auto swipes = openSwipes(board);
    std::optional<Swipe> best;
    std::size_t bestWorth = 0;
    for (int i = 0; i < tries && !swipes.empty(); ++i) {
        const Swipe swipe = random.pick(swipes);
        // An equal worth counts too, and bestWorth starts at 0, so a swipe that forms no cluster
        // is still chosen over none.
        if (const std::size_t worth = worthOf(after(board, swipe)); worth >= bestWorth) {
            best = swipe;
            bestWorth = worth;
        }
    }
    return best;
}

} // namespace zindle
