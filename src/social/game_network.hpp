// The platform's leaderboards, one for each mode: starting the service, submitting scores, showing the
// boards.
#pragma once

#include "platform/accounts/leaderboard_service.hpp"

namespace zindle {

class Config;
class Platform;
struct UserData;

class clsGameNetwork final : public Owner {
public:
    /// iPhone OS starts its service with the application, Android when the player first asks for the boards.
    enum class Occasion { onStart, onGame };

    clsGameNetwork(Platform& platform, Config& config, UserData& userData, LeaderboardService& service);

    bool bGameNetworkInitialized = false;
    /// A submission has been asked for, online or not, so the network's return is worth another.
    bool bFirstScoresSend = false;

    void init(Occasion occasion);
    /// Submits the score of the game in play to its mode's board.
    void onSubmitScore();
    /// Opens the service's screen, or says that the network is offline.
    void onShowBoards();

    /// What every leaderboard button does: submits the score and shows the boards. On Android it starts the
    /// service first if nothing has yet.
    void submitAndShowBoards();

private:
    enum class Provider { none, gamecenter, openfeint };

    [[nodiscard]] Provider provider() const;
    [[nodiscard]] std::optional<std::string> boardId() const;
    void initCallback(bool isSignedIn);
    void requestCallback(const std::vector<RankedScore>& scores);
    void offlineAlert();

    Platform& platform_;
    Config& config_;
    UserData& userData_;
    LeaderboardService& service_;
};

} // namespace zindle
