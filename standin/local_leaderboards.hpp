// Leaderboards with one player on them: the best score of each board, kept in a file and shown in a sheet.
#pragma once

#include "core/settings/account_settings.hpp"
#include "platform/accounts/leaderboard_service.hpp"
#include "platform/platform.hpp"

namespace zindle {

class LocalLeaderboards final : public LeaderboardService {
public:
    static constexpr auto fileName = "standin_leaderboards";

    /// Has the boards of the device's own service.
    LocalLeaderboards(Platform& platform, const AccountSettings& account);

    void start(const Owner& owner, StartHandler onStarted) override;
    void start(const LeaderboardKeys& /*keys*/) override {}
    void setHighScore(const std::string& board, std::int64_t value) override;
    void loadScores(const ScoreQuery& query, const Owner& owner, ScoresHandler onLoaded) override;
    void loadPlayers(const std::vector<std::string>& /*playerIDs*/) override {}
    void showLeaderboards(const LeaderboardView& view) override;

private:
    void read();
    void write();
    [[nodiscard]] std::string describe(const LeaderboardInfo& board) const;

    Platform& platform_;
    LeaderboardAccount::Boards boards_;
    std::map<std::string, std::int64_t> best_; ///< by board id
    Scope work_;
    Timer nextWrite_;
};

} // namespace zindle
