// The player's saved profile. The initial values are those of a new one.
#pragma once

#include "core/game_mode.hpp"
#include "core/json_value.hpp"
#include "core/profile/luck_fields.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace zindle {

class Random;

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

struct ModeState {
    int step = 0; ///< classic: the number of the newest step record, 0 before the first
    std::int64_t score = 0;
    std::int64_t hScore = 0;
};

struct GameSetting {
    int isFirstStart = 1;
    bool showHowToPlay = false;
    ModeState normal;
    ModeState blitz;

    ModeState& of(GameMode mode) { return mode == GameMode::normal ? normal : blitz; }
    [[nodiscard]] const ModeState& of(GameMode mode) const {
        return mode == GameMode::normal ? normal : blitz;
    }
};

/// The player at the social network, with values of whatever kind the service gave.
struct SocialProfile {
    JsonValue Id = 0;
    JsonValue Name = 0;
    JsonValue Birthday = 0;
    JsonValue Gender = 0;
    JsonValue Timezone = 0;
    JsonValue Locale = 0;
    JsonValue Location = 0;
    JsonValue Verified = 0;
    std::string fbInviteFriendMess = "Let's play Zindle Kib-Kib, a new amazing logic puzzle! "
                                     "Click here to download any device and start playing!";
    std::string fbShareText = "My score is {hScore}. Do you have enough skill to beat me?";
};

struct StatsFilter {
    /// The events that are sent while `isLogAllEvent` is false.
    ByName<bool> logEventList{{"applicationStart", true},
                              {"applicationResume", true},
                              {"applicationSuspend", true},
                              {"applicationExit", true}};
    bool isLogAllEvent = true;
    std::optional<std::int64_t> eventCounter = 0; ///< where a file lacks it, the next event is number 0
};

/// One announcement waits for the boolean true and another for the number 1, so the kind matters:
/// compare with `PopupSwitch(true)` or `PopupSwitch(1)`.
using PopupSwitch = std::variant<int, bool>;

struct PopupEntry {
    PopupSwitch isShow = 0;
    std::optional<int> showTime; ///< a second of the session
    JsonValue body;              ///< a JSON object or absent; the kinds inside are the reader's to check
};

/// The announcements "updateNewVer" and "fbLogin", switched off.
ByName<PopupEntry> shippedPopups();

enum class GameState { menu, game };

/// The messages to the maker's server that wait for its acknowledgement, the game's own and its answers to
/// the server's commands, by id, each as it travels. They are saved with the profile, so that what the game
/// could not deliver before it ended goes with the first request of the next start.
struct WaitingMessages {
    std::map<std::string, JsonValue, std::less<>> byId;
};

struct UserData : LuckFields {
    int sessionCount = 0;
    int sessionTime = 0; ///< seconds since the last start or resume
    std::vector<std::string> prevVer;
    std::string currVer;
    GameState gameState = GameState::menu;

    GameSetting gameSetting;
    std::int64_t hScore = 0; ///< the best classic score as of the last save
    int stepBack = 10;
    ByName<int> exist{{"coin", 10}}; ///< the inventory
    std::optional<int> totalCredits;

    double soundVolume = 0.5;
    double musicVolume = 0.5;
    bool soundOn = true;
    bool musicOn = true;

    double BoxFillPercent = 0;
    double sbShinePercent = 90;
    double sbShineScale = 1.5;
    int sbShineTime = 500;               ///< milliseconds
    std::optional<double> currFartValue; ///< only the older luck slider keeps it

    int stbkBalloonStep = 3;
    int facebookBalloonStep = 10;
    int BalloonTouchable = 1;
    int isShowFacebook = 1;
    int isForceShowFacebookBalloon = 0;
    int isHintOn = 1;
    int isHintAvailable = 1;

    double pPrize = 20;
    ByName<int> pPrizeItem{{"Coin / 1", 77},      {"Love", 70},     {"Piggy Bank", 60},
                           {"Cherry", 58},        {"Pretzel", 55},  {"Star", 45},
                           {"Step Back / 1", 10}, {"Coins / 5", 8}, {"Coins / 10", 3}};

    bool isFbLogin = false;
    SocialProfile fb;
    StatsFilter stats;
    ByName<PopupEntry> popup = shippedPopups();
    WaitingMessages connectOutBuffer;

    // Copied from the settings at every start.
    int isDebug = 0;
    std::string market;
    double contentWidth = 0;
    double contentHeight = 0;
    double mapScale = 1;

    /// The JSON that the profile was read from. It carries the fields that this build has no use for.
    JsonValue source;
};

/// The profile as it would be saved.
JsonValue profileJson(const UserData& userData);

/// A field that is missing, of the wrong kind or of an absurd size takes its default.
UserData readProfile(const JsonValue& source);
/// Reads over `userData` each field that `source` holds fit for it; every other field keeps its value. Gives
/// the paths, such as "gameSetting/normal/step", of the fields that `source` holds but that are unfit.
std::vector<std::string> readProfile(const JsonValue& source, UserData& userData);

/// A title of `pPrizeItem`, drawn by weight; the empty text when nothing has any weight.
std::string getPrizeFromUserData(const UserData& userData, Random& random);

} // namespace zindle
