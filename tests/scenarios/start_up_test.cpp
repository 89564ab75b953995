// The start-up, the life cycle and the two scenes that only pass the player on.

#include "app/loading_scenes.hpp"
#include "programs/drive/screen_view.hpp"
#include "scenarios/play.hpp"

#include <fstream>

namespace zindle {
namespace {

using testing::Contains;
using testing::Not;

bool showsSplash(const Play& play) {
    // Compares picture references and not names, and counts an image as visible even when a scene
    // lies over it.
    const PictureRef splash = play.app().platform.pictures.load(play.app().config.img.start.bg.fn);
    return std::ranges::count(visibleIn<Image>(play.app().platform.stage.root()), splash, &Image::picture) >
           0;
}

Json savedProfile(const Play& play) {
    return Json::parse(std::ifstream(play.documents.path() / "user_data"));
}

TEST(StartUp, TheSplashLastsTenSecondsBeneathTheScenes) {
    Play play; // 8.5 s after the start
    EXPECT_EQ(play.scene(), "clsOptionScreen");
    EXPECT_TRUE(showsSplash(play));
    // 8.5 s and 1.6 s make 10.1 s, just past the ten seconds.
    play("wait 1600");
    EXPECT_FALSE(showsSplash(play));
}

TEST(StartUp, TheLoadingBarRunsOnePercentAheadUntilTheMenu) {
    Play play;
    play("open clsLoading; wait 100");
    // The cast gives null if another scene is showing, and the test then ends at the assertion.
    auto* const loading = dynamic_cast<clsLoading*>(play.app().platform.scenes.current());
    ASSERT_TRUE(loading);
    const double track = loading->image("button_white_long")->scaledSize().width;
    // The fill is measured against the track, so the expected values hold at any screen scale.
    const auto fill = [&] { return loading->image("button_blue_long")->scaledSize().width / track; };
    const auto words = [&] { return loading->text("loading")->getText(); };
    EXPECT_NEAR(fill(), 0.01, 1e-9);
    EXPECT_EQ(words(), "Loading 0");

    // The words cut the fraction off and do not round: 42.9 reads 42. The bar adds its one percent
    // even at 100 and ends at 1.01 of the track.
    loading->setBar(42.9);
    EXPECT_EQ(words(), "Loading 42");
    loading->setBar(100);
    EXPECT_NEAR(fill(), 1.01, 1e-9);
    EXPECT_EQ(words(), "Loading 100");

    // With the 100 ms above this makes 1100 ms, still short of the 1200.
    play("wait 1000");
    EXPECT_EQ(play.scene(), "clsLoading") << "it waits 1200 ms before the sounds load";
    play("wait 8000");
    EXPECT_EQ(play.scene(), "clsOptionScreen");
}

TEST(LifeCycle, SuspendAndExitCountTheirEventBeforeTheySave) {
    for (const char* event : {"suspend", "exit"}) {
        Play play;
        play(fmt::format("life {}", event));
        // An event counted after the save would leave the file one behind the profile in memory.
        EXPECT_EQ(savedProfile(play)["stats"]["eventCounter"], play.profile().stats.eventCounter) << event;
    }
}

TEST(LifeCycle, AResumeStartsTheSessionAgainAndLeavesTheMenuAndBlitzAlone) {
    Play play;
    // About 8.5 s have passed since the start, so the zero after the resume can only come from a
    // new session.
    EXPECT_GE(play.profile().sessionTime, 8);
    play("life resume; wait 100");
    EXPECT_EQ(play.scene(), "clsOptionScreen");
    EXPECT_EQ(play.profile().sessionTime, 0);

    play.startBlitz();
    play("wait 3000; life resume; wait 100");
    EXPECT_EQ(play.scene(), "screen_level");
    EXPECT_THAT(play.consoleLines, Not(Contains("reload scene after device resume")));
}

} // namespace
} // namespace zindle
