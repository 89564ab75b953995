/*
 * Checks which calls clsGameNetwork makes to a leaderboard service on each platform, and what
 * LocalLeaderboards keeps on file. In the first part a recording service notes the calls as text
 * and answers inside the call, so a test compares the whole sequence without running frames. In
 * the second part a new LocalLeaderboards on the same platform plays the restart, and its alert
 * shows what was stored.
 */
#include "social/game_network.hpp"
#include "standin/local_leaderboards.hpp"
#include "support/test_core.hpp"

#include <gmock/gmock.h>

namespace zindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Occasion = clsGameNetwork::Occasion;

/// Notes every call, and answers at once.
struct RecordedService : LeaderboardService {
    // Calling the handler before returning lets whatever follows a successful start be recorded
    // within the same init.
    void start(const Owner&, StartHandler onStarted) override {
        calls.emplace_back("start");
        onStarted(true);
    }
    void start(const LeaderboardKeys& keys) override { calls.push_back("start " + keys.productKey); }
    void setHighScore(const std::string& board, std::int64_t value) override {
        calls.push_back(fmt::format("submit {} {}", board, value));
    }
    void loadScores(const ScoreQuery& query, const Owner&, ScoresHandler onLoaded) override {
        // "none" marks a query without a category, as happens while no game mode is set.
        calls.push_back(fmt::format("load {} {}-{}", query.view.category.value_or("none"), query.firstRank,
                                    query.lastRank));
        onLoaded(scores);
    }
    void loadPlayers(const std::vector<std::string>& ids) override {
        // Only the first id is noted; at() throws on an empty list, so a call without ids would
        // fail the test.
        calls.push_back("players " + ids.at(0));
    }
    void showLeaderboards(const LeaderboardView& view) override {
        calls.push_back("show " + view.category.value_or("all"));
    }

    std::vector<RankedScore> scores;
    std::vector<std::string> calls;
};

// The score in play and the best score differ, so a submitted 12300 shows that 123 was taken and
// not 999.
struct Game : TestCore {
    explicit Game(std::string platformName)
        : TestCore({.device = {.platformName = std::move(platformName)}}) {
        userData.gameSetting.normal = {.score = 123, .hScore = 999};
    }

    RecordedService service;
    // Declared after service, to which it is handed, so that it is built later and destroyed
    // earlier.
    clsGameNetwork network{platform, config, userData, service};
};

TEST(GameNetwork, IPhoneStartsWithTheApplicationAndSubmitsTheScoreInPlay) {
    Game game("iPhone OS");
    game.network.init(Occasion::onGame);
    EXPECT_FALSE(game.network.bGameNetworkInitialized);
    game.network.init(Occasion::onStart);
    game.network.onSubmitScore();
    // The exchange empties the record for the second half. With no mode set, the load names no
    // category and onSubmitScore submits nothing.
    EXPECT_THAT(std::exchange(game.service.calls, {}), ElementsAre("start", "load none 1-3"));

    // Now that the load returns scores, the players are asked for as well, beginning with the id
    // of the best rank.
    game.service.scores = {{"first", 900}, {"second", 800}};
    game.config.currGameMode = GameMode::normal;
    game.network.init(Occasion::onStart);
    game.network.onSubmitScore();
    // The blitz score was never set, so 0 is submitted, and the board shown is that of the current
    // mode.
    game.config.currGameMode = GameMode::blitz;
    game.network.submitAndShowBoards();
    EXPECT_THAT(game.service.calls,
                ElementsAre("start", "load highestScore 1-3", "players first", "submit highestScore 12300",
                            "submit blitzHighestScore 0", "show blitzHighestScore"));
}

TEST(GameNetwork, AndroidStartsOnceWithTheFirstButton) {
    Game game("Android");
    // On Android this occasion makes no call; the service starts with the first
    // submitAndShowBoards, and the second does not start it again.
    game.network.init(Occasion::onStart);
    game.config.currGameMode = GameMode::normal;
    game.network.submitAndShowBoards();
    game.network.submitAndShowBoards();
    const std::string submit = "submit " + game.config.openfeint.leaderboard.highest_score.id + " 12300";
    EXPECT_THAT(game.service.calls, ElementsAre("start " + game.config.openfeint.prodKey, submit, "show all",
                                                submit, "show all"));
}

TEST(GameNetwork, NothingReachesTheServiceOfflineOrOnOtherPlatforms) {
    Game offline("iPhone OS");
    offline.config.currGameMode = GameMode::normal;
    offline.config.isNetworkAvailable = false;
    offline.network.submitAndShowBoards();
    EXPECT_THAT(offline.service.calls, IsEmpty());
    // The flag must stay set, since no score has gone out yet.
    EXPECT_TRUE(offline.network.bFirstScoresSend);
    ASSERT_TRUE(offline.platform.alerts.current());
    EXPECT_EQ(offline.platform.alerts.current()->title, "Game Network Offline");

    Game desktop("Win");
    desktop.config.currGameMode = GameMode::normal;
    desktop.network.init(Occasion::onStart);
    desktop.network.submitAndShowBoards();
    EXPECT_THAT(desktop.service.calls, IsEmpty());
    EXPECT_TRUE(desktop.hasPrinted("unsupported platform"));
}

// The temporary object has only the file to read from. The message is copied before the press,
// which closes the alert that holds it.
std::string sheetAfterRestart(Platform& platform) {
    LocalLeaderboards(platform, {}).showLeaderboards({});
    std::string message = platform.alerts.current()->message;
    platform.alerts.press(1);
    return message;
}

TEST(LocalLeaderboards, KeepTheBestOfEachBoardAcrossRestarts) {
    TestPlatform test;
    LocalLeaderboards boards(test.platform, {});
    boards.setHighScore("highestScore", 1'234'500);
    // Lower than the stored best, so it must not replace it.
    boards.setHighScore("highestScore", 700);
    boards.setHighScore("blitzHighestScore", 800);
    test.platform.http.setReachable(false);
    // A score submitted while the network is unreachable is not kept, even after a minute: the
    // sheet still says 800.
    boards.setHighScore("blitzHighestScore", 900);
    test.wait(60s);
    EXPECT_EQ(sheetAfterRestart(test.platform), "Highest Score: 1,234,500\nBlitz Highest Score: 800");

    test.platform.http.setReachable(true);
    boards.setHighScore("blitzHighestScore", 950);
    // No frame runs between the score and the exit, so 950 has to be on file without waiting for
    // one.
    test.platform.life(LifeEvent::exit);
    EXPECT_EQ(sheetAfterRestart(test.platform), "Highest Score: 1,234,500\nBlitz Highest Score: 950");
}

TEST(LocalLeaderboards, StartAfreshFromADamagedFile) {
    TestPlatform test;
    // In turn: nothing, broken text, no object, values of the wrong type or sign, and numbers too
    // large for a signed 64-bit score. Each must read as no score at all.
    for (const auto* garbage : {"", "\xff{", "[1]", R"({"highestScore": "9", "blitzHighestScore": -4})",
                                R"({"highestScore": 1e300, "blitzHighestScore": 18446744073709551615})"}) {
        ASSERT_TRUE(test.platform.files.write(LocalLeaderboards::fileName, garbage));
        EXPECT_EQ(sheetAfterRestart(test.platform), "Highest Score: none yet\nBlitz Highest Score: none yet")
            << garbage;
    }
}

} // namespace
} // namespace zindle
