/*
 * Checks that a profile survives saving and loading, whatever its file holds: nothing, an older
 * layout, wrong kinds, absurd numbers or unknown fields. Most tests write a profile into a
 * temporary folder, start a game on it, and look at the user data in memory or at the file after a
 * forced save. The folder outlives each game, so a restart reads what the game before it saved.
 * The last test draws prizes from a profile without any file.
 */
#include "core/profile/profile_fields.hpp"
#include "support/test_core.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace zindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProfileTest : public testing::Test {
protected:
    UserData& startWith(std::string_view profile) {
        // The stream is a temporary, so the file is complete and closed before the restart reads
        // it. The old game still exists here and is destroyed after the write, so its end must not
        // save, or it would overwrite this profile.
        std::ofstream(documents.path() / "user_data") << profile;
        return restart();
    }

    // References to the user data of the earlier game are dead after this call.
    UserData& restart() {
        game.reset();
        return game.emplace(PlatformSetup{.documents = documents.path()}).userData;
    }

    Json saved() {
        EXPECT_TRUE(game->saves.saveOnExit());
        return *game->config.loadObjectDirect("user_data");
    }

    TempFolder documents;
    std::optional<TestCore> game;
};

TEST_F(ProfileTest, TheFirstStartWritesBothFilesAndCountsItself) {
    restart();
    EXPECT_EQ(*game->config.loadObjectDirect("step_list"), Json::object());
    // The start writes the file before it counts the session, so the count of 1 appears only with
    // the next save.
    EXPECT_EQ(fieldOf(*game->config.loadObjectDirect("user_data"), "sessionCount"), 0);

    Json profile = saved();
    EXPECT_EQ(profile["sessionCount"], 1);
    EXPECT_EQ(profile["prevVer"], Json::array());
    EXPECT_EQ(profile["exist"], R"({"coin": 10})"_json);
    EXPECT_EQ(profile["pPrizeItem"].size(), 9U);
    EXPECT_EQ(profile["gameSetting"]["isFirstStart"], 1);
    EXPECT_EQ(profile["gameSetting"]["totalInStepTime"], 0);
    EXPECT_EQ(profile["gameSetting"]["normal"], R"({
        "step": 0, "score": 0, "hScore": 0, "prizeSent": 0, "prizeCaught": 0, "inPlayTime": 0, "stepBackUsed": 0,
        "luckConfig": {"upperFull": 70, "lowerFull": 30, "upperluck": 30, "lowerluck": -20}})"_json);
    EXPECT_EQ(profile["popup"]["fbLogin"]["showTime"], 600);
    EXPECT_FALSE(profile["popup"]["updateNewVer"].contains("showTime"));
    // An optional number that was never set is left out of the file, not written as zero.
    EXPECT_FALSE(profile.contains("totalCredits"));
    EXPECT_EQ(profile["contentHeight"], 960);
}

