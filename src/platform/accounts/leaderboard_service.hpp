// The platform's leaderboard service, as far as the game uses it.
#pragma once

#include "platform/owner.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zindle {

/// What a service that is not part of the system wants to know about the game.
struct LeaderboardKeys {
    std::string productKey;
    std::string productSecret;
    std::string displayName;
    std::string appId;
};

enum class PlayerScope { global, friendsOnly };
enum class TimeScope { today, week, allTime };

struct LeaderboardView {
    std::optional<std::string> category; ///< the board's id; without one the service chooses
    TimeScope timeScope = TimeScope::allTime;
};

struct ScoreQuery {
    LeaderboardView view;
    PlayerScope playerScope = PlayerScope::global;
    int firstRank = 1;
    int lastRank = 1;
};

struct RankedScore {
    std::string playerID;
    std::int64_t value = 0;
};

/// Handlers run later, and only while their owner lasts.
class LeaderboardService {
public:
    using StartHandler = std::function<void(bool isSignedIn)>;
    using ScoresHandler = std::function<void(const std::vector<RankedScore>&)>;

    virtual ~LeaderboardService() = default;

    /// Starts the service of iPhone OS, which knows the game already.
    virtual void start(const Owner& owner, StartHandler onStarted) = 0;
    /// Starts the service of Android.
    virtual void start(const LeaderboardKeys& keys) = 0;

    virtual void setHighScore(const std::string& board, std::int64_t value) = 0;
    virtual void loadScores(const ScoreQuery& query, const Owner& owner, ScoresHandler onLoaded) = 0;
    virtual void loadPlayers(const std::vector<std::string>& playerIDs) = 0;
    /// Opens the service's own screen over the game.
    virtual void showLeaderboards(const LeaderboardView& view) = 0;
};

} // namespace zindle
