/*
 * Makes the screens reachable by name in two ways. `defineScenes` gives the platform a factory for
 * each scene, which builds it when the scene is entered. `liveModules` builds a table of actions
 * that enter a scene or open a popup with parameters already chosen. Both hold a reference to the
 * application, which must outlive any use of them.
 */
#include "app/modules.hpp"

#include "app/application.hpp"
#include "app/loading_scenes.hpp"
#include "game/bars/top_bar.hpp"
#include "game/popups/game_popups.hpp"
#include "menus/option_screen.hpp"
#include "menus/popups/about.hpp"
#include "menus/popups/help.hpp"
#include "menus/popups/reset_game.hpp"
#include "menus/popups/sound_control.hpp"
#include "menus/shop/shop.hpp"
#include "social/achievement_board.hpp"

namespace zindle {
namespace {

void addScenes(ModuleTable& table, Application& app) {
    Scenes& scenes = app.platform.scenes;
    // The target is named because `LoadingParams` would otherwise lead to "clsLobbyScreen".
    table["clsLoading"] = [&scenes] { scenes.change("clsLoading", LoadingParams{"clsOptionScreen"}); };
    table["clsOptionScreen"] = [&scenes] { scenes.change("clsOptionScreen"); };
    table["reloader"] = [&app] {
        // The reloader brings back the classic game, so a blitz mode left from before is
        // overwritten.
        app.config.currGameMode = GameMode::normal;
        app.platform.scenes.change("reloader");
    };
    table["screen_level"] = [&app] {
        // Keeps a mode already chosen, and fills in the normal one when there is none.
        app.config.currGameMode = app.config.currGameMode.value_or(GameMode::normal);
        app.platform.scenes.change("screen_level", LevelSceneParams{.gameAs = GameAs::continueGame});
    };
}

void addMenuPopups(ModuleTable& table, Application& app) {
    table["clsHelp"] = [&app] { openPopup<clsHelp>(app.ui, app.core); };
    table["clsPopupAbout"] = [&app] { openPopup<clsPopupAbout>(app.ui, app.core); };
    table["clsPopupSoundControl"] = [&app] { openPopup<clsPopupSoundControl>(app.ui, app.core); };
    table["clsPopupA"] = [&app] { app.announcements.openPopup("fbLogin"); };
    table["clsAchievementBoard"] = [&app] { openPopup<clsAchievementBoard>(app.ui, app.core, app.social); };
    table["clsPopupResetGame"] = [&app] {
        app.config.currGameMode = app.config.currGameMode.value_or(GameMode::normal);
        openPopup<clsPopupResetGame>(app.ui, app.core, app.social,
                                     ResetGamePopupParams{app.platform.scenes.current()});
    };
    table["clsShop"] = [&app] {
        // A running level opens the shop through its own top bar; over another screen it opens as
        // a plain popup.
        if (const auto* level = dynamic_cast<screen_level*>(app.platform.scenes.current()))
            level->topBar().openShop();
        else
            openPopup<clsShop>(app.ui, app.core);
    };
}

// `currentLevel` runs when an entry is called, not when the table is built. The table can
// therefore be made without a game, and an entry called without one throws before its popup opens.
void addGamePopups(ModuleTable& table, Application& app) {
    table["clsPopupGameOver"] = [&app] { openPopup<clsPopupGameOver>(app.ui, currentLevel(app)); };
    table["clsPopupGameOverBlitz"] = [&app] { openPopup<clsPopupGameOverBlitz>(app.ui, currentLevel(app)); };
    table["clsPopupPause"] = [&app] { currentLevel(app).pauseBlitz(); };
}

} // namespace

void defineScenes(Application& app) {
    using Params = Scenes::Params;
    Scenes& scenes = app.platform.scenes;
    scenes.define("clsLoading", [&app](const Params& params) {
        return std::make_unique<clsLoading>(app.ui, app.player, Scenes::read<LoadingParams>(params));
    });
    scenes.define("clsOptionScreen", [&app](const Params&) {
        return std::make_unique<clsOptionScreen>(app.ui, app.core, app.social);
    });
    scenes.define("screen_level", [&app](const Params& params) {
        return std::make_unique<screen_level>(app.game, Scenes::read<LevelSceneParams>(params));
    });
    scenes.define("reloader", [&app](const Params&) { return std::make_unique<reloader>(app.ui, app.core); });
}

ModuleTable liveModules(Application& app) {
    ModuleTable table;
    // The three groups share no name; a repeated one would silently replace the earlier entry.
    addScenes(table, app);
    addMenuPopups(table, app);
    addGamePopups(table, app);
    return table;
}

screen_level& currentLevel(Application& app) {
    // Null both when there is no scene and when the scene is of another kind.
    auto* const level = dynamic_cast<screen_level*>(app.platform.scenes.current());
    if (!level)
        throw ModuleRefused("that needs a running game: open screen_level first");
    return *level;
}

} // namespace zindle
