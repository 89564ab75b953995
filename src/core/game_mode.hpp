// The two ways to play, and how the game scene is entered.
#pragma once

#include <string_view>

namespace zindle {

enum class GameMode { normal, blitz };

/// The mode's word in the profile and on the wire.
constexpr std::string_view nameOf(GameMode mode) {
    return mode == GameMode::normal ? "normal" : "blitz";
}

enum class GameAs { newGame, continueGame };

/// The parameters of the scene "screen_level".
struct LevelSceneParams {
    int chapterIndex = 1;
    int levelNumber = 1;
    GameAs gameAs = GameAs::newGame;
};

} // namespace zindle
