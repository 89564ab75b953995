/*
 * Asks whether to continue the classic game or start a new one. ContinuePopup holds the steps into
 * the game, and clsPopupResetGame adds the buttons, the layout and the logging. The buttons are
 * defined before the layout loads, and the set that does not apply is hidden after it.
 */
#include "menus/popups/reset_game.hpp"

#include "layouts/z__clsPopupResetGame.hpp"
#include "menus/game_entry.hpp"
#include "social/achievement_board.hpp"

namespace zindle {
namespace {

/// Leaves the friends icon at the button's left end free.
constexpr LabelStyle besideIcon{.charSpacing = -8, .xOffSet = 40, .xScale = 0.9};

} // namespace

// The menu is optional; without it the popup is not tied to any scene.
ContinuePopup::ContinuePopup(Ui& services, Core& appCore, std::string moduleName,
                             const ResetGamePopupParams& params)
    : PopupFrame(services, std::move(moduleName), params.frame.closingBriskly()), core(appCore) {
    if (params.clsOptionScreen)
        closeWith(*params.clsOptionScreen);
}

ButtonParam ContinuePopup::choice(ButtonLabel words, Action onRelease, std::string image) {
    return {.image = std::move(image),
            .glyphText = std::move(words),
            .onRelease = std::move(onRelease),
            .onReleaseAnime = pressPulse};
}

void ContinuePopup::startGame(GameAs gameAs) {
    leaveMenu();
    enterGame(gameAs);
}

void ContinuePopup::leaveMenu() {
    core.player.music.stop("mainMenu");
    core.player.sound.play("tapSound");
}

// The move hint is switched off before the scene changes, for new and continued games alike. Only
// gotoNewGame clears the score and the step.
void ContinuePopup::enterGame(GameAs gameAs) {
    core.userData.gameSetting.showHowToPlay = false;
    if (gameAs == GameAs::newGame)
        gotoNewGame(ui.platform.scenes, core);
    else
        gotoOldGame(ui.platform.scenes, core);
    close();
}

void ContinuePopup::dismiss() {
    core.player.sound.play("tapSound");
    close();
}

clsPopupResetGame::clsPopupResetGame(Ui& services, Core& appCore, Social& social,
                                     const ResetGamePopupParams& params)
    : ContinuePopup(services, appCore, "clsPopupResetGame", params), social_(social) {
    defineButtons();
    content().loadObject(z__clsPopupResetGame);
    // The layout holds two sets of buttons: "continue2" and "new_game2" accompany "playonline",
    // while "continue" and "new_game" stand without it.
    if (core.userData.isShowFacebook == 1)
        content().hide({"continue", "new_game"});
    else
        content().hide({"playonline", "continue2", "new_game2"});
}

void clsPopupResetGame::defineButtons() {
    const TextTable& txt = ui.config.txt;
    auto& buttons = content().buttonParamList;
    buttons["close"].onRelease = [this] {
        logTap("close");
        dismiss();
    };
    // Both keys get the same button, so the two sets behave alike whichever is shown.
    buttons["new_game"] = buttons["new_game2"] = choice(label(txt.get("rgNewGame")), [this] {
        startGame(GameAs::newGame);
        logTap("newGame");
    });
    buttons["continue"] = buttons["continue2"] = choice(label(txt.get("rgContinue")), [this] {
        // Takes startGame's two halves separately, so that the tap is logged before the scene
        // changes.
        leaveMenu();
        logTap("continue");
        enterGame(GameAs::continueGame);
    });
    // The words are chosen once, when the popup is built, whereas openBoard reads isFbLogin again
    // at the tap. After a login in between, the event is "facebookInvite" though the label is
    // still "rgPlayOnline".
    const std::string offer = txt.get(core.userData.isFbLogin ? "rgInviteFriend" : "rgPlayOnline");
    buttons["playonline"] = choice(
        label(offer, besideIcon), [this] { openBoard(); }, "blue1fb");
}

// Does not close this popup, so the choice between the games is still open behind the board.
void clsPopupResetGame::openBoard() {
    core.player.sound.play("tapButtonOptionGameControl");
    logTap(core.userData.isFbLogin ? "facebookInvite" : "facebookPlayOnline");
    openPopup<clsAchievementBoard>(ui, core, social_);
}

void clsPopupResetGame::logTap(std::string_view control) {
    core.stats.logEvent(fmt::format("clsPopupResetGame_tap_{}", control));
}

} // namespace zindle
