// Damaged files and server replies, each followed by play and by a save that must succeed.

#include "core/link/base64.hpp"
#include "core/profile/profile_fields.hpp"
#include "programs/drive/screen_view.hpp"
#include "scenarios/abuse/mutator.hpp"
#include "scenarios/abuse/soak.hpp"

namespace zindle {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// An announcement that uses every field there is.
constexpr auto fullBody = R"({
    "name": "news", "popupBg": 1, "alpha": 0.5, "alphaTime": 200,
    "scaleStart": 0.5, "scaleFinish": 1, "scaleTime": 200,
    "text": {"title": {"isEnable": 1, "text": "News", "fontName": "zkk4", "charSpacing": -3, "lineSpacing": 0},
             "a": {"text": "Some words|to wrap", "wrapWidth": 200, "startLine": 1, "linesToShow": 2,
                   "textFlow": "LEFT", "originX": "LEFT", "originY": "TOP", "charBaseLine": "TOP",
                   "showOrigin": true}},
    "button": {"a": {"isEnable": 1, "text": "Go", "image": "blue1", "action": "fbLogin", "tapSound": "tapSound"},
               "close": {"isEnable": 1}}})";

/// A classic game some steps in, of a player who has logged in and owns a prize.
void playALittle(Play& play) {
    play.startClassic(powderKeg);
    play("swipe 1 6 2 6; wait 200; swipe 2 6 1 6; wait 200");
    play("open clsAchievementBoard; wait 3000; tap close; wait 1500");
    // The prize and the full announcement go into the profile so that the files saved from it hold
    // these fields for the mutator to damage. Server messages further down open the announcement
    // by the same name.
    play.profile().exist["cherry"] = 2;
    play.profile().popup["fbLogin"].body = JsonValue::decode(fullBody);
}

/// The save succeeds, and the next start would take up this very game.
void expectSoundSave(Play& play) {
    // A failed ASSERT leaves this helper but not the calling test, which is why the callers' loops
    // also look at HasFailure.
    ASSERT_TRUE(play.app().saves.saveOnExit());
    const Config& config = play.app().config;
    const ModeState& game = play.profile().gameSetting.normal;
    const JsonValue profile = config.loadObjectDirect("user_data");
    ASSERT_TRUE(profile->is_object());
    // Damaged input can leave a step count above the accepted range; the comparison with the
    // profile read back is made just for counts within it.
    if (game.step <= sane::count.high) {
        EXPECT_EQ(readProfile(profile).gameSetting.normal.step, game.step);
    }
    // The saved step list, read straight from its file, must hold the same entry for the current
    // step that the normal loading gives.
    EXPECT_EQ(fieldOf(*config.loadObjectDirect("step_list"), stepKey(game.step)),
              *config.loadStep(stepKey(game.step)));
}

/// The parameter is a seed, and lets a long run use several cores.
class Damaged : public testing::TestWithParam<int> {
protected:
    Damaged() { playALittle(play); }

    /// One of the screens that show what the files and the server say.
    void openSomething() {
        constexpr std::array names{"clsShop",  "clsPopupA",         "clsAchievementBoard",
                                   "clsHelp",  "clsPopupGameOver",  "clsPopupSoundControl",
                                   "reloader", "clsPopupResetGame", "clsOptionScreen"};
        // The choice comes from the seeded mutator, so a run with the same seed opens the same
        // screens.
        play(fmt::format("open {}", mutator.random.pick(names)));
    }

    Mutator mutator{static_cast<std::uint64_t>(GetParam())};
    // Even seeds play on the android device and odd ones on the tablet, so seeds 1 and 2 cover
    // both.
    Play play{{"--seed", std::to_string(GetParam()), "--device", GetParam() % 2 == 0 ? "android" : "tablet"}};
};

