/*
 * Chooses a leaderboard service by the device's platform name and passes starting, submitting and
 * showing on to it. provider() and boardId() are worked out anew on each call, so a change of game
 * mode takes effect at once. Where the service starts with a sign-in callback, a successful
 * sign-in leads to a query for the top three scores, and its answer to loading the player in first
 * place.
 */
#include "social/game_network.hpp"

#include "core/config.hpp"
#include "core/user_data.hpp"
#include "social/friend_scores.hpp"

namespace zindle {

clsGameNetwork::clsGameNetwork(Platform& platform, Config& config, UserData& userData,
                               LeaderboardService& service)
    : platform_(platform), config_(config), userData_(userData), service_(service) {}

void clsGameNetwork::init(Occasion occasion) {
    if (provider() == Provider::gamecenter && occasion == Occasion::onStart) {
        service_.start(*this, [this](bool isSignedIn) { initCallback(isSignedIn); });
    } else if (provider() == Provider::openfeint && occasion == Occasion::onGame &&
               !bGameNetworkInitialized) {
        const LeaderboardAccount& account = config_.openfeint;
        service_.start({account.prodKey, account.prodSec, account.displayName, account.appId});
    } else {
        // Also reached on a supported platform when the occasion is the other one, or when
        // openfeint has already been started.
        platform_.console.print("Game Network Initialization canceled - unsupported platform detected");
        return;
    }
    // Says that a start was requested, not that anyone is signed in.
    bGameNetworkInitialized = true;
}

void clsGameNetwork::onSubmitScore() {
    bFirstScoresSend = true;
    const auto board = boardId();
    if (!config_.isNetworkAvailable || !board)
        return;
    // A board id exists only when there is a current mode, so the check above also covers this
    // dereference. A score that cannot be read back is submitted as 0.
    const JsonValue score = config_.scoreText(userData_.gameSetting.of(*config_.currGameMode).score);
    service_.setHighScore(*board, readScore(*score).value_or(0));
}

void clsGameNetwork::onShowBoards() {
    if (!config_.isNetworkAvailable)
        offlineAlert();
    else if (provider() == Provider::gamecenter)
        service_.showLeaderboards({.category = boardId(), .timeScope = TimeScope::week});
    else if (provider() == Provider::openfeint)
        service_.showLeaderboards({});
}

// The order matters: the service is started before it is given a score, and the score is submitted
// before the boards open.
void clsGameNetwork::submitAndShowBoards() {
    if (provider() == Provider::openfeint && !bGameNetworkInitialized)
        init(Occasion::onGame);
    onSubmitScore();
    onShowBoards();
}

clsGameNetwork::Provider clsGameNetwork::provider() const {
    const std::string& name = platform_.device.platformName;
    if (name == "iPhone OS")
        return Provider::gamecenter;
    return name == "Android" ? Provider::openfeint : Provider::none;
}

std::optional<std::string> clsGameNetwork::boardId() const {
    if (provider() == Provider::none || !config_.currGameMode)
        return std::nullopt;
    const auto& boards =
        (provider() == Provider::gamecenter ? config_.gamecenter : config_.openfeint).leaderboard;
    // Any mode other than normal uses the blitz board.
    return (config_.currGameMode == GameMode::normal ? boards.highest_score : boards.blitz_highest_score).id;
}

void clsGameNetwork::initCallback(bool isSignedIn) {
    if (!isSignedIn)
        return;
    const ScoreQuery topThree{.view = {.category = boardId(), .timeScope = TimeScope::allTime},
                              .playerScope = PlayerScope::global,
                              .firstRank = 1,
                              .lastRank = 3};
    service_.loadScores(topThree, *this, [this](const auto& scores) { requestCallback(scores); });
}

void clsGameNetwork::requestCallback(const std::vector<RankedScore>& scores) {
    // An empty result, or a first entry without a player id, ends the chain here.
    if (!scores.empty() && !scores.front().playerID.empty())
        service_.loadPlayers({scores.front().playerID});
}

void clsGameNetwork::offlineAlert() {
    platform_.alerts.show(
        {.title = "Game Network Offline", .message = "Please check your internet connection."});
}

} // namespace zindle
