/*
 * Drives a linked game through remote commands and checks both its answers and the profile they
 * leave behind. The fixture registers the profile's listeners and a small "menu" listener, and
 * both record what they were asked to do in one shared list. Every command makes a full round
 * trip: it is sent, the answers are fetched, and each is acknowledged before the next command goes
 * out. The tests then compare those answers, the recorded calls or the fields of `userData` with
 * what the allow lists and the field types permit.
 */
#include "core/profile/profile_listener.hpp"
#include "linked_game.hpp"

namespace zindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class RemoteCommands : public LinkedGame {
protected:
    RemoteCommands() {
        // The callback only records the name it is given, so a test can see that a popup was asked
        // for, and which one.
        addProfileListner(connect, scope, userData,
                          [this](const std::string& name) { calls.push_back(name); });
        connect.addListner(
            menu, "menu",
            {.allowList = {.callSelf = {{"switchScreen", [this] { calls.emplace_back("slid"); }}}}});
    }

    /// Gives the game's answers.
    std::vector<Json> command(std::string_view type, std::string_view listener, const Json& data = {}) {
        // The command travels under the key "id". That key is erased from what comes back, so the
        // command itself is never counted as an answer.
        exchange({{"id", message(type, listener, data)}});
        Json answers = exchange();
        answers.erase("id");
        // Starts as an object and not as null, so that a command without answers still sends a
        // valid, empty record.
        Json acknowledgements = Json::object();
        for (const auto& [id, answer] : answers.items())
            acknowledgements[id] = message("acknowledge", "");
        exchange(acknowledgements);
        return {answers.begin(), answers.end()};
    }

    // `at(0)` throws when nobody answered, so a refused read fails the test at once and never
    // reads past the end.
    Json get(const Json& data = {}) { return command("get", "userData", data).at(0)["data"]["userData"]; }
    void set(const Json& fields) { command("set", "userData", {{"userData", fields}}); }

    Scope menu;
    std::vector<std::string> calls;
};

std::vector<std::string> keysOf(const Json& record) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items())
        keys.push_back(key);
    return keys;
}

// The order matters: one test compares this list by `EXPECT_EQ` with the names as the profile's
// record yields them. That is byte order, capitals first, so "BalloonTouchable" leads and "pPrize"
// stands before "popup". A new field must go in at its sorted place.
const std::vector<std::string> settable = split(
    "BalloonTouchable currFull currluck currluckShift currluckValue facebookBalloonStep "
    "isForceShowFacebookBalloon isHintAvailable isShowFacebook lowerFull lowerluck luckDir luckFazaWav "
    "luckShift "
    "luckShiftDeltaStep luckShiftDeltaStepBack outluck pPrize pPrizeItem popup sbShinePercent sbShineScale "
    "sbShineTime stats stbkBalloonStep upperFull upperluck");

TEST_F(RemoteCommands, EveryListenerAnswersAPing) {
    std::vector<Json> names;
    for (const Json& answer : command("ping", "all")) {
        EXPECT_EQ(answer["status"]["type"], "pingBack");
        EXPECT_EQ(answer["data"], Json::object());
        names.push_back(answer["status"]["listener"]);
    }
    EXPECT_THAT(names, UnorderedElementsAre("stats", "userData", "menu"));
}

TEST_F(RemoteCommands, OnlyDeclaredOperationsAreCalled) {
    // Eight commands go to every listener, one of the names being the number 7, and only two may
    // have an effect: "switchScreen" gives "slid" and "openPopup" gives its param, "fbLogin".
    for (const char* type : {"callSelf", "callGlobal"})
        for (const Json& name : Json{"switchScreen", "openPopup", "gotoNewGame", 7})
            command(type, "all", {{"functionName", name}, {"param", "fbLogin"}});
    // These three are malformed: a popup without a param, one whose param is an object, and a call
    // whose data is a bare string. None may add to `calls`.
    command("callGlobal", "userData", {{"functionName", "openPopup"}});
    command("callGlobal", "userData", {{"functionName", "openPopup"}, {"param", Json::object()}});
    command("callSelf", "menu", "switchScreen");
    EXPECT_THAT(calls, ElementsAre("slid", "fbLogin"));

    // Both listeners answer a ping, yet give no answer at all to an operation that they do not
    // allow.
    EXPECT_THAT(command("get", "stats"), IsEmpty());
    EXPECT_THAT(command("set", "menu", {{"x", 1}}), IsEmpty());
}

