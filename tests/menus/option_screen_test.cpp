/*
 * Plays the main menu on a simulated platform: a test prepares the saved data, presses buttons by
 * key and compares the games started, the popups left open and the events logged. MainMenu takes
 * the platform from TestMenus and adds short names for the saved classic and blitz games. That
 * state has to be set before the press that reads it. The event log is emptied when read, so an
 * expected list holds what came since the last look.
 */
#include "menus_fixture.hpp"

namespace zindle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct MainMenu : testing::Test, TestMenus {
    // A step above 0 marks a game under way. The modes get different numbers, so that a change to
    // the wrong one, or a record cleared along with the score, shows up.
    void leaveGamesUnderWay() {
        classic = {.step = 7, .score = 120, .hScore = 300};
        blitz = {.step = 3, .score = 40, .hScore = 90};
        userData.gameSetting.showHowToPlay = true;
    }

    void openContinuePopup() {
        leaveGamesUnderWay();
        enterMenu();
        press("play");
        // Drops the events logged on the way here, so that a test lists only those of the popup.
        events();
    }

    // Queues an answer that names a function of the menu, then lets the game fetch it.
    void serverCalls(std::string_view operation) {
        standins.server.queue("callSelf", "clsOptionScreen",
                              JsonValue::record({{"functionName", operation}}));
        exchange();
    }

    // References into the saved data: a write here is what the menu reads, and a check sees what
    // the menu wrote.
    ModeState& classic = userData.gameSetting.normal;
    ModeState& blitz = userData.gameSetting.blitz;
};

TEST_F(MainMenu, TheIntroStartsOutOfSightAndEndsInPlace) {
    // Starts from another state, or the check for GameState::menu below could pass without the
    // menu having set it.
    userData.gameState = GameState::game;
    platform.scenes.change("clsOptionScreen");
    wait(400ms);
    const auto& menu = dynamic_cast<LayoutGroup&>(*platform.scenes.current());
    const auto isOnScreen = [&](const char* key) {
        return platform.stage.area().contains(menu.item(key)->screenBounds().centre());
    };
    const auto moving = {
        "sticker", "option_game_name", "play", "blitz", "sound_off", "help", "coffe", "candy", "pie",
        "cake",    "ice_cream"};
    for (const char* key : moving)
        EXPECT_FALSE(isOnScreen(key)) << key;
    EXPECT_TRUE(isOnScreen("about"));
    EXPECT_EQ(userData.gameState, GameState::menu);

    wait(4300ms);
    for (const char* key : moving) {
        EXPECT_TRUE(isOnScreen(key)) << key;
        EXPECT_NEAR(menu.item(key)->rotation, 0, 1e-6) << key;
    }
    EXPECT_THAT(buttons(), ElementsAre("about", "blitz", "help", "play", "sound_off"));
}

TEST_F(MainMenu, AFirstClassicGameStartsThroughTheHelp) {
    classic.score = 55;
    enterMenu();
    press("play");
    EXPECT_THAT(popups(), ElementsAre("clsHelp"));
    EXPECT_THAT(buttons(), ElementsAre("continue"));
    EXPECT_THAT(games, IsEmpty());

    press("continue");
    EXPECT_THAT(games, ElementsAre(GameAs::newGame));
    EXPECT_EQ(config.currGameMode, GameMode::normal);
    EXPECT_EQ(classic.score, 0);
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_THAT(events(), ElementsAre("clsOptionScreen_tap_classic", "clsHalp_tap_continue"));
}

TEST_F(MainMenu, BlitzStartsAtOnceAndLeavesTheClassicGameAlone) {
    leaveGamesUnderWay();
    enterMenu();
    press("blitz");
    EXPECT_THAT(games, ElementsAre(GameAs::newGame));
    EXPECT_EQ(config.currGameMode, GameMode::blitz);
    EXPECT_EQ(std::tuple(blitz.step, blitz.score, blitz.hScore), std::tuple(0, 0, 90));
    EXPECT_EQ(std::tuple(classic.step, classic.score), std::tuple(7, 120));
    EXPECT_THAT(events(), ElementsAre("clsOptionScreen_tap_blitz"));
}

