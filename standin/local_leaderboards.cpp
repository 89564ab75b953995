/*
 * Keeps the best score of each board in memory and answers queries from there, with a short delay
 * like that of a network. Scores are read from the file once, at construction. A new best changes
 * the map at once and books a delayed write, which is brought forward when the app is suspended or
 * exits.
 */
#include "standin/local_leaderboards.hpp"

#include "core/config.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

constexpr Millis latency = 200ms;
/// A record run beats its score with every move, and a write waits for the disk.
constexpr auto writeDelay = 60s;
constexpr auto playerId = "local";

} // namespace

LocalLeaderboards::LocalLeaderboards(Platform& platform, const AccountSettings& account)
    : platform_(platform),
      boards_(
          (platform.device.platformName == "Android" ? account.openfeint : account.gamecenter).leaderboard) {
    read();
    platform.lifeCycle.listen(work_, [this](LifeEvent event) {
        if (nextWrite_.isPending() && (event == LifeEvent::suspend || event == LifeEvent::exit))
            write();
    });
}

void LocalLeaderboards::start(const Owner& owner, StartHandler onStarted) {
    // Reachability is asked when the delay is over, not at the call.
    platform_.timers.after(owner, latency, [&http = platform_.http, onStarted = std::move(onStarted)] {
        onStarted(http.isReachable());
    });
}

void LocalLeaderboards::setHighScore(const std::string& board, std::int64_t value) {
    const auto known = best_.find(board);
    // A score that only equals the best is ignored, and one that arrives while the network is
    // unreachable is dropped.
    if (!platform_.http.isReachable() || (known != best_.end() && known->second >= value))
        return;
    best_[board] = value;
    // A pending write is not pushed back, so a run of records cannot postpone it forever: one made
    // 10 s after the first is saved with it 50 s later.
    if (!nextWrite_.isPending())
        nextWrite_ = platform_.timers.after(work_, writeDelay, [this] { write(); });
}

void LocalLeaderboards::loadScores(const ScoreQuery& query, const Owner& owner, ScoresHandler onLoaded) {
    std::vector<RankedScore> scores;
    const auto known = best_.find(query.view.category.value_or(boards_.highest_score.id));
    // The one player holds rank 1, so a query that starts further down gets an empty list, as does
    // a board without a score. The list is fixed now, and later records do not alter it.
    if (known != best_.end() && query.firstRank == 1 && platform_.http.isReachable())
        scores.push_back({playerId, known->second});
    platform_.timers.after(owner, latency, [scores, onLoaded = std::move(onLoaded)] { onLoaded(scores); });
}

void LocalLeaderboards::showLeaderboards(const LeaderboardView& /*view*/) {
    platform_.alerts.show(
        {.title = "Leaderboards",
         .message = describe(boards_.highest_score) + '\n' + describe(boards_.blitz_highest_score),
         .buttons = {"Done"}});
}

std::string LocalLeaderboards::describe(const LeaderboardInfo& board) const {
    const auto known = best_.find(board.id);
    return fmt::format("{}: {}", board.name,
                       known == best_.end() ? "none yet" : Config::addComasToScores(known->second));
}

/// Whatever in the file is not a score is passed over.
void LocalLeaderboards::read() {
    const JsonValue stored = JsonValue::decode(platform_.files.read(Folder::documents, fileName).bytes);
    // Anything but a JSON object leaves the boards empty.
    if (!stored->is_object())
        return;
    for (const auto& entry : stored->items())
        if (entry.value().is_number_integer() && entry.value().get<std::int64_t>() >= 0)
            best_[entry.key()] = entry.value().get<std::int64_t>();
}

void LocalLeaderboards::write() {
    // Needed when a life cycle event brings the write forward, as the timer would otherwise write
    // again. After a failure the scores stay in memory, and the next record books a new write.
    nextWrite_.cancel();
    if (!platform_.files.write(fileName, encodeJson(best_)))
        platform_.console.print("The leaderboards could not be saved");
}

} // namespace zindle