TEST_F(ProfileTest, EverythingSavedComesBack) {
    UserData& profile = restart();
    // Above the 4'294'967'295 that 32 bits can hold, so a narrower type on the way would show.
    profile.gameSetting.normal.score = 5'000'000'000;
    profile.gameSetting.blitz.hScore = 12;
    profile.exist["star"] = 3;
    profile.totalCredits = 4;
    profile.luckDir = LuckDir::up;
    profile.currluckShift = -0.02;
    profile.gameState = GameState::game;
    // One switch is a boolean and the other a number. The file must keep the two kinds apart, as
    // the last two checks show.
    profile.popup["updateNewVer"].isShow = true;
    profile.popup["fbLogin"].isShow = 1;
    // The byte is not valid UTF-8, which nlohmann's dump refuses by default, yet the save has to
    // succeed.
    profile.fb.Name = "broken \xff";
    profile.fb.Birthday = {};
    Json before = saved();
    // The test sets no such top-level field; the save derives it from the score of the normal
    // game.
    EXPECT_EQ(before["hScore"], 5'000'000'000);
    EXPECT_FALSE(before["fb"].contains("Birthday"));

    restart();
    // The session count is the one field that a restart may change.
    before["sessionCount"] = 2;
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(game->userData.popup["updateNewVer"].isShow, PopupSwitch(true));
    EXPECT_EQ(game->userData.popup["fbLogin"].isShow, PopupSwitch(1));
}

TEST_F(ProfileTest, AnOlderProfileIsCompleted) {
    const UserData& old =
        startWith(R"({"currVer": "1.1", "stepBack": 3, "gameSetting": {"normal": {"score": 8}},
        "upperluck": 99, "upperFull": 80, "pPrizeItem": {"Love": 1}, "market": "other", "popup": {},
        "stats": {"isLogAllEvent": false, "eventCounter": 7}})");
    // The version that last saved the profile joins the list of earlier ones.
    EXPECT_THAT(old.prevVer, ElementsAre("0.00.00", "1.1"));
    EXPECT_EQ(old.stepBack, 3);
    EXPECT_EQ(old.gameSetting.normal.score, 8);
    EXPECT_EQ(old.gameSetting.isFirstStart, 0);
    // Some fields are read only along with a companion. Without it the stored 99 gives way to the
    // default 30, while upperFull, which needs none, keeps its 80.
    EXPECT_EQ(old.upperluck, 30) << "it comes with currluckValue";
    EXPECT_EQ(old.upperFull, 80);
    EXPECT_EQ(old.pPrizeItem.size(), 9U) << "they come with pPrize";
    EXPECT_TRUE(old.stats.isLogAllEvent) << "it comes with logEventList";
    EXPECT_EQ(old.stats.eventCounter, 0);
    EXPECT_EQ(old.market, "appstore");
    EXPECT_EQ(old.popup.size(), 2U);

    saved();
    // Another start under the same version must not add to the list again.
    EXPECT_THAT(restart().prevVer, ElementsAre("0.00.00", "1.1"));
    // With the companion present, absent prizes stay absent and no defaults are filled in.
    EXPECT_THAT(startWith(R"({"pPrize": 5})").pPrizeItem, IsEmpty());
}

TEST_F(ProfileTest, AnEventListWithoutItsCompanionsFiltersAndCountsFromZero) {
    const UserData& profile = startWith(R"({"stats": {"logEventList": {"wanted": true}}})");
    // With a list the default is to filter; without one, as in the test above, every event is
    // logged.
    EXPECT_FALSE(profile.stats.isLogAllEvent);
    game->stats.logEvent("wanted");
    // The first event leaves the counter at 0, not at 1.
    EXPECT_EQ(profile.stats.eventCounter, 0);
}

TEST_F(ProfileTest, TheEventCounterStopsWhereTheProfileStopsReadingIt) {
    const UserData& profile = startWith(R"({"stats": {"logEventList": {}, "eventCounter": 1e15}})");
    game->stats.logEvent("any");
    // A value past the limit would be refused at the next start and fall back to the default, so
    // counting has to stop at the limit.
    EXPECT_EQ(profile.stats.eventCounter, static_cast<std::int64_t>(sane::tally.high));
}

