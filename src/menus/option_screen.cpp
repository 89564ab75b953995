/*
 * Builds the main menu, plays its entrance and leads from its buttons to a game or a popup. The
 * constructor defines the buttons, loads the layout, fits it to the screen and then animates it,
 * so that the intro works from the final positions. Both ways into a game set currGameMode first,
 * because gotoNewGame and the game's state depend on it.
 */
#include "menus/option_screen.hpp"

#include "layouts/z__clsOptionScreen.hpp"
#include "menus/game_entry.hpp"
#include "menus/popups/about.hpp"
#include "menus/popups/help.hpp"
#include "menus/popups/reset_game.hpp"
#include "menus/popups/sound_control.hpp"

namespace zindle {
namespace {

constexpr double slidAwayY = -820;
constexpr Millis slideTime = 150ms;

// The four buttons start at 1700, 1800, 1900 and 2000 ms, and the sweets together at 2100 ms.
constexpr Millis entranceStart = 1700ms;
constexpr Millis entranceStep = 100ms; // from one button to the next, and on to the sweets

struct SweetEntrance {
    std::string_view key;
    // Both coordinates are multiplied by the screen's height, so the path keeps its shape on any
    // screen: at a height of 1024, "coffe" starts 400 across and 700 down from its place.
    Point from; ///< in screen heights
    double rotation;
};

constexpr std::array sweetEntrances{
    SweetEntrance{"coffe", {400.0 / 1024, 700.0 / 1024}, 80},
    SweetEntrance{"candy", {-400.0 / 1024, 700.0 / 1024}, 80},
    SweetEntrance{"pie", {400.0 / 1024, 700.0 / 1024}, 80},
    SweetEntrance{"cake", {-50.0 / 768, 700.0 / 1024}, -80},
    SweetEntrance{"ice_cream", {-400.0 / 768, 70.0 / 1024}, -80},
};

} // namespace

clsOptionScreen::clsOptionScreen(Ui& services, Core& core, Social& social)
    : LayoutGroup(services), core_(core), social_(social) {
    defineButtons();
    loadObject(z__clsOptionScreen);
    fitScreen();
    playIntro();
    core.player.music.play("mainMenu");
    // The allow list names the one method that can be called by this route; a method added to the
    // class is not exposed until it is listed here.
    core.connect.addListner(*this, "clsOptionScreen",
                            {.allowList = {.callSelf = {{"switchScreen", [this] { switchScreen(); }}}}});
    show("openfeint", false);
    core.userData.gameState = GameState::menu;
}

void clsOptionScreen::switchScreen() {
    // Stops a slide that is still running, so that two tweens do not pull at `y` together.
    slide_.cancel();
    // Only a menu exactly at 0 slides away. One that is caught halfway, say at -300, goes back to
    // 0, whichever way it was moving.
    slide_ = ui.platform.tweens.to(*this, {.time = slideTime, .y = y == 0 ? slidAwayY : 0});
}

void clsOptionScreen::defineButtons() {
    const auto wide = [this](std::string picture, std::string_view textKey, Action onRelease) {
        return ButtonParam{std::move(picture), label(ui.config.txt.get(textKey)), std::move(onRelease)};
    };
    buttonParamList["play"] = wide("orange1", "Classic", [this] { chooseClassic(); });
    buttonParamList["blitz"] = wide("blue1", "Blitz", [this] { chooseBlitz(); });
    buttonParamList["sound_off"] = wide("orange1", "Options", [this] {
        noteTap("options");
        openPopup<clsPopupSoundControl>(ui, core_);
    });
    buttonParamList["help"] = wide("orange1", "Help", [this] {
        noteTap("help");
        openPopup<clsHelp>(ui, core_);
    });
    buttonParamList["about"] = {.image = "orange_round", .glyphText = label("A"), .onRelease = [this] {
                                    noteTap("about");
                                    openPopup<clsPopupAbout>(ui, core_);
                                }};
    buttonParamList["openfeint"] = {};
}

/// One variant serves screens of several heights, so its items are spread over the height that there is.
void clsOptionScreen::fitScreen() {
    const auto variant = chooseVariant(ui, z__clsOptionScreen);
    if (!variant)
        return;
    const Size screen = ui.platform.stage.size();
    // The factor is the screen's height over the height that the variant was drawn for at this
    // width. With a format of 1.5, a screen of 640 by 1136 gives 1136 / 960 = 1.18, so a child at
    // y 100 moves to 118. The x positions stay.
    for (const auto& child : children())
        child->y *= screen.height / (screen.width * valueOf(variant->format));

    coverScreen("option_bg");
    if (Node* overlay = image("global_mask"))
        overlay->scaleTo(screen);
    // Replaces the y that the loop has just stretched, so it must come after it. The button gets
    // the same distance from the top as from the right edge: at width 640, x 580 gives y 60.
    if (Node* about = button("about"))
        about->y = screen.width - about->x;
}

void clsOptionScreen::playIntro() {
    const auto [screenWidth, screenHeight] = ui.platform.stage.size();
    const clsAnimePluginJump jump = anime.jump();

    jump.moveFrom(image("sticker"), {.time = 500ms, .delay = 500ms, .y = -screenHeight / 2});
    Node* const title = image("option_game_name");
    jump.moveFrom(title, {.time = 700ms, .delay = 500ms, .x = -screenWidth});
    // Three whole turns, so the title ends upright. The turning begins while the title is still
    // sliding in.
    jump.moveFrom(title, {.time = 1500ms, .delay = 700ms, .rotation = -3 * 360});
    jump.scaleBoom(title, {.scale = 0.7, .time = 1000ms, .delay = 1500ms});

    Millis delay = entranceStart;
    double side = -screenWidth;
    for (const std::string_view key : {"play", "blitz", "sound_off", "help"}) {
        jump.elasticFrom(button(key), {.time = 2000ms, .delay = delay, .x = side});
        delay += entranceStep;
        // Neighbouring buttons come in from opposite sides.
        side = -side;
    }
    for (const auto& [key, from, turn] : sweetEntrances) {
        const Point away = from * screenHeight;
        jump.moveFrom(image(key),
                      {.time = 2500ms, .delay = delay, .x = away.x, .y = away.y, .rotation = turn});
    }
}

void clsOptionScreen::chooseClassic() {
    core_.config.currGameMode = GameMode::normal;
    noteTap("classic");
    // A step other than 0 means that a classic game is under way, so the player is asked before it
    // is cleared. Otherwise the help popup comes first, and its Play button starts the game.
    if (core_.userData.gameSetting.normal.step != 0) {
        openPopup<clsPopupResetGame>(ui, core_, social_, ResetGamePopupParams{.clsOptionScreen = this});
        return;
    }
    // Captures the scenes and the core, not `this`, so the action does not depend on the menu
    // still being there.
    const auto play = [&scenes = ui.platform.scenes, &core = core_] { gotoNewGame(scenes, core); };
    openPopup<clsHelp>(ui, core_, HelpParams{.mode = HelpMode::start, .action = play, .scene = this});
}

// Starts at once, without asking: the score and step of a blitz game under way are cleared.
void clsOptionScreen::chooseBlitz() {
    core_.config.currGameMode = GameMode::blitz;
    core_.player.sound.play("tapSound");
    core_.player.music.stop("mainMenu");
    logTap("blitz");
    gotoNewGame(ui.platform.scenes, core_);
}

void clsOptionScreen::noteTap(std::string_view control) {
    core_.player.sound.play("tapSound");
    logTap(control);
}

void clsOptionScreen::logTap(std::string_view control) {
    core_.stats.logEvent(fmt::format("clsOptionScreen_tap_{}", control));
}

} // namespace zindle
