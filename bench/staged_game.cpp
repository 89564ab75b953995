/*
 * Puts a game into a known position by way of its own saved steps. The constructor starts the
 * drive on a temporary documents folder and runs it past the opening. Each call of `enter` then
 * opens the level to learn the board's extent, builds a board to fit, saves it as the current step
 * and opens the level again to load it. A final comparison makes sure that figures are taken on
 * the intended board.
 */
#include "bench/staged_game.hpp"

#include "programs/drive/screen_view.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

Options optionsFor(Size screen, const TempFolder& documents, const std::optional<std::string>& server) {
    std::vector<std::string> words{"--size", fmt::format("{}x{}", screen.width, screen.height),
                                   "--lang", "en",
                                   "--docs", documents.path()};
    if (server)
        words.insert(words.end(), {"--server", *server});
    // The options go through the same parser as a command line; `value` throws if it rejects them.
    Options options = readOptions(Program::drive, words).value();
    options.platform.console = [](std::string_view) {};
    options.platform.isNetworkInRealTime = server.has_value();
    return options;
}

/// Slanting stripes, in which no two neighbours are alike.
Piece fillerAt(Cell cell) {
    // The index moves by 1 sideways and by 2 downwards, so neighbours differ as long as there are
    // at least three colours.
    return {allColours[static_cast<std::size_t>(cell.xPos + 2 * cell.yPos) % allColours.size()]};
}

Board boardFor(Position position, Extent extent) {
    Board board(extent);
    const int emptyOneIn = position == Position::plain ? 2 : 3;
    for (const Cell cell : board.cells())
        if (position == Position::busiest || (cell.xPos + cell.yPos) % emptyOneIn != 0)
            board[cell] = fillerAt(cell);

    // Red at 1, 2, 3 and 5 with a hole at 4: swiping 5 to 4 makes a row of four. This follows the
    // filling, which may have put a piece in the hole, and comes before the bonuses, which a new
    // piece would wipe out.
    for (const int column : {1, 2, 3, 5})
        board[{column, 1}] = Piece{Colour::red};
    board[{4, 1}].reset();

    // Rows 4, 7, 10 and so on are filled in column 1 even with every third diagonal empty: 1 + 4 =
    // 5 leaves 2 when divided by 3, and steps of 3 keep that remainder. So there is a piece to
    // take the bonus.
    if (position != Position::plain)
        for (int row = 4; row <= extent.yDim; row += 3)
            board[{1, row}]->bonus = Bonus::bomba;
    if (position == Position::busiest) {
        board[{1, 1}]->bonus = board[{3, 1}]->bonus = Bonus::laser;
        board[{2, 1}]->bonus = Bonus::molniya;
    }
    return board;
}

} // namespace

// `documents` is declared before `drive`, so the folder exists by the time its path is read here.
StagedGame::StagedGame(Size screen, const std::optional<std::string>& server)
    : drive(optionsFor(screen, documents, server)) {
    run("wait 11000");
}

void StagedGame::enter(Position position) {
    Application& app = drive.game.app;
    app.userData.gameSetting.isFirstStart = 0;
    app.userData.isHintOn = 0;
    run("open screen_level"); // only the field knows how many rows this screen has
    const Board board = boardFor(position, fieldOnScreen(platform)->boxes().extent());

    constexpr int step = 20;
    // The current step and the key of the saved record must carry the same number, or the second
    // opening would not find this board.
    app.userData.gameSetting.normal.step = step;
    app.config.saveStep(stepKey(step), toJson(StepRecord{board}));
    run("open screen_level; wait 2000");
    if (fieldOnScreen(platform)->boxes().board() != board)
        throw std::runtime_error("the game did not take the prepared board");
}

} // namespace zindle
