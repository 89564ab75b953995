#include "core/stats.hpp"

#include "core/profile/value_ranges.hpp"

namespace zindle {

clsStats::clsStats(const Config& config, UserData& userData, clsConnect& connect)
    : config_(config), filter_(userData.stats), connect_(connect) {
    connect.addListner(listening_, "stats");
    connect.watchDogRestart.listen(listening_, [this](std::string_view reason) {
        logEvent("connectWatchDogRestart_" + std::string(reason));
    });
}

void clsStats::logEvent(std::string_view name, const JsonValue& param) {
    // The count stops where the profile stops reading it, so that a saved count always reads back.
    constexpr auto highestCount = static_cast<std::int64_t>(sane::tally.high);
    filter_.eventCounter = filter_.eventCounter ? std::min(*filter_.eventCounter + 1, highestCount) : 0;
    if (!isSent(name))
        return;
    // Hours offline must not fill the memory with events: past a backlog they are only counted.
    connect_.setOutBufferUnlessBacklogged({
        .status = {.type = std::string(messageType::event),
                   .listener = "stats",
                   .eventName = std::string(name),
                   .eventCount = filter_.eventCounter},
        .data = JsonValue::record({{"appName", config_.appName}, {"param", param}, {"fbId", fbId}}),
    });
}

bool clsStats::isSent(std::string_view name) const {
    const auto entry = filter_.logEventList.find(name);
    return filter_.isLogAllEvent || (entry != filter_.logEventList.end() && entry->second);
}

} // namespace zindle
