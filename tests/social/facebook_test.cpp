#include "social_fixture.hpp"

#include "social/wording.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Facebook : testing::Test, SocialTest {
    Facebook() : SocialTest(Network::scripted) {}

    void login() {
        facebook.myLogin(
            platform.stage.root(), [this](const FriendScores& list) { scores = list; }, [this] { ++errors; });
    }

    // Accepting the session makes facebook ask for "me", which the profile answers. Even an
    // unreadable profile leads on to "me/friends", so the next scripted reply answers that
    // request.
    void loginAs(std::string profile) {
        login();
        scripted.acceptLogin();
        scripted.reply(std::move(profile));
    }

    /// The data of the latest event of that name at the server; null when there is none.
    Json event(std::string_view name) {
        exchange();
        Json data;
        for (const JsonValue& message : standins.server.received("event"))
            if (message->at("status").at("eventName") == name)
                data = message->at("data");
        return data;
    }

    // A missing id shows as "-" and a missing score as -1, which keeps a rejected score apart from
    // a real 0.
    [[nodiscard]] std::vector<std::string> scoreLines() const {
        std::vector<std::string> lines;
        for (const FriendScoreEntry& entry : scores)
            lines.push_back(fmt::format("{} {} {}", entry.id ? entry.id->text() : "-", entry.name,
                                        entry.score.value_or(-1)));
        return lines;
    }

    FriendScores scores;
    int errors = 0;
};

TEST_F(Facebook, TheLoginRoadSendsTheFirstHundredFriendsAtOnce) {
    loginAs(R"({"id": "77", "name": "Sugar"})");
    EXPECT_TRUE(userData.isFbLogin);
    EXPECT_THAT(scripted.requests, ElementsAre("me", "me/friends"));

    Json friends = Json::array();
    // 150 friends cross the limit of 100: the list sent holds the first 100, the scores these and
    // the player (101), while the event counts all the friends and the player (151).
    for (int i = 1; i <= 150; ++i)
        friends.push_back({{"id", std::to_string(i)}, {"name", "Toffee"}});
    scripted.reply(Json{{"data", friends}}.dump());
    // A plain wait instead of exchange(): the friend list has to arrive without an explicit
    // sendOutBuffer.
    wait(1s);

    const auto sent = standins.server.received("friendList");
    ASSERT_EQ(sent.size(), 1);
    friends.erase(friends.begin() + 100, friends.end());
    EXPECT_EQ(sent[0]->at("data"), Json({{"appName", "zindle_kib_kib"},
                                         {"scoreType", "normal"},
                                         {"friendList", friends},
                                         {"me", {{"id", "77"}, {"name", "Sugar"}}}}));
    EXPECT_EQ(scores.size(), 101);
    EXPECT_EQ(event("clsFacebook_requestMeFriends_ok")["param"], 151);
    EXPECT_EQ(event("clsFacebook_requestMe_ok")["fbId"], "77");
}

TEST_F(Facebook, AProfileClearsWhatItLacksButForTheLocation) {
    loginAs(R"({"id": "77", "verified": true, "location": {"name": "Candyland"}})");
    // The absent "verified" falls back to false, but a location that is no object leaves the
    // former name in place.
    loginAs(R"({"id": "78", "location": 5})");
    EXPECT_FALSE(userData.fb.Verified);
    EXPECT_EQ(*userData.fb.Location, "Candyland");

    // Text that does not parse empties me, yet the id kept in userData stays and the friends are
    // still asked for.
    loginAs("[not a profile");
    EXPECT_FALSE(facebook.me.id);
    EXPECT_EQ(*userData.fb.Id, "78");
    EXPECT_EQ(scripted.requests.back(), "me/friends");
}

TEST_F(Facebook, EventsWithoutABoardOrATokenLeadNowhere) {
    // No myLogin came before, so there is no board to serve, but the event is still reported to
    // the server.
    facebook.listener({.type = SocialEvent::Type::session, .phase = SocialEvent::Phase::login, .token = "t"});
    EXPECT_EQ(event("clsFacebook_listner_event")["param"],
              Json({{"phase", "login"}, {"type", "session"}, {"isError", "nil"}}));
    login();
    facebook.listener({.type = SocialEvent::Type::session, .phase = SocialEvent::Phase::login});
    EXPECT_FALSE(userData.isFbLogin);
    EXPECT_THAT(scripted.requests, IsEmpty());
}

