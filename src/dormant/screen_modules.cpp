/*
 * Registers makers, a scene and entries under module names; their objects are built when one of
 * them runs. Makers hand back a new object for a layout to own, while entries put one into the
 * current scene, open a popup or change the scene. The closures refer to the application, so it
 * must outlive the table and the makers. Several entries share a dark curtain that holds their
 * object.
 */
#include "dormant/screen_modules.hpp"

#include "dormant/game/active_help.hpp"
#include "dormant/game/fx_presets.hpp"
#include "dormant/game/older_popups.hpp"
#include "dormant/game/polled_score.hpp"
#include "dormant/game/shooter.hpp"
#include "dormant/game/tuning_panel.hpp"
#include "dormant/menus/buy_step_back.hpp"
#include "dormant/menus/fireworks.hpp"
#include "dormant/menus/game_name.hpp"
#include "dormant/menus/lobby_screen.hpp"
#include "dormant/menus/shop_field.hpp"
#include "dormant/modules.hpp"
#include "game/bars/top_bar.hpp"
#include "game/effects/stars.hpp"
#include "game/field/box_field.hpp"
#include "game/screen_level.hpp"
#include "menus/menu_text.hpp"
#include "menus/option_screen.hpp"

namespace zindle {
namespace {

/// The item format has no place for the field's overlay, so that goes to the top level.
std::unique_ptr<Node> makeField(Application& app) {
    auto& overlay = app.platform.stage.root().add<Group>();
    auto field = std::make_unique<clsBoxField>(app.game, GameMode::normal, overlay);
    // The overlay isn't a child of the field, so without this it would stay on the stage after the
    // field has gone.
    removeWith(*field, overlay);
    return field;
}

/// The title in a group that has it at its origin.
std::unique_ptr<Node> makeGameName(Ui& ui) {
    auto holder = std::make_unique<Group>();
    // Without a glyph sheet the holder stays empty. Otherwise the title leaves the place that
    // textGameName gave it, 300 by 300, for the holder's origin.
    if (GlyphTextObject* title = textGameName(ui, *holder))
        title->setPosition({});
    return holder;
}

/// What the layouts of the item format name, besides the toolkit's objects.
void addChildObjects(Application& app) {
    ObjectMakers& makers = app.childObjects;
    makers.merge(counterModules(app.game));
    makers["clsBoxField"] = [&app](const ObjectParams&) { return makeField(app); };
    makers["clsGameControl"] = [&app](const ObjectParams&) {
        return std::make_unique<clsGameControl>(app.game, GameMode::normal);
    };
    makers["clsOptionScreen"] = [&app](const ObjectParams&) {
        return std::make_unique<clsOptionScreen>(app.ui, app.core, app.social);
    };
    makers["clsFireworks"] = [&app](const ObjectParams&) { return std::make_unique<clsFireworks>(app.ui); };
    makers["textGameName"] = [&app](const ObjectParams&) { return makeGameName(app.ui); };
}

void addLobby(Application& app, ModuleTable& table) {
    Scenes& scenes = app.platform.scenes;
    scenes.define("clsLobbyScreen", [&app](const Scenes::Params&) {
        return std::make_unique<clsLobbyScreen>(app.ui, app.core);
    });
    // `scenes` is a reference, so the capture reaches the application's own Scenes and stays good
    // after this function returns.
    table["clsLobbyScreen"] = [&scenes] { scenes.change("clsLobbyScreen"); };
}

void addPopups(Application& app, ModuleTable& table) {
    // One closure does for both the table's entry and the game's own hook.
    table["clsPopupAlgo"] = app.game.openTuningPanel = [&app] {
        openPopup<clsPopupAlgo>(app.ui, app.core, currentLevel(app).field());
    };
    table["clsPopupB"] = [&app] {
        // A mode already chosen is kept; only an empty one becomes normal, so the popup finds a
        // mode set.
        app.config.currGameMode = app.config.currGameMode.value_or(GameMode::normal);
        openPopup<clsPopupB>(app.ui, app.core, ResetGamePopupParams{app.platform.scenes.current()});
    };
    table["clsPopupPauseGame"] = [&app] {
        openPopup<clsPopupPauseGame>(app.ui, app.core, currentLevel(app).topBar());
    };
    table["clsPopupBuyStepBack"] = [&app] {
        openPopup<clsPopupBuyStepBack>(app.ui, currentLevel(app).topBar());
    };
}

/// Dims the scene and keeps its touches from it.
Group& showCurtain(Application& app) {
    constexpr Rgba dusk{20, 10, 30, 215};
    auto& curtain = *showInScene(app, std::make_unique<Group>()).asGroup();
    curtain.add<Rectangle>(app.platform.stage.area(), dusk);
    curtain.onTouch = [](const Touch&) { return true; };
    return curtain;
}

void showShooter(Application& app) {
    Group& curtain = showCurtain(app);
    auto& shooter = curtain.add<clsShooter>(app.ui, curtain);
    const Size screen = app.platform.stage.size();
    // Centred by its width, with its lowest edge on the bottom of the screen: when the bounds
    // reach 40 below the origin and the screen is 800 high, y is 760.
    shooter.setPosition({(screen.width - shooter.width()) / 2, screen.height - shooter.bounds().bottom});
}

void showPolledScore(Application& app) {
    auto& counter = showCurtain(app).add<clsGameControlGameScore_new0>(app.platform.timers, app.player.sound);
    counter.setPosition(app.platform.stage.size().centre());
    counter.glyphText = app.glyphText.CreateText(counter, centredText("0"));
    // Comes last, when the counter already has a text to show the score in.
    counter.set(app.userData.gameSetting.normal.score);
}

/// All nine at once, three to a row. It takes a running game to move them.
void showPresets(Application& app) {
    constexpr std::array presets{AttachRain,   AttachWaterfall,        AttachFog,
                                 AttachSparks, AttachExplosionEndless, AttachExplosionLowPerformance,
                                 AttachFire,   AttachHeavySmokeBright, AttachWaterFountain};
    constexpr int perRow = 3;
    // Asked only for its refusal when no level is running, and before the curtain, which would
    // otherwise be left behind.
    currentLevel(app);
    Group& curtain = showCurtain(app);
    const Size screen = app.platform.stage.size();
    for (int index = 0; const auto attach : presets) {
        const int column = index % perRow;
        const int row = index++ / perRow;
        // The middle of a column, a little below the middle of a row. The fifth preset has column
        // 1 and row 1, so it stands at half the width and 1.6 / 3, about 53%, of the height.
        const Point at{screen.width * (column + 0.5) / perRow, screen.height * (row + 0.6) / perRow};
        // Emitters go by name, so nine that are to burn together need nine names.
        Emitter& emitter = createUniqueEmitter(app.ui, curtain, "preset_", {.at = at});
        attach(app.platform.audio, emitter);
        emitter.setScale(app.config.mapScale);
        emitter.start();
    }
}

void addObjects(Application& app, ModuleTable& table) {
    table["clsShopField"] = [&app] { showInScene(app, std::make_unique<clsShopField>(app.ui)); };
    table["clsFireworks"] = [&app] { showCurtain(app).add<clsFireworks>(app.ui); };
    table["textGameName"] = [&app] { showCentred(app, makeGameName(app.ui)); };
    table["clsActiveHelp"] = [&app] {
        auto demo = std::make_unique<clsActiveHelp>(app.ui);
        demo->insert(demo->getStep(demo->stepNumber));
        showInScene(app, std::move(demo));
    };
    table["clsShooter"] = [&app] { showShooter(app); };
    table["clsGameControlGameScore_new0"] = [&app] { showPolledScore(app); };
    table["lib_particleEffects_01"] = [&app] { showPresets(app); };
}

} // namespace

void addDormantScreens(Application& app, ModuleTable& table) {
    addChildObjects(app);
    addLobby(app, table);
    addPopups(app, table);
    addObjects(app, table);
}

} // namespace zindle
