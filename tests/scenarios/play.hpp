// Plays the whole game through the drive, in process. The field's invariants are checked after every frame.
#pragma once

#include "programs/drive/drive.hpp"
#include "support/board_text.hpp"
#include "support/test_platform.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zindle {

class Play {
public:
    /// Starts the game on an empty documents folder with these options of the drive, and waits for the menu.
    explicit Play(std::vector<std::string> arguments = {});

    /// Runs commands, separated by ";". A refused one fails the test. Gives the last answer.
    Json operator()(std::string_view commands);
    Json state() { return (*this)("state"); }
    /// Exits, and starts again on the same documents, which `meanwhile` may tamper with.
    void restart(const Action& meanwhile = {});

    /// From the menu into a new classic game, or into the one under way.
    void startClassic();
    /// From the menu into a classic game past its tutorial, at step 1, with these rows at the top left.
    void startClassic(const BoardText& rows);
    void startBlitz();
    /// Makes a slide that is not blocked, by chance. False on a board that has none.
    bool swipeAny();

    [[nodiscard]] Application& app() const { return drive->game.app; }
    [[nodiscard]] UserData& profile() const { return app().userData; }
    [[nodiscard]] MakerServer& server() const { return drive->game.standins.server; }
    [[nodiscard]] std::string scene() const { return app().platform.scenes.currentName(); }
    [[nodiscard]] Board board() const;
    [[nodiscard]] Board recordedBoard(int step) const;
    [[nodiscard]] std::vector<std::string> popups() const;
    [[nodiscard]] std::vector<std::string> texts() const;
    [[nodiscard]] bool hasButton(std::string_view key) const;
    [[nodiscard]] bool showsPicture(std::string_view file) const;
    /// The files that have begun to play since the last call, or the last `state`.
    [[nodiscard]] std::vector<std::string> sounds() const;
    /// The names of the statistics events that have reached the server, once it has had time to hear them.
    std::vector<std::string> events();

    TempFolder documents;
    std::vector<std::string> consoleLines;
    std::unique_ptr<Drive> drive;

private:
    void start();

    std::vector<std::string> arguments_;
    Random chance_{7};
};

} // namespace zindle
