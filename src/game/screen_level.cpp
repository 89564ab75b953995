/*
 * Sets up the game screen and steers a game from start to end. The constructor loads the layout,
 * links the field with the two bars and, in blitz mode, starts the countdown. A game ends through
 * endGame(), which is reached from the countdown, from the field's onGameOver link, or straight
 * from the constructor when the board is already over. The popup handles keep a second pause or
 * game over popup from opening on top of the first.
 */
#include "game/screen_level.hpp"

#include "core/config.hpp"
#include "core/user_data.hpp"
#include "game/bars/bottom_bar.hpp"
#include "game/bars/top_bar.hpp"
#include "game/field/box_field.hpp"
#include "game/field_extent.hpp"
#include "game/popups/game_popups.hpp"
#include "layouts/z__clsMainScreen.hpp"

namespace zindle {
namespace {

// A popup that is closing counts as gone, so another may open before it has disappeared.
bool isOpen(const Handle<PopupFrame>& popup) {
    return popup && !popup->isClosing();
}

} // namespace

// The names must match those that field(), topBar() and bottomBar() look up. The makers hold
// references to the services and the overlay, so both must outlive them.
ObjectMakers gameModules(GameServices& game, GameMode mode, Group& overlay) {
    return {
        {"clsBoxField",
         [&game, mode, &overlay](const ObjectParams&) {
             return std::make_unique<clsBoxField>(game, mode, overlay);
         }},
        {"clsGameControl",
         [&game, mode](const ObjectParams&) { return std::make_unique<clsGameControl>(game, mode); }},
        {"clsGameControlBottom",
         [&game, mode](const ObjectParams&) { return std::make_unique<clsGameControlBottom>(game, mode); }},
    };
}

// The countdown's callbacks use the bottom bar, which does not exist until layOut() has run, so
// the countdown must not start before that.
screen_level::screen_level(GameServices& services, const LevelSceneParams& params)
    : LayoutGroup(services.ui), game(services), gameMode(ui.config.currGameMode.value_or(GameMode::normal)),
      countdown_(
          ui.platform, *this,
          {.onSecond = [this](int left) { bottomBar().setTimeLine(left, BlitzCountdown::totalSecBlitz); },
           .onTimeUp = [this] { endGame(); }}) {
    // The order matters: wire() and the calls after it reach objects that layOut() loads, and the
    // field has its links before init() runs.
    layOut();
    wire();
    field().maximaze(bottomBar().height() + gapAboveBottomBar);
    field().init();
    if (gameMode == GameMode::blitz) {
        stopMusicLists(); // before the countdown brings the blitz music
        startBlitz();
    }
    // In blitz mode this comes after startBlitz(), so that endGame() stops the countdown and turns
    // touch off again, rather than having both switched on behind the popup.
    if (field().isGameOver())
        endGame();
    if (gameMode == GameMode::normal)
        game.core.player.music.play("gamePlay");

    UserData& userData = game.core.userData;
    if (params.gameAs == GameAs::continueGame)
        topBar().scoreCounter().setInstant(userData.gameSetting.of(gameMode).score);
    userData.gameState = GameState::game;
}

void screen_level::layOut() {
    // The overlay is made before the layout because the field's maker takes a reference to it. It
    // is brought to the front afterwards, since the loaded objects come later.
    auto& overlay = add<Group>();
    loadObject(z__clsMainScreen, {.paramObject = gameModules(game, gameMode, overlay)});
    overlay.toFront();
    coverScreen("option_bg");
    bottomBar().y = ui.config.screen.height + 1 - bottomBar().scaledSize().height;
}

void screen_level::wire() {
    field().links = {.scoreCounter = topBar().scoreCounter(),
                     .stepBackCounter = topBar().stepBackCounter(),
                     .stepBackButton = topBar().button("stbk"),
                     .socialButton = bottomBar().button("facebook"),
                     .onGameOver = [this] { endGame(); }};
    topBar().field = bottomBar().field = field();
    topBar().onPause = [this] { pauseBlitz(); };
    bottomBar().topBar = topBar();
}

void screen_level::stopMusicLists() const {
    MusicGroup& music = game.core.player.music;
    music.stop("mainMenu", StopHow::breakNow);
    music.stop("gamePlay", StopHow::breakNow);
}

// The callbacks capture this screen, so the countdown must not go on ticking after the screen is
// removed.
void screen_level::onRemove() {
    countdown_.stop();
}

// The result is dereferenced unchecked, here and in the two accessors below, so none of them may
// be used before layOut().
clsBoxField& screen_level::field() const {
    return *object<clsBoxField>("clsBoxField");
}

clsGameControl& screen_level::topBar() const {
    return *object<clsGameControl>("clsGameControl");
}

clsGameControlBottom& screen_level::bottomBar() const {
    return *object<clsGameControlBottom>("clsGameControlBottom");
}

void screen_level::startBlitz() {
    bottomBar().startBlitz();
    topBar().startBlitz();
    field().isTouchable = true;
    field().hints().restoreHint();
    // The countdown starts last, when both bars have been switched to blitz, as each second writes
    // to the bottom bar's time line.
    countdown_.start();
}

void screen_level::pauseBlitz() {
    // Leaves a countdown alone that is already paused, or that endGame() has stopped.
    if (isOpen(pausePopup_) || isOpen(gameOverPopup_))
        return;
    countdown_.pause();
    pausePopup_ = openPopup<clsPopupPause>(ui, *this);
}

void screen_level::resumeBlitz() {
    field().hints().restartClock();
    field().hints().restoreHint();
    countdown_.resume();
}

void screen_level::gotoOptionScreen() const {
    topBar().gotoOptionScreen();
}

// The last second and a full board can both lead here, and the check lets only the first of them
// open a popup. Normal mode returns early, as its countdown never started.
void screen_level::endGame() {
    if (isOpen(gameOverPopup_))
        return;
    if (gameMode == GameMode::normal) {
        gameOverPopup_ = openPopup<clsPopupGameOver>(ui, *this);
        return;
    }
    // Stopping the clock and turning touch off come before the popup opens, so neither time nor a
    // new swipe carries the finished game on.
    countdown_.stop();
    field().isTouchable = false;
    if (pausePopup_) // the last move can fill the board just after a pause
        pausePopup_->close();
    gameOverPopup_ = openPopup<clsPopupGameOverBlitz>(ui, *this);
}

} // namespace zindle
