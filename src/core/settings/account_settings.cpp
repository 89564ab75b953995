#include "core/settings/account_settings.hpp"

#include "core/json_value.hpp"
#include "platform/files.hpp"
#include "platform/net/web_address.hpp"
#include "platform/quoted.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <map>

namespace zindle {
namespace {

namespace fs = std::filesystem;
using Fault = std::optional<std::string>;

/// Far above what the settings take; reading more would only fill the memory.
constexpr std::uintmax_t largestFile = 1 << 20;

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
    const std::string name = inQuotes(path);
    if (isGroup(slots, path))
        return value.is_object() ? fill(slots, path + '.', value) : name + " must be a JSON object";
    const auto [first, last] = slots.equal_range(path);
    if (first == last)
        return "there is no setting " + name;
    if (!value.is_string())
        return name + " must be a text in double quotes";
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

/// Opening never waits, and what was opened is checked, not the name, so a pipe or a device put at the name
/// cannot hold the start. A link is followed, since pointing at a settings file kept elsewhere is what links
/// are for.
Fault readText(const fs::path& file, std::string& text) {
    PlainFile read = readPlainFile(file, largestFile, Links::follow);
    switch (read.fault) {
    case PlainFile::Fault::none: text = std::move(read.bytes); return {};
    case PlainFile::Fault::missing: return std::string("there is no such file");
    case PlainFile::Fault::notPlain:
        return std::string("it must be a plain file, not a folder, a device or a pipe");
    case PlainFile::Fault::tooLarge:
        return fmt::format("it must be a plain file of at most {} bytes", largestFile);
    case PlainFile::Fault::unreadable: break;
    }
    return fmt::format("it cannot be read ({})", read.error.message());
}

/// The addresses that the game fetches from. The others are only handed to the system, which knows their
/// schemes better: a phone's store has schemes of its own.
Fault checkAddresses(const AccountSettings& settings) {
    const std::pair<const char*, const std::string*> addresses[] = {
        {"pingUrl", &settings.pingUrl},
        {"graphUrl", &settings.graphUrl},
    };
    for (const auto& [name, address] : addresses)
        if (!parseWebAddress(*address))
            return fmt::format(
                "{} must be an http or https address with a host, such as https://example.org/",
                inQuotes(name));
    return {};
}

Fault read(const fs::path& file, AccountSettings& settings) {
    std::string text;
    if (Fault fault = readText(file, text))
        return fault;
    const JsonValue record = JsonValue::decodeStrictly(text);
    if (!record->is_object())
        return std::string("it must hold one JSON object");
    if (Fault fault = fill(slotsOf(settings), "", *record))
        return fault;
    return checkAddresses(settings);
}

} // namespace

std::optional<std::string> readAccountSettings(const fs::path& file, AccountSettings& settings) {
    AccountSettings changed = settings;
    if (Fault fault = read(file, changed))
        return fault;
    settings = std::move(changed);
    return {};
}

} // namespace zindle
