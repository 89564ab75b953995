// What belongs to the maker's accounts: keys, ids and addresses. These are the development values.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zindle {

struct LeaderboardInfo {
    std::string name;
    std::string id;
};

struct LeaderboardAccount {
    struct Boards {
        LeaderboardInfo highest_score;
        LeaderboardInfo blitz_highest_score;
    };

    std::string displayName = "ZindleKibKib";
    std::string appId;
    std::string prodKey;
    std::string prodSec;
    Boards leaderboard;
};

struct AccountSettings {
    struct AnalyticsKeys {
        std::string android = "DEVELOPMENT00ANDROID";
        std::string iPhone = "DEVELOPMENT000IPHONE";
        std::string iPad = "DEVELOPMENT00000IPAD";
    };

    std::string cryptKey = "development_key_of_zindle_kib_kib_0001";
    std::string pingUrl = "http://stats.zindle.invalid/ping2.php";
    std::string facebookAppId = "100000000000001";
    AnalyticsKeys flurryKeys;
    LeaderboardAccount gamecenter{
        .leaderboard = {{"Highest Score", "highestScore"}, {"Blitz Highest Score", "blitzHighestScore"}}};
    LeaderboardAccount openfeint{
        .appId = "100001",
        .prodKey = "DevelopmentProductKey1",
        .prodSec = "DevelopmentProductSecret0000000000000000001",
        .leaderboard = {{"Highest Score", "1000001"}, {"Blitz Highest Score", "1000002"}}};

    /// Only shown or handed to the system, so any text will do: a phone's store has schemes of its own,
    /// such as "market://details?id=...".
    std::string webSiteUrl = "https://www.zindle.example/";
    std::string appStoreUrl = "https://appstore.example/app/id100000001?mt=8";
    std::string androidStoreUrl = "https://androidstore.example/details?id=example.zindle.kibkib";
    /// The social network's graph host, without a closing slash.
    std::string graphUrl = "https://graph.social.invalid";
};

/// Replaces the settings that the JSON file names. On a fault it changes nothing and gives one line that
/// says what is wrong with the file, such as "it must hold one JSON object". That line never holds a value
/// of the file, which may be a key.
[[nodiscard]] std::optional<std::string> readAccountSettings(const std::filesystem::path& file,
                                                             AccountSettings& settings);

} // namespace zindle