TEST_F(MainMenu, TheOtherButtonsOpenTheirPopupsAndChooseNoMode) {
    enterMenu();
    for (const auto& [key, popup] :
         {std::pair{"sound_off", "clsPopupSoundControl"}, {"help", "clsHelp"}, {"about", "clsPopupAbout"}}) {
        press(key);
        EXPECT_THAT(popups(), ElementsAre(popup));
        // Closing the credits logs nothing, which is why three popups leave five events and not
        // six.
        press("close");
    }
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_FALSE(config.currGameMode);
    EXPECT_THAT(events(),
                ElementsAre("clsOptionScreen_tap_options", "clsSoundControl_tap_close",
                            "clsOptionScreen_tap_help", "clsHalp_tap_close", "clsOptionScreen_tap_about"));
}

TEST_F(MainMenu, TheServerMaySlideItAndNothingElse) {
    const clsOptionScreen& menu = enterMenu();
    serverCalls("gotoNewGame");
    EXPECT_THAT(games, IsEmpty());
    // The call is a toggle: the first moves the menu up by 820, the second brings it back to 0.
    serverCalls("switchScreen");
    EXPECT_EQ(menu.y, -820);
    serverCalls("switchScreen");
    EXPECT_EQ(menu.y, 0);

    press("blitz");
    serverCalls("switchScreen");
    EXPECT_EQ(platform.scenes.current()->y, 0);
}

TEST_F(MainMenu, ContinueKeepsTheGameUnderWay) {
    openContinuePopup();
    EXPECT_THAT(buttons(), ElementsAre("close", "continue2", "new_game2", "playonline"));
    press("continue2");
    EXPECT_THAT(games, ElementsAre(GameAs::continueGame));
    EXPECT_EQ(std::tuple(classic.step, classic.score), std::tuple(7, 120));
    EXPECT_FALSE(userData.gameSetting.showHowToPlay);
    EXPECT_THAT(events(), ElementsAre("clsPopupResetGame_tap_continue"));
}

TEST_F(MainMenu, NewGameThrowsItAway) {
    // With 0 the popup has no playonline button, and its other two choices go by keys without the
    // 2.
    userData.isShowFacebook = 0;
    openContinuePopup();
    EXPECT_THAT(buttons(), ElementsAre("close", "continue", "new_game"));
    press("new_game");
    EXPECT_THAT(games, ElementsAre(GameAs::newGame));
    EXPECT_EQ(std::tuple(classic.step, classic.score, classic.hScore), std::tuple(0, 0, 300));
    EXPECT_EQ(blitz.score, 40);
    EXPECT_THAT(events(), ElementsAre("clsPopupResetGame_tap_newGame"));
}

TEST_F(MainMenu, ASecondChoiceDuringThePulseCannotWipeTheContinuedGame) {
    openContinuePopup();
    tap(button("continue2"));
    wait(frameTime);
    // Comes one frame after the first tap, while that choice is still pending. If it counted, step
    // would be 0 instead of 7.
    press("new_game2");
    EXPECT_THAT(games, ElementsAre(GameAs::continueGame));
    EXPECT_EQ(classic.step, 7);
}

TEST_F(MainMenu, TheContinuePopupWaitsBeneathTheFriendsBoard) {
    openContinuePopup();
    EXPECT_THAT(texts(), Contains("Play Online"));
    press("playonline");
    wait(3s);
    EXPECT_THAT(popups(), ElementsAre("clsPopupResetGame", "clsAchievementBoard"));
    EXPECT_THAT(events(), Contains("clsPopupResetGame_tap_facebookPlayOnline"));

    // The board was opened last, so it is the last child of the root; closing it uncovers the
    // popup beneath.
    dynamic_cast<PopupFrame&>(*platform.stage.root().children().back()).close();
    wait(2s);
    press("close");
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_THAT(games, IsEmpty());
    // Closing chooses nothing, so the flag set with the games under way still stands; continuing
    // would have cleared it.
    EXPECT_TRUE(userData.gameSetting.showHowToPlay);

    userData.isFbLogin = true;
    press("play");
    EXPECT_THAT(texts(), Contains("Invite Friends"));
    press("playonline");
    EXPECT_THAT(events(), Contains("clsPopupResetGame_tap_facebookInvite"));
}

TEST_F(MainMenu, PopupsThatStartAGameCloseWhenTheMenuGoes) {
    // Step 0 makes play open the help and step 7 the continue popup, so both meet the change of
    // scene.
    for (const int step : {0, 7}) {
        classic.step = step;
        enterMenu();
        press("play");
        platform.scenes.change("screen_level");
        wait(1s);
        EXPECT_THAT(popups(), IsEmpty()) << step;
    }
}

} // namespace
} // namespace zindle
