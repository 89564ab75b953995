/*
 * Builds the start screen from its layout and answers its buttons. The constructor keeps a fixed
 * order: the parameters by key, then the layout whose items go by the same keys, then the intro,
 * and the hiding after that. The handlers set the game mode or the language first and change the
 * scene afterwards, except that a new game passes through the help popup.
 */
#include "dormant/menus/lobby_screen.hpp"

#include "layouts/dormant/z__clsLobbyScreen.hpp"
#include "menus/game_entry.hpp"
#include "menus/menu_text.hpp"
#include "menus/popups/help.hpp"

namespace zindle {
namespace {

struct Flag {
    const char* key;
    Language language;
};

constexpr std::array flags{
    Flag{"flag_uk", Language::en}, Flag{"flag_us", Language::en}, Flag{"flag_de", Language::de},
    Flag{"flag_fr", Language::fr}, Flag{"flag_es", Language::es}, Flag{"flag_it", Language::it},
    Flag{"flag_ru", Language::ru}, Flag{"flag_ua", Language::ua},
};

constexpr double offScreen = 1000;
constexpr double speck = 0.01; // the scale from which things grow

} // namespace

clsLobbyScreen::clsLobbyScreen(Ui& services, Core& core) : LayoutGroup(services), core_(core) {
    defineControls();
    loadObject(z__clsLobbyScreen);
    coverScreen("option_bg");
    coverScreen("global_mask");
    playIntro();
    if (core.userData.hScore == 0)
        hide({"highScore", "game_control_large_bg"});
    // Both buttons are built and moved by the intro, and one is hidden here: at step 0 "play"
    // stays, after that "continue".
    hide({core.userData.gameSetting.normal.step == 0 ? "continue" : "play"});
    core.player.music.play("mainMenu");
}

void clsLobbyScreen::defineControls() {
    const TextTable& txt = ui.config.txt;
    glyphTextParamList["highScore"] = centredText(
        fmt::format("{}: {}", txt.get("yourHighestScore"), ui.config.showScore(core_.userData.hScore)));
    buttonParamList["play"] = {"orange1", label(txt.get("Play")), [this] { play(); }, pressPulse};
    buttonParamList["continue"] = {"orange1", label(txt.get("Continue")), [this] { continueGame(); }};
    // A handler copies its flag, so it doesn't lean on the loop. Two flags share English.
    for (const Flag& flag : flags)
        buttonParamList[flag.key] = {.onRelease = [this, flag] { chooseLanguage(flag.language); },
                                     .onReleaseAnime = pressPulse};
}

void clsLobbyScreen::playIntro() {
    const clsAnimePluginJump jump = anime.jump();
    jump.moveFrom(image("sticker"), {.time = 700ms, .delay = 500ms, .x = offScreen});

    Node* const title = image("option_game_name");
    jump.moveFrom(title, {.time = 700ms, .delay = 500ms, .x = -offScreen});
    // Overlaps the slide: that runs from 500 to 1200 ms, this from 700 to 2200. Three whole turns
    // end at the title's own angle, and the boom starts at 1500, before the turning is over.
    jump.moveFrom(title, {.time = 1500ms, .delay = 700ms, .rotation = -3 * 360});
    jump.scaleBoom(title, {.scale = 0.7, .time = 1000ms, .delay = 1500ms});

    // Ends at 3250 ms, and the pair below ends at 4500.
    for (const std::string_view key : {"play", "continue"})
        jump.moveFrom(item(key),
                      {.time = 1500ms, .delay = 1750ms, .y = -400, .xScale = speck, .yScale = speck});
    for (const std::string_view key : {"highScore", "game_control_large_bg"})
        jump.moveFrom(item(key),
                      {.time = 2000ms, .delay = 2500ms, .y = 200, .xScale = speck, .yScale = speck});
}

void clsLobbyScreen::play() {
    ui.config.currGameMode = GameMode::normal;
    core_.player.sound.play("tapSound");
    // Holds the scenes and the core, not this screen, so running it doesn't depend on the screen
    // still being there.
    const auto start = [&scenes = ui.platform.scenes, &core = core_] { gotoNewGame(scenes, core); };
    openPopup<clsHelp>(ui, core_, HelpParams{.mode = HelpMode::start, .action = start, .scene = this});
}

void clsLobbyScreen::continueGame() {
    ui.config.currGameMode = GameMode::normal;
    core_.player.sound.play("tapSound");
    core_.userData.gameSetting.showHowToPlay = false;
    gotoOldGame(ui.platform.scenes, core_);
}

/// The texts are set as the lobby is built, so it leaves by a scene that brings it straight back.
void clsLobbyScreen::chooseLanguage(Language language) {
    core_.player.sound.play("tapSound");
    ui.config.lang = language;
    ui.platform.scenes.change("clsLobbyTmpScreen");
}

} // namespace zindle
