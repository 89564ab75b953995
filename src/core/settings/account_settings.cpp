#include "core/settings/account_settings.hpp"

#include "core/json_value.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>

namespace zindle {
namespace {

using Fault = std::optional<std::string>;

/// Every setting by its dotted path, such as "openfeint.prodKey". One path may stand for several.
using Slots = std::multimap<std::string, std::string*>;

void addLeaderboardSlots(Slots& slots, const std::string& service, LeaderboardAccount& account) {
    const auto addBoard = [&](const std::string& key, LeaderboardInfo& board) {
        slots.emplace(service + ".leaderboard." + key + ".name", &board.name);
        slots.emplace(service + ".leaderboard." + key + ".id", &board.id);
    };
    slots.emplace(service + ".displayName", &account.displayName);
    addBoard("highest_score", account.leaderboard.highest_score);
    addBoard("blitz_highest_score", account.leaderboard.blitz_highest_score);
}

Slots slotsOf(AccountSettings& settings) {
    Slots slots{
        {"cryptKey", &settings.cryptKey},
        {"pingUrl", &settings.pingUrl},
        {"facebookAppId", &settings.facebookAppId},
        {"flurryId", &settings.flurryKeys.android},
        {"flurryId", &settings.flurryKeys.iPhone},
        {"flurryId", &settings.flurryKeys.iPad},
        {"flurryKeys.android", &settings.flurryKeys.android},
        {"flurryKeys.iPhone", &settings.flurryKeys.iPhone},
        {"flurryKeys.iPad", &settings.flurryKeys.iPad},
        {"openfeint.appId", &settings.openfeint.appId},
        {"openfeint.prodKey", &settings.openfeint.prodKey},
        {"openfeint.prodSec", &settings.openfeint.prodSec},
        {"webSiteUrl", &settings.webSiteUrl},
        {"appStoreUrl", &settings.appStoreUrl},
        {"androidStoreUrl", &settings.androidStoreUrl},
        {"graphUrl", &settings.graphUrl},
    };
    addLeaderboardSlots(slots, "gamecenter", settings.gamecenter);
    addLeaderboardSlots(slots, "openfeint", settings.openfeint);
    return slots;
}

bool isGroup(const Slots& slots, const std::string& path) {
    const auto first = slots.lower_bound(path + '.');
    return first != slots.end() && first->first.starts_with(path + '.');
}

Fault fill(const Slots& slots, const std::string& prefix, const Json& record);

Fault fillOne(const Slots& slots, const std::string& path, const Json& value) {
    const std::string quoted = encodeJson(path); // keeps the message on one line
    if (isGroup(slots, path))
        return value.is_object() ? fill(slots, path + '.', value) : quoted + " must be a JSON object";
    const auto [first, last] = slots.equal_range(path);
    if (first == last)
        return "there is no setting " + quoted;
    if (!value.is_string())
        return quoted + " must be a text in double quotes";
    for (auto slot = first; slot != last; ++slot)
        *slot->second = value.get<std::string>();
    return {};
}

Fault fill(const Slots& slots, const std::string& prefix, const Json& record) {
    for (const auto& [name, value] : record.items())
        if (Fault fault = fillOne(slots, prefix + name, value))
            return fault;
    return {};
}

Fault read(const std::filesystem::path& file, AccountSettings& settings) {
    const std::ifstream stream(file);
    if (!stream)
        return "it cannot be opened";
    std::ostringstream text;
    text << stream.rdbuf();
    const JsonValue record = JsonValue::decode(text.str());
    if (!record->is_object())
        return "it must hold one JSON object";
    return fill(slotsOf(settings), "", *record);
}

} // namespace

std::optional<std::string> readAccountSettings(const std::filesystem::path& file, AccountSettings& settings) {
    AccountSettings changed = settings;
    if (const Fault fault = read(file, changed))
        return fmt::format("settings file {}: {}", file.string(), *fault);
    settings = std::move(changed);
    return {};
}

} // namespace zindle
