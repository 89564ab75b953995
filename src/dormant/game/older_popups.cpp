/*
 * Fills in two popups by the same steps: the buttons are entered by key in the parameter list, and
 * then the layout is loaded. clsPopupB starts a new game, continues the old one, or turns the
 * hints on and enters the game. clsPopupPauseGame closes itself, opens another popup, or leaves
 * for the options through the top bar.
 */
#include "dormant/game/older_popups.hpp"

#include "game/bars/top_bar.hpp"
#include "layouts/dormant/z__clsPopupPauseGame.hpp"
#include "layouts/z__clsPopupResetGame.hpp"
#include "menus/game_entry.hpp"
#include "menus/popups/about.hpp"
#include "menus/popups/help.hpp"

namespace zindle {
namespace {

constexpr LabelStyle tight{.charSpacing = -4};

} // namespace

clsPopupB::clsPopupB(Ui& services, Core& appCore, const ResetGamePopupParams& params)
    : ContinuePopup(services, appCore, "clsPopupB", params) {
    auto& buttons = content().buttonParamList;
    buttons["close"].onRelease = [this] { dismiss(); };
    buttons["new_game"] = choice(label("New Game"), [this] { startGame(GameAs::newGame); });
    buttons["continue"] = choice(label("Continue"), [this] { startGame(GameAs::continueGame); });
    buttons["how_to_play"] = choice(label("Play with Hint", tight), [this] { playWithHint(); });
    content().loadObject(z__clsPopupResetGame);
    // The continue button is shown in each mode but blitz. The call follows loadObject because it
    // works on a button of the loaded layout.
    content().show("continue", ui.config.currGameMode != GameMode::blitz);
}

void clsPopupB::playWithHint() {
    core.player.sound.play("tapSound");
    // The setting is changed before the game is entered, so that it already holds when the game is
    // built.
    core.userData.gameSetting.showHowToPlay = true;
    gotoOldGame(ui.platform.scenes, core);
    close();
}

clsPopupPauseGame::clsPopupPauseGame(Ui& services, Core& core, clsGameControl& topBar, PopupParams params)
    : PopupFrame(services, "clsPopupPauseGame", std::move(params)), core_(core), topBar_(topBar) {
    defineButtons();
    content().loadObject(z__clsPopupPauseGame);
    closeWith(topBar);
}

// The template can be defined here and not in the header because defineButtons, its one user, is
// in this file. It makes the popup type a parameter, so each button needs only its picture and
// text key. This popup is not closed when the other opens.
template <class Popup>
ButtonParam clsPopupPauseGame::opener(std::string image, std::string_view textKey) {
    const auto openOther = [this] {
        core_.player.sound.play("tapSound");
        openPopup<Popup>(ui, core_);
    };
    return {std::move(image), label(ui.config.txt.get(textKey)), openOther, pressPulse};
}

void clsPopupPauseGame::defineButtons() {
    auto& buttons = content().buttonParamList;
    // Close and resume do the same and differ only in their sound. They set just onRelease, while
    // the entries below replace the whole button parameter.
    buttons["close"].onRelease = [this] { closeWithSound("tapButtonPopupPauseGameClose"); };
    buttons["resume"].onRelease = [this] { closeWithSound("tapButtonPopupPauseGameResume"); };
    buttons["to_menu"] = {"orange1", label(ui.config.txt.get("Menu"), tight), [this] { leaveGame(); }};
    buttons["about"] = opener<clsPopupAbout>("orange1", "About");
    buttons["help"] = opener<clsHelp>("blue1", "Help");
}

void clsPopupPauseGame::closeWithSound(std::string_view sound) {
    core_.player.sound.play(sound);
    close();
}

void clsPopupPauseGame::leaveGame() {
    core_.player.sound.play("tapButtonPopupPauseGameMenu");
    // Particles still in flight are cleared before the screen is left, and the top bar then does
    // the change of screen.
    ui.platform.particles.cleanUp();
    close();
    topBar_->gotoOptionScreen();
}

} // namespace zindle
