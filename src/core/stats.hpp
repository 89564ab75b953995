// The statistics logger: counts events in the profile and queues them for the maker's server.
#pragma once

#include "core/connect.hpp"
#include "core/user_data.hpp"

namespace zindle {

class clsStats {
public:
    /// Registers with the link as the listener "stats", and logs the restarts of the link's watchdog.
    clsStats(const Config& config, UserData& userData, clsConnect& connect);

    /// `param` is a text, a number, a Json, or `JsonValue::record({{"when", "tutorial"}})`.
    void logEvent(std::string_view name, const JsonValue& param = {});

    /// The player's social id, which every event carries. The social wrapper sets it once it is known.
    JsonValue fbId;

private:
    [[nodiscard]] bool isSent(std::string_view name) const;

    const Config& config_;
    StatsFilter& filter_;
    clsConnect& connect_;
    Scope listening_;
};

} // namespace zindle
