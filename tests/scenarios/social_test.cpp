#include "programs/drive/screen_view.hpp"
#include "scenarios/play.hpp"
#include "social/friend_image.hpp"

namespace zindle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr int samplePeople = 38; // the friends and the player
constexpr auto openBoard = "tap facebook; wait 3000";

/// Starts a classic game and clears four boxes in it.
void scoreInClassic(Play& play, std::string_view beforeTheMove = "wait 0") {
    play.startClassic({"r..rrr", "b....."});
    // Runs when the game has started but the move is still to come, so a login or a lost network
    // is in place when the score is made.
    play(beforeTheMove);
    play("swipe 1 1 2 1; wait 2000");
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_GT(play.profile().gameSetting.normal.score, 0);
}

std::string shownScore(const Play& play) {
    return play.app().config.showScore(play.profile().gameSetting.normal.score);
}

/// Presses the open alert's button and gives "title: message".
std::string dismissAlert(Play& play) {
    // The alert is copied before its button is pressed, as the press takes it away.
    const Json alert = play.state()["alert"];
    play("alert 1; wait 1000");
    return textOf(alert, "title") + ": " + textOf(alert, "message");
}

void scrollToTheEnd(Play& play) {
    // Ten upward drags of 440 each, with 1.5 s after each for the list to come to rest.
    for (int drag = 0; drag < 10; ++drag)
        play("touch began 200 780; touch moved 200 700; touch moved 200 340; touch ended 200 340; wait 1500");
}

// Counts the pictures kept in the documents folder, where their names begin with "fb_".
std::ptrdiff_t avatarFiles(const Play& play) {
    return std::ranges::count_if(
        std::filesystem::directory_iterator(play.documents.path()),
        [](const auto& file) { return file.path().filename().string().starts_with("fb_"); });
}

TEST(SocialScenario, LogsInRanksSharesAndInvitesOnEveryDevice) {
    for (const auto* device : {"phone", "tablet", "android", "simulator"}) {
        SCOPED_TRACE(device);
        Play play({"--device", device});
        scoreInClassic(play);
        play(openBoard);
        EXPECT_THAT(play.popups(), ElementsAre("clsAchievementBoard"));
        EXPECT_THAT(play.texts(), IsSupersetOf({"1", "2", "++", "Me", "Jelly Bean"}));
        EXPECT_EQ(visibleIn<clsFbFriendImage>(play.app().platform.stage.root()).size(), samplePeople);
        EXPECT_EQ(avatarFiles(play), samplePeople);

        play("tap facebook_share; wait 500");
        EXPECT_THAT(dismissAlert(play), HasSubstr("OK!"));

        scrollToTheEnd(play);
        // The buttons come in a list and the script counts from 1, so the list's size names its
        // last button. The name is read from that button's row before the tap.
        const auto invites = findButtons(play.app().platform, "inviteFbFriend");
        const std::string name = invites.back()->parentGroup->text("fbFriendName")->getText();
        play(fmt::format("tap inviteFbFriend {}; wait 500", invites.size()));
        EXPECT_THAT(dismissAlert(play), HasSubstr(name));

        play("tap close; wait 1000");
        EXPECT_THAT(play.popups(), IsEmpty());
        EXPECT_THAT(play.events(), IsSupersetOf({"clsFacebook_login_ok", "clsFacebook_requestMeFeed_ok",
                                                 "clsFbFriend_tap_invite", "clsAchievementBoard_tap_close"}));
        play.restart();
        EXPECT_TRUE(play.profile().isFbLogin);
    }
}

TEST(SocialScenario, TheAnnouncementAndTheContinuePopupLeadToTheBoard) {
    Play play;
    play("open clsPopupA; wait 500; tap b; wait 3000");
    EXPECT_THAT(play.popups(), ElementsAre("clsAchievementBoard"));

    // With a step already made, the play button leads to a popup about the running game. Its
    // playonline button opens the board, and closing the board must show that popup again.
    play.profile().gameSetting.normal.step = 1;
    play("tap close; wait 1000; tap play; wait 600; tap playonline; wait 3000");
    EXPECT_THAT(play.texts(), Contains("Me"));
    play("tap close; wait 1000");
    EXPECT_THAT(play.popups(), ElementsAre("clsPopupResetGame"));
}

TEST(SocialScenario, ANewHighScoreReachesTheServerAfterALogin) {
    Play play;
    scoreInClassic(play, "tap facebook; wait 3000; tap close; wait 1000");
    // Long enough for the game's next request to leave with the queued score.
    play("wait 11000");
    const auto sent = play.server().received("score");
    ASSERT_EQ(sent.size(), 1);
    // The score goes out as text with two zeros added: a best of 70 would be sent as "7000".
    EXPECT_EQ(sent[0]->at("data")["score"], fmt::format("{}00", play.profile().gameSetting.normal.hScore));
    EXPECT_EQ(sent[0]->at("data")["meId"], *play.profile().fb.Id);
}

TEST(SocialScenario, OfflineAndBack) {
    Play play;
    // The network goes down after the start and before the move, so the score is made offline.
    scoreInClassic(play, "network down");
    play("tap gamecenter");
    EXPECT_THAT(dismissAlert(play), HasSubstr("Game Network Offline"));
    play(openBoard);
    EXPECT_THAT(dismissAlert(play), HasSubstr(play.app().config.txt.get("checkNetworkConnection")));
    EXPECT_THAT(play.popups(), IsEmpty());
    EXPECT_THAT(play.texts(), Not(Contains("Me")));

    // The network's return submits the score that was made without it.
    play("network up; wait 100");
    play.drive->game.standins.leaderboards.showLeaderboards({});
    EXPECT_THAT(dismissAlert(play), HasSubstr("Highest Score: " + shownScore(play)));
    play(openBoard);
    EXPECT_THAT(play.texts(), Contains("Me"));
}

TEST(SocialScenario, BothLeaderboardServicesKeepTheBestScoreAcrossARestart) {
    for (const auto& [device, button] : {std::pair{"phone", "gamecenter"}, {"android", "openfeint_round"}}) {
        SCOPED_TRACE(device);
        Play play({"--device", device});
        scoreInClassic(play);
        const std::string best = "Leaderboards: Highest Score: " + shownScore(play);
        play(fmt::format("tap {}", button));
        EXPECT_EQ(dismissAlert(play), best + "\nBlitz Highest Score: none yet");

        play.restart();
        play.startBlitz();
        // Blitz runs out within the 65 s without a move. Its score of 0 is submitted and replaces
        // "none yet", while the classic best from before the restart stays.
        play(fmt::format("wait 65000; tap {}", button));
        EXPECT_EQ(dismissAlert(play), best + "\nBlitz Highest Score: 0");
    }
}

} // namespace
} // namespace zindle