TEST_F(RemoteCommands, GetReportsTheAllowedFieldsAndNoOthers) {
    auto readable = split("currVer prevVer sessionCount market isDebug mapScale contentWidth contentHeight "
                          "BoxFillPercent");
    readable.insert(readable.end(), settable.begin(), settable.end());
    // The key "later" is in neither list of expected names, so it must not show in the report or
    // inside its stats.
    userData.source = R"({"later": 1, "stats": {"later": 1}})"_json;
    userData.prevVer = {"1.0", "1.1"};
    Json report = get();
    EXPECT_THAT(keysOf(report), testing::UnorderedElementsAreArray(readable));
    EXPECT_THAT(keysOf(report["stats"]), ElementsAre("eventCounter", "isLogAllEvent", "logEventList"));
    EXPECT_EQ(report["prevVer"], Json({"1.0", "1.1"}));

    report = get({{"ignoreVarList", {{"body", false}, {"market", 1}}}});
    EXPECT_FALSE(report.contains("market"));
    EXPECT_EQ(report["popup"]["fbLogin"], R"({"isShow": 0, "showTime": 600})"_json);
    // Only an object's keys hide fields; the same name in an array hides nothing.
    EXPECT_TRUE(get({{"ignoreVarList", Json::array({"market"})}}).contains("market"));
}

TEST_F(RemoteCommands, GetStopsAtTheSixteenthLevel) {
    const auto chain = [](int links, Json end) {
        for (; links > 0; --links)
            end = {{"in", end}};
        return end;
    };
    // The outermost object of the body is level 4, so twelve links lead to level 16. The object
    // there is still reported, but empty, and the other eight links are cut off.
    userData.popup["fbLogin"].body = chain(20, 1); // a body is at level 4
    EXPECT_EQ(get()["popup"]["fbLogin"]["body"], chain(12, Json::object()));
}

TEST_F(RemoteCommands, SetReachesTheAllowedFieldsAndNoOthers) {
    const Json before = *profileJson(userData);
    Json changes = before;
    // Every leaf gets a different value of its own kind: booleans flip, 1 becomes 0 and other
    // numbers become 1. Text becomes "up", a word that `luckDir` accepts. The flattened record
    // needs a name because `items()` only refers to it.
    for (const Json leaves = before.flatten(); const auto& [path, value] : leaves.items())
        changes[Json::json_pointer(path)] = value.is_boolean()  ? Json(value == false)
                                            : value.is_string() ? Json("up")
                                                                : Json(value == 1 ? 0 : 1);
    set(changes);

    std::vector<std::string> changed;
    for (const Json after = *profileJson(userData); const auto& [name, value] : after.items())
        if (value != before[name])
            changed.push_back(name);
    EXPECT_EQ(changed, settable);
    // The counter was sent along with the rest of the stats, but it is not settable even though
    // "stats" is in the list.
    EXPECT_EQ(userData.stats.eventCounter, 0);
}

