// A game in virtual time on documents of its own, and the boards that the figures are taken on.
#pragma once

#include "bench/commands.hpp"
#include "support/test_platform.hpp"

namespace zindle {

/// On each, `clearingSwipe` makes a group in the top row.
enum class Position {
    plain,   ///< half full, with no bonus box
    midGame, ///< two thirds full, with a few bonus boxes that stay
    busiest  ///< full; the group sets off a strike and two beams, and these set off blasts
};

constexpr std::string_view clearingSwipe = "swipe 5 1 4 1";

class StagedGame {
public:
    /// Starts the game on a phone with that screen, and waits for the menu. Given a `server`, the game
    /// reaches it over the network in real time, as the window does, while its own time stays virtual.
    explicit StagedGame(Size screen, const std::optional<std::string>& server = {});

    void run(std::string_view commands) { carryOut(drive, commands); }
    /// Continues a classic game from that position, past the tutorial and without hints.
    void enter(Position position);

    TempFolder documents;
    Drive drive;
    Platform& platform = drive.game.platform;
};

constexpr Size phoneScreen{640, 960};

} // namespace zindle
