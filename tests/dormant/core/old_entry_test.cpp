/*
 * Starts the game through main_old on a test platform and watches the current scene, the stage
 * root, the alerts and the game network; further tests cover the messages of setOutBuffer and the
 * old player's preloading and channels. Game joins Standins to an Application, adds the dormant
 * modules and settles the platform before a test goes on. What a check sees depends on how far
 * wait or settle has moved the test clock by then.
 */
#include "dormant/core/old_entry.hpp"

#include "dormant/core/old_player.hpp"
#include "dormant/modules.hpp"
#include "standin/standins.hpp"
#include "support/test_platform.hpp"

#include <gtest/gtest.h>

namespace zindle {
namespace {

struct Game : TestPlatform {
    explicit Game(const std::string& platformName = "iPhone OS", const AccountSettings& account = {})
        : TestPlatform({.device = {.platformName = platformName}}), standins(platform, account),
          app(platform, account, {standins.socialNetwork, standins.leaderboards}) {
        addDormantModules(app, modules);
        platform.settle();
    }

    // Must stay above app: members are built in this order, and app's constructor takes the social
    // network and the leaderboards from here.
    Standins standins;
    Application app;
    ModuleTable modules;
};

TEST(OldEntry, ReachesTheMenuThroughASplashThatGoesWithItsScene) {
    Game game("Android");
    const auto& top = game.platform.stage.root().children();
    const auto before = top.size();
    const Playback music = main_old(game.app);
    game.platform.settle();
    EXPECT_EQ(game.platform.scenes.currentName(), "screen_loadmainmenu");
    // The one extra child is the splash. After the next 50 ms the count must be back at its old
    // value, or the splash has outlived its scene.
    EXPECT_EQ(top.size(), before + 1);
    EXPECT_TRUE(game.app.glyphText.findCharset("FONT1"));
    EXPECT_TRUE(game.app.gameNetwork.bGameNetworkInitialized);
    EXPECT_FALSE(game.platform.alerts.current());

    game.wait(50ms);
    EXPECT_EQ(game.platform.scenes.currentName(), "clsOptionScreen");
    EXPECT_EQ(top.size(), before);
    EXPECT_TRUE(music.isPlaying());
}

TEST(OldEntry, SaysWhyThereAreNoLeaderboards) {
    for (const auto& [platformName, reason] :
         {std::pair{"Android", "product key"}, {"Win", "no leaderboard"}}) {
        Game game(platformName, {.openfeint = {.prodKey = "key"}});
        main_old(game.app);
        const Alert* const alert = game.platform.alerts.current();
        ASSERT_TRUE(alert);
        EXPECT_NE(alert->message.find(reason), std::string::npos);
        EXPECT_FALSE(game.app.gameNetwork.bGameNetworkInitialized);
    }
}

TEST(OldEntry, TestMessagesComeEverySecondUntilTheirOwnerEnds) {
    Game game;
    Scope owner;
    setOutBuffer(owner, game.platform.timers, game.app.connect);
    game.wait(2500ms);
    owner.renew();
    // A timer that outlived its owner would add about a dozen messages in these 12 s to the 3
    // expected.
    game.wait(12s);
    EXPECT_EQ(game.standins.server.received("").size(), 3U);
}

TEST(OldPlayer, PreloadsFasterAndLetsAFileFinish) {
    TestPlatform test;
    zOld_clsPlayer player(test.platform);
    player.setTheme("zkk");
    const Scope screen;
    int files = 0;
    Millis doneAt{};
    player.loading(screen, {[&](double) { ++files; }, [&] { doneAt = test.platform.clock.now(); }});
    test.wait(3s);
    // Preloading takes 80 ms a file, to within one frame. The 3 s wait has room for 37 files (2960
    // ms); with more, doneAt would still be 0 here.
    EXPECT_NEAR(doneAt.count(), files * 80, frameTime.count());

    player.music.play("mainMenu");
    player.music.stop("mainMenu", StopHow::breakNow);
    EXPECT_TRUE(test.platform.audio.isBusy(1));
}

} // namespace
} // namespace zindle