TEST_F(RemoteCommands, SetTypesItsValuesAndNeitherCreatesNorReshapes) {
    set(R"({"sbShineTime": "700", "sbShineScale": 2, "upperluck": 5, "luckDir": "up", "lowerFull": 20,
        "stats": {"isLogAllEvent": "false", "logEventList": {"tap": true}}, "pPrizeItem": 3,
        "popup": {"updateNewVer": {"isShow": "true", "showTime": 5, "body": {"alpha": "0.5"}},
                  "fbLogin": {"isShow": "1"}, "sale": {"isShow": 1}}})"_json);
    EXPECT_EQ(userData.sbShineTime, 700);
    EXPECT_FALSE(userData.stats.isLogAllEvent);
    // The message names an event that the list lacks, and a set adds no keys. In the same way
    // "sale" does not become a third popup, and the number 3 does not replace the nine entries of
    // `pPrizeItem`.
    EXPECT_FALSE(userData.stats.logEventList.contains("tap"));
    EXPECT_EQ(userData.pPrizeItem.size(), 9U);
    EXPECT_EQ(userData.popup.size(), 2U);
    EXPECT_EQ(userData.popup["fbLogin"].isShow, PopupSwitch(1));
    EXPECT_EQ(userData.popup["updateNewVer"].isShow, PopupSwitch(true));
    // This popup had no show time, so the 5 that was sent is dropped; "fbLogin" has one and takes
    // 30 below.
    EXPECT_FALSE(userData.popup["updateNewVer"].showTime);
    EXPECT_EQ(fieldOf(*userData.popup["updateNewVer"].body, "alpha"), 0.5);

    set(R"({"sbShineTime": "soon", "sbShineScale": 1e300, "luckDir": 4, "upperluck": {"a": 1}, "lowerFull": [],
        "currluck": true, "stbkBalloonStep": 2.5, "pPrizeItem": {"Love": -1, "Star": 9},
        "popup": {"fbLogin": {"isShow": "soon", "showTime": 30}}, "sbShinePercent": "nan"})"_json);
    EXPECT_EQ(userData.sbShineTime, 700) << "what a field cannot hold leaves it as it was";
    EXPECT_EQ(userData.sbShineScale, 2);
    EXPECT_EQ(userData.luckDir, LuckDir::up);
    EXPECT_EQ(userData.upperluck, 5);
    EXPECT_EQ(userData.lowerFull, 20);
    EXPECT_EQ(userData.currluck, 0);
    EXPECT_EQ(userData.stbkBalloonStep, 3);
    // Entries of a map are judged one by one: -1 is refused for "Love" while "Star" in the same
    // object takes its 9.
    EXPECT_EQ(userData.pPrizeItem.at("Love"), 70);
    EXPECT_EQ(userData.pPrizeItem.at("Star"), 9) << "and the rest of the message still holds";
    EXPECT_EQ(userData.popup["fbLogin"].isShow, PopupSwitch(1));
    EXPECT_EQ(userData.popup["fbLogin"].showTime, 30);
    EXPECT_EQ(userData.sbShinePercent, 90);
}

TEST_F(RemoteCommands, SetStoresLargeValuesThatTheGameCanHold) {
    set(R"({"sbShinePercent": 1e7, "sbShineTime": 70000, "sbShineScale": 40000, "upperluck": -3e9,
        "stbkBalloonStep": 500000000, "isShowFacebook": 2, "pPrizeItem": {"Love": 2000000}})"_json);
    EXPECT_EQ(userData.sbShinePercent, 1e7);
    EXPECT_EQ(userData.sbShineTime, 70000);
    EXPECT_EQ(userData.sbShineScale, 40000);
    EXPECT_EQ(userData.upperluck, -3e9);
    EXPECT_EQ(userData.stbkBalloonStep, 500'000'000);
    EXPECT_EQ(userData.isShowFacebook, 2);
    EXPECT_EQ(userData.pPrizeItem.at("Love"), 2'000'000);

    set(R"({"sbShineTime": -1, "stbkBalloonStep": 3e9, "upperluck": 1e300, "pPrizeItem": {"Love": -5}})"_json);
    // The second message is refused field by field, so each expectation from here on repeats the
    // value that the first message stored.
    EXPECT_EQ(userData.sbShineTime, 70000) << "a duration is never negative";
    EXPECT_EQ(userData.stbkBalloonStep, 500'000'000) << "beyond what an int holds with room";
    EXPECT_EQ(userData.upperluck, -3e9) << "beyond what sums keep finite and exact";
    EXPECT_EQ(userData.pPrizeItem.at("Love"), 2'000'000) << "a weight is never negative";
}

} // namespace
} // namespace zindle
