/*
 * Builds the popups for a finished classic game, a finished blitz game and a paused blitz, and
 * carries out their buttons. Each constructor fills in the texts and button settings by key and
 * then calls `load`, which builds the content from the layout, so settings must be in place before
 * that call. A button that leaves the popup plays a sound, acts on the scene behind it and calls
 * `close`.
 */
#include "game/popups/game_popups.hpp"

#include "core/config.hpp"
#include "core/stats.hpp"
#include "core/user_data.hpp"
#include "game/bars/top_bar.hpp"
#include "game/field/box_field.hpp"
#include "layouts/z__clsPopupGameOver.hpp"
#include "layouts/z__clsPopupGameOverBlitz.hpp"
#include "layouts/z__clsPopupPause.hpp"
#include "social/game_network.hpp"

namespace zindle {
namespace {

constexpr double lineShareOfPanel = 0.78;

} // namespace

GamePopup::GamePopup(Ui& services, std::string moduleName, screen_level& level)
    : PopupFrame(services, std::move(moduleName)), core(level.game.core), scene(level) {
    closeWith(level);
}

void GamePopup::defineLine(const std::string& key, std::string words) {
    // Assigns the whole entry, so a second call with the same key replaces the first.
    content().glyphTextParamList[key] = {
        .fontName = "zkk4", .text = std::move(words), .charSpacing = -3, .textFlow = TextFlow::centre};
}

void GamePopup::defineChoice(const std::string& key, std::string_view textKey, Action onRelease) {
    // `key` names the button, while `textKey` is looked up in the text table for its label.
    content().buttonParamList[key] = {.image = "orange1",
                                      .glyphText = label(ui.config.txt.get(textKey)),
                                      .onRelease = std::move(onRelease)};
}

void GamePopup::load(const LayoutView& layout) {
    content().loadObject(layout);
    if (const Image* panel = content().image("sticker_big"))
        for (const auto& [key, line] : content().glyphTextList)
            line->fitWidth(panel->scaledSize().width * lineShareOfPanel);
}

void GamePopup::playJingle() const {
    // The jingle is loaded by its path and played through the platform's audio as music, not by
    // name through `core.player`.
    Audio& audio = ui.platform.audio;
    audio.play(audio.load("sound/zkk/game_over.mp3"), SoundKind::music);
}

// The Menu buttons of both blitz popups end here, so a change affects game over and pause alike.
void GamePopup::leaveBlitz() {
    core.player.sound.play("tapButtonPopupGemeOverToMenu");
    core.stats.logEvent("clsPopupGameOverBlitz_tap_menu");
    ui.platform.particles.cleanUp();
    close();
    scene->gotoOptionScreen();
    // Ends the idle check that runs on every frame, and takes away a hand that is still showing.
    scene->field().hints().cancelHint();
}

clsPopupGameOver::clsPopupGameOver(Ui& services, screen_level& level)
    : GamePopup(services, "clsPopupGameOver", level) {
    // The game's music stops before the jingle begins, so that they do not sound together;
    // `playOn` starts it again.
    core.player.music.stop("gamePlay");
    playJingle();

    const TextTable& txt = ui.config.txt;
    const UserData& userData = core.userData;
    defineLine("gameOver", txt.get("GameOver"));
    // The words are put together once, here: a later change of the score or of the step backs does
    // not reach the popup.
    defineLine("score", fmt::format("{} {}", txt.get("Score"),
                                    ui.config.showScore(userData.gameSetting.normal.score)));
    defineLine("stepBack",
               fmt::format("{} {} {}", txt.get("YouHave"), userData.stepBack, txt.get("StepBacks")));
    defineChoice("play", "rgNewGame", [this] { newGame(); });
    defineChoice("continue", "rgContinue", [this] { continueGame(); });
    load(z__clsPopupGameOver);
}

// Both buttons of the classic popup pass through here, which makes up for the music stopped in the
// constructor. Another button that returns to the game needs this too, or the game stays without
// its music.
void clsPopupGameOver::playOn(std::string_view sound, std::string_view event) const {
    core.player.sound.play(sound);
    core.player.music.play("gamePlay");
    core.stats.logEvent(event);
}

void clsPopupGameOver::newGame() {
    playOn("tapButtonPopupGemeOverPlay", "clsPopupGameOver_tap_newGame");
    scene->field().initNewGame();
    close();
}

void clsPopupGameOver::continueGame() {
    playOn("tapButtonPopupGemeOverContinue", "clsPopupGameOver_tap_continue");
    // Continuing means taking back a step, and it goes through the top bar's own `stepBack`
    // instead of changing the field directly.
    scene->topBar().stepBack();
    close();
}

clsPopupGameOverBlitz::clsPopupGameOverBlitz(Ui& services, screen_level& level)
    : GamePopup(services, "clsPopupGameOverBlitz", level) {
    playJingle();

    const TextTable& txt = ui.config.txt;
    defineLine("gameOver", txt.get("GameOver"));
    defineLine("score", fmt::format("{} : {}", txt.get("Score"),
                                    ui.config.showScore(core.userData.gameSetting.blitz.score)));
    defineChoice("newgame", "PlayAgain", [this] { playAgain(); });
    defineChoice("mainmenu", "Menu", [this] { leaveBlitz(); });
    // Only the action is set for these two buttons; unlike `defineChoice`, this gives them no
    // image or label.
    content().buttonParamList["openfeint_round"].onRelease = [this] { showLeaderboards(); };
    content().buttonParamList["gamecenter"].onRelease = [this] {
        showLeaderboards();
        core.stats.logEvent("clsPopupGameOverBlitz_tap_gamecenter");
    };
    load(z__clsPopupGameOverBlitz);

    // Visibility is set after `load`, once the buttons exist. "Android" keeps only
    // `openfeint_round`, "iPhone OS" keeps only `gamecenter`, and any other name shows both.
    const auto platformName = ui.config.getPlatformName();
    content().show("gamecenter", platformName != "Android");
    content().show("openfeint_round", platformName != "iPhone OS");
}

void clsPopupGameOverBlitz::playAgain() {
    core.player.sound.play("tapButtonPopupGemeOverPlay");
    core.stats.logEvent("clsPopupGameOverBlitz_tap_newGame");
    // The field gets its new game first, and the blitz is then started on it.
    scene->field().initNewGame();
    scene->startBlitz();
    close();
}

void clsPopupGameOverBlitz::showLeaderboards() const {
    core.player.sound.play("tapSound");
    // The popup is not closed here, so the player can still choose a new game or the menu
    // afterwards.
    scene->game.social.gameNetwork.submitAndShowBoards();
}

clsPopupPause::clsPopupPause(Ui& services, screen_level& level)
    : GamePopup(services, "clsPopupPause", level) {
    defineLine("pause", ui.config.txt.get("GamePaused"));
    defineChoice("resume", "Resume", [this] { resume(); });
    defineChoice("mainmenu", "Menu", [this] { leaveBlitz(); });
    load(z__clsPopupPause);
}

void clsPopupPause::resume() {
    core.player.sound.play("tapButtonPopupGemeOverPlay");
    // The constructor neither stops the music nor plays the jingle, so there is no music to
    // restart here as in `playOn`.
    scene->resumeBlitz();
    close();
}

} // namespace zindle