TEST_P(Damaged, FilesStillGiveAGameThatPlaysAndSaves) {
    namespace fs = std::filesystem;
    const fs::path folder = play.documents.path();
    play.app().social.gameNetwork.onSubmitScore();
    play.drive->finish();
    // These undamaged bytes are the starting point of each round, so damage does not pile up from
    // one round to the next.
    std::map<fs::path, std::string> sound;
    for (const auto& file : fs::directory_iterator(folder))
        sound[file.path()] = readFile(file.path());

    for (int round = 0; round < soaked(8) && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        std::string profile;
        play.consoleLines.clear();
        // The files are swapped within the restart, so the game that starts next is the one to
        // meet them. The emptied folder also drops the copies of unreadable files from the round
        // before, which is why the number expected below is 1 each time.
        play.restart([&] {
            fs::remove_all(folder);
            fs::create_directory(folder);
            for (const auto& [file, bytes] : sound) {
                // Files that parse as JSON are damaged in their content and still written as JSON
                // text; the others get bad bytes.
                const JsonValue json = JsonValue::decode(bytes);
                writeFile(file, json ? mutator.mutated(*json) : mutator.withBadBytes(bytes));
            }
            profile = readFile(folder / "user_data");
        });
        const bool isReadable = JsonValue::decode(profile)->is_object();
        // A profile that is no JSON object must be set aside byte for byte. For a readable one
        // there is no such file, and reading it gives an empty string.
        EXPECT_EQ(readFile(folder / "user_data.unreadable-1"), isReadable ? "" : profile);

        play("open screen_level; monkey 5");
        // The random taps may have led away from the level, so it is opened again.
        play("open screen_level");
        openSomething();
        play("wait 300; monkey 5");
        expectSoundSave(play);
    }
}

Json message(std::string_view type, std::string_view listener, Json data) {
    return {
        {"status", {{"type", type}, {"listener", listener}, {"time", 1}, {"ttl", 5}, {"requestDelay", 10}}},
        {"data", std::move(data)}};
}

std::vector<Json> soundMessages(const UserData& profile) {
    // The two friends differ on purpose: one has a text id and a score, the other a numeric id and
    // no score.
    const Json friends = R"([{"id": "101", "name": "Ann", "score": {"value": "1200"}},
                             {"id": 102, "name": "Bo"}])"_json;
    return {
        message("set", "userData", {{"userData", *profileJson(profile)}}),
        message("set", "userData", {{"userData", {{"popup", (*profileJson(profile))["popup"]}}}}),
        message("get", "userData", {{"ignoreVarList", {{"popup", 1}}}, {"varArray", {"luckDir"}}}),
        message("ping", "all", Json::object()),
        message("callGlobal", "userData", {{"functionName", "openPopup"}, {"param", "fbLogin"}}),
        message("callSelf", "clsOptionScreen", {{"functionName", "switchScreen"}}),
        message("friendScoreList", "facebook", {{"scoreType", "normal"}, {"friendScoreList", friends}}),
    };
}

TEST_P(Damaged, RepliesLeaveTheGameAndTheLinkRunning) {
    constexpr int repliesPerRound = 10;
    const std::vector<Json> messages = soundMessages(play.profile());
    int replies = 0;
    const auto answer = [&](const HttpRequest& request) {
        // The real test server answers first, and one more message is added to its reply under a
        // new key: m1, m2 and so on.
        Json reply = *JsonValue::decode(clsBase64::decode(play.server().handle(*request.form)));
        Json& extra = reply[fmt::format("m{}", ++replies)] = mutator.random.pick(messages);
        if (replies % 4 != 0) { // most keep the acknowledgements whole, or the game's queue would only grow
            extra = *JsonValue::decode(mutator.mutated(extra));
            return HttpReply{.body = clsBase64::encode(encodeJson(reply))};
        }
        // Each fourth reply is damaged as a whole, and each twentieth has its encoded bytes spoilt
        // too. Of the first 20, 15 have just the added message damaged, 4 the whole content, and 1
        // both content and bytes.
        const std::string body = clsBase64::encode(mutator.mutated(reply));
        return HttpReply{.body = replies % 20 == 0 ? mutator.withBadBytes(body) : body};
    };
    play.app().platform.http.serve(play.app().config.pingUrl, answer);

    for (int round = 0; round < soaked(20) && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        play.consoleLines.clear();
        play("network up; open screen_level");
        // Replies of the round before may have opened popups, which would cover the level.
        for (PopupFrame* popup : openPopups(play.app().platform))
            popup->close();
        play.app().announcements.closePopup();
        openSomething();

        const int before = replies;
        const std::int64_t best = play.profile().gameSetting.normal.hScore;
        for (int i = 0; i < repliesPerRound; ++i) {
            play.app().connect.sendOutBuffer();
            play("wait 67");
        }
        // Each of the ten sendings must bring a request to the server in spite of the damage
        // before it. More are allowed, since the game may send by itself.
        EXPECT_GE(replies - before, repliesPerRound);
        // Damaged profile messages must not change the best score. This is checked before the
        // random play, which could raise it rightly.
        EXPECT_EQ(play.profile().gameSetting.normal.hScore, best);
        play("monkey 10");
        EXPECT_THAT(play.consoleLines, Not(Contains(HasSubstr("cut short"))));
        expectSoundSave(play);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Damaged, testing::Values(1, 2));

} // namespace
} // namespace zindle
