/*
 * Enters the "screen_level" scene, telling it through GameAs whether to start afresh or to
 * continue.
 */
#include "menus/game_entry.hpp"

namespace zindle {
namespace {

void enterGame(Scenes& scenes, const Config& config, GameAs gameAs) {
    scenes.change("screen_level", LevelSceneParams{.gameAs = gameAs}, config.defaultDirectorEffect);
}

} // namespace

void gotoNewGame(Scenes& scenes, Core& core) {
    // With no current mode there is nothing to clear, but the scene is still entered. The
    // reference makes the zeros land in userData itself.
    if (const auto mode = core.config.currGameMode) {
        ModeState& game = core.userData.gameSetting.of(*mode);
        game.score = 0;
        game.step = 0;
    }
    enterGame(scenes, core.config, GameAs::newGame);
}

void gotoOldGame(Scenes& scenes, const Core& core) {
    enterGame(scenes, core.config, GameAs::continueGame);
}

} // namespace zindle