TEST_F(Facebook, OnceCleanedItWaitsForARequestThatNamesAnOwnerAndACallback) {
    login();
    facebook.clean();
    scripted.acceptLogin();
    EXPECT_FALSE(userData.isFbLogin);

    // With a null owner the reply is dropped, although a callback is given; the same request with
    // an owner fills me.
    facebook.myRequest("me", GraphMethod::post, nullptr, [](const FriendScores&) {});
    EXPECT_EQ(scripted.lastMethod, GraphMethod::post);
    scripted.reply(R"({"id": "77"})");
    EXPECT_FALSE(facebook.me.id);

    facebook.myRequest("me", {}, &platform.stage.root());
    scripted.reply(R"({"id": "77"})");
    EXPECT_TRUE(facebook.me.id);
    EXPECT_FALSE(scripted.lastMethod);
}

TEST_F(Facebook, ErrorsAndFriendsRepliesWithoutAListReachTheOwner) {
    login();
    facebook.listener({.isError = true});
    EXPECT_FALSE(event("clsFacebook_error_nil").is_null());

    // None of these holds an array under "data". Each adds one error, which with the isError event
    // above makes 5.
    for (const auto* reply : {"", "7", "{}", R"({"data": {"id": "1"}})"}) {
        loginAs("{}");
        scripted.reply(reply);
    }
    EXPECT_EQ(errors, 5);
    EXPECT_FALSE(event("clsFacebook_error_me/friends").is_null());
    EXPECT_THAT(standins.server.received("friendList"), IsEmpty());
}

TEST_F(Facebook, AFailedRequestIsAnErrorOnlyWhileAFriendListAwaitsItsAnswer) {
    loginAs("{}");
    platform.http.setReachable(false);
    // Here only buffered events fail to go out, which the owner does not hear of.
    exchange();
    EXPECT_EQ(errors, 0);
    // An array is enough for the list to be sent, whatever its entries; the failure of that
    // request is the one error counted.
    scripted.reply(R"({"data": [1, null, "x"]})");
    wait(60s);
    EXPECT_EQ(errors, 1);
}

TEST_F(Facebook, HighScoresGoOutOnlyForAPlayerWithASoundId) {
    facebook.sendMyScore(11, GameMode::normal);
    // An id that is not a plain number counts as no id, so the 22 is dropped like the 11 sent
    // before any login.
    loginAs(R"({"id": "../user_data"})");
    facebook.sendMyScore(22, GameMode::normal);
    loginAs(R"({"id": "77"})");
    // Scores are kept in hundreds and sent as text: 57 becomes "5700".
    facebook.sendMyScore(57, GameMode::blitz);
    exchange();

    const auto sent = standins.server.received("score");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(
        sent[0]->at("data"),
        Json({{"appName", "zindle_kib_kib"}, {"scoreType", "blitz"}, {"score", "5700"}, {"meId", "77"}}));
}

TEST_F(Facebook, TheServersListIsSiftedAndEndsWithThePlayer) {
    userData.gameSetting.normal.hScore = 12;
    userData.gameSetting.blitz.hScore = 34;
    loginAs(R"({"id": "77"})");

    // Entries stay only with an id of digits, as text or as a whole number. A bad name or score
    // does not cost the entry its place: separators in a name become spaces, and "lots", a bare 9
    // and 1e300 count as no score.
    serverSendsScores(R"({"scoreType": "blitz", "friendScoreList": [
        {"id": "1", "name": "Text", "score": {"value": "000"}}, {"id": 2, "name": "Number", "score": {"value": 500}},
        {"id": "12a"}, {"id": ""}, {"id": "../1"}, {"id": -3}, {"id": 1.5}, {"name": "No id"}, 7, null, [],
        {"id": "3", "name": "A|B\nC", "score": {"value": "lots"}}, {"id": "4", "name": {}, "score": 9},
        {"id": "5", "name": "Huge", "score": {"value": 1e300}}]})");
    EXPECT_THAT(scoreLines(),
                ElementsAre("1 Text 0", "2 Number 500", "3 A B C -1", "4  -1", "5 Huge -1", "77 Me 3400"));

    // Without a usable list the player's own row remains, with the best of the mode named by
    // scoreType: 12 gives 1200.
    serverSendsScores(R"({"scoreType": "normal", "friendScoreList": "none"})");
    EXPECT_THAT(scoreLines(), ElementsAre("77 Me 1200"));
    // This type empties the list, the player's row included.
    serverSendsScores(R"({"scoreType": "isFirstStart"})");
    EXPECT_THAT(scoreLines(), IsEmpty());
}

TEST(Wording, InsertsLiterallyAndCutsBetweenCharacters) {
    // The inserted text contains the mark itself and must not be searched again.
    EXPECT_EQ(fillIn("{a} and {a}", "{a}", "%1{a}"), "%1{a} and %1{a}");
    // The limit counts characters, not bytes: these six letters take twelve bytes in UTF-8 and
    // still fit into 6.
    EXPECT_EQ(shortLine("Ириска", 6), "Ириска");
    EXPECT_EQ(shortLine("Ириска", 4), "Ирис...");
}

} // namespace
} // namespace zindle