TEST_F(ProfileTest, WrongKindsAndAbsurdSizesTakeTheDefaultInEveryField) {
    restart();
    const Json sound = saved();
    const Json absurdities{std::string(100'000, 'x'), -1e300, 1e300, Json::array({Json::object()})};
    // Flattening gives each leaf under its JSON pointer, so that one loop reaches fields at any
    // depth.
    const Json leaves = sound.flatten();
    for (const Json& absurd : absurdities) {
        Json spoiled = sound;
        for (const auto& [path, value] : leaves.items()) {
            // The game reads none of these, or hands them on unread.
            const bool isOpen =
                testing::Value(path, testing::ContainsRegex("/body/|/fb/[A-Z]|/total|luckConfig|"
                                                            "/prize|inPlayTime|stepBackUsed"));
            if (!isOpen)
                spoiled[Json::json_pointer(path)] = absurd;
        }
        startWith(spoiled.dump());
        // The difference is an empty list when both are equal, and otherwise names the fields that
        // went wrong.
        EXPECT_EQ(Json::diff(saved(), sound), Json::array());
    }

    for (const auto& [name, value] : sound.items()) {
        Json spoiled = sound;
        // Swaps the kinds at the top level: objects and arrays become a number, plain values
        // become an object.
        spoiled[name] = value.is_structured() ? Json(7) : Json::object();
        startWith(spoiled.dump());
        EXPECT_EQ(saved()[name].is_structured(), value.is_structured()) << name;
    }

    const UserData& odd =
        startWith(R"({"stepBack": 1e999, "sbShineTime": 0.5, "exist": {"coin": 44, "star": "x"},
        "popup": {"fbLogin": {"body": 7}, "other": 7}})");
    // No double can hold 1e999, and nlohmann's parser reports it as an error. The fields beside it
    // must still be read.
    EXPECT_EQ(odd.stepBack, 10);
    EXPECT_EQ(odd.sbShineTime, 500);
    EXPECT_THAT(odd.exist, ElementsAre(std::pair<const std::string, int>("coin", 44)));
    EXPECT_EQ(textOf(*odd.popup.at("fbLogin").body, "name"), "fbLogin");
    EXPECT_FALSE(odd.popup.contains("other"));
}

/// Sets every number of a profile to the largest or the lowest that its type holds.
struct Extremes {
    bool isHigh;

    // `describe` calls this for each field with its name and range. The range is ignored on
    // purpose, as the values have to lie outside it.
    template <class Value>
    void operator()(std::string_view, Value& value, ValueRange = {}) const {
        // Maps, optionals and described types lead back here for their contents, and an empty
        // optional is filled first so that its number is reached too. Booleans and text keep their
        // value. For floating-point types `lowest` is the most negative number, whereas `min`
        // would be the smallest positive one.
        if constexpr (std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool>)
            value = isHigh ? std::numeric_limits<Value>::max() : std::numeric_limits<Value>::lowest();
        else if constexpr (requires { typename Value::mapped_type; })
            for (auto& [name, entry] : value)
                (*this)(name, entry);
        else if constexpr (requires { value.has_value(); })
            (*this)({}, value.emplace());
        else if constexpr (requires { describe(*this, value); })
            describe(*this, value);
    }
};

TEST_F(ProfileTest, WhateverPlayMakesOfANumberIsSavedSoThatItReadsBack) {
    for (const bool isHigh : {true, false}) {
        UserData profile;
        const Extremes extremes{isHigh};
        describe(extremes, profile);
        UserData readBack;
        // An empty result means that the reader refused nothing, so the writer must already have
        // brought each number into its range: the lowest score is saved as 0.
        EXPECT_THAT(readProfile(profileJson(profile), readBack), IsEmpty());
        EXPECT_EQ(readBack.gameSetting.normal.score, isHigh ? sane::tally.high : 0);
        EXPECT_EQ(readBack.currluckShift, isHigh ? sane::number.high : sane::number.low);
        EXPECT_EQ(readBack.exist.at("coin"), isHigh ? sane::count.high : 0);
    }
}

TEST_F(ProfileTest, UnknownFieldsSurviveAtEveryLevel) {
    const Json later =
        R"({"pets": [{"name": "cat"}], "gameSetting": {"zen": {"step": 2}, "blitz": {"laps": 3}},
        "exist": {"chest": {"keys": 1}}, "fb": {"Mood": "glad"}, "stats": {"since": 4},
        "popup": {"fbLogin": {"repeat": true}, "sale": {"isShow": 1, "body": {"confetti": [1]}}}})"_json;
    startWith(later.dump());
    const Json kept = saved().flatten();
    // Only the leaves of the later profile are compared, since the save adds the game's own
    // fields. The flattened profile has whole paths as plain keys. Naming `leaves` in the loop
    // keeps it alive while `items` refers to it.
    for (const Json leaves = later.flatten(); const auto& [path, value] : leaves.items())
        EXPECT_EQ(fieldOf(kept, path), value) << path;
}

TEST(Prize, IsDrawnByWeight) {
    UserData profile;
    // A fixed seed makes the draws repeatable.
    Random random(1);
    profile.pPrizeItem = {{"often", 3}, {"seldom", 1}, {"never", 0}};
    std::map<std::string, int> drawn;
    for (int draw = 0; draw < 4000; ++draw)
        ++drawn[getPrizeFromUserData(profile, random)];
    EXPECT_EQ(drawn.size(), 2U);
    // One part in four of the weights, so 4000 / 4 = 1000 draws. The prize of weight 0 must not
    // turn up at all.
    EXPECT_NEAR(drawn["seldom"], 1000, 100);

    // With no weight to draw from, the result is an empty name.
    profile.pPrizeItem = {{"never", 0}};
    EXPECT_EQ(getPrizeFromUserData(profile, random), "");
}

} // namespace
} // namespace zindle
