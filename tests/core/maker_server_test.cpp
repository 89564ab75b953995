#include "core/link/honest_server.hpp"
#include "core/profile/profile_listener.hpp"
#include "over_http.hpp"

namespace zindle {
namespace {

using testing::SizeIs;

TEST(MakerServer, ReadsTheDeviceInformationWithTheSharedKey) {
    TestCore game(
        {.device = {.platformName = "Win", .model = "desk", .environment = Environment::simulator}});
    MakerServer server(game.config.cryptKey);
    serveInProcess(server, game.platform.http, game.config.pingUrl);
    game.connect.run();
    game.wait(1s);
    EXPECT_EQ(*server.deviceInformation(), R"({"ver": "1.2", "src": "appstore", "deviceID": 100,
        "platformName": "Win", "platformVersion": "1.0", "maxTextureSize": 4096, "architectureInfo": "generic",
        "model": "desk", "uiLanguage": "nil"})"_json);

    // Input without a usable message must still get a well-formed reply, an empty object in
    // Base64. Nothing is queued yet, so there is no pending message that a reply could carry.
    for (const char* nonsense : {"", "app=x&data=", "app=x&data=WzFd"})
        EXPECT_EQ(clsBase64::decode(server.handle(nonsense)), "{}");

    // An empty set of messages may come as an object or as an array. The second round also shows
    // that sending a message does not drop it: no request has acknowledged the id, so the next
    // reply carries it again.
    const std::string id = server.queue("ping", "stats");
    for (const char* nothingQueued : {R"({"crypt": "", "data": {}})", R"({"crypt": "", "data": []})"})
        EXPECT_TRUE(
            Json::parse(clsBase64::decode(server.handle("app=x&data=" + clsBase64::encode(nothingQueued))))
                .contains(id))
            << nothingQueued;
}

TEST(MakerServer, AnswersAFriendListWithKeptAndSampleScores) {
    TestCore game;
    MakerServer server(game.config.cryptKey);
    serveInProcess(server, game.platform.http, game.config.pingUrl);
    const Scope scope;
    std::vector<Json> lists;
    game.connect.addListner(scope, "facebook", {[&](const ConnectMessage& message) {
                                EXPECT_EQ(message.status.type, "friendScoreList");
                                lists.push_back(fieldOf(*message.data, "friendScoreList"));
                            }});
    // The wait lets the link carry each message, and bring back any answer, before the next is
    // buffered, so the scores arrive in the order written below.
    const auto send = [&](const char* type, const Json& data) {
        game.connect.setOutBuffer({.status = {type, "facebook"}, .data = data});
        game.wait(25s);
    };
    game.connect.run();
    // The best score of each type counts: 100 after 5700 changes nothing, and the 9900 of blitz
    // must stay out of a list that asks for normal.
    send("score", {{"meId", "0"}, {"scoreType", "normal"}, {"score", "5700"}});
    send("score", {{"meId", "0"}, {"scoreType", "normal"}, {"score", "100"}});
    send("score", {{"meId", "0"}, {"scoreType", "blitz"}, {"score", "9900"}});
    // Starts with two entries that are no friends, a number and an object without an id. Of the 92
    // entries sent, 90 must come back, with friend 0 first.
    Json friends{7, Json::object()};
    for (int id = 0; id < 90; ++id)
        friends.push_back({{"id", std::to_string(id)}, {"name", "Friend"}});
    for (int count = 0; count < 2; ++count)
        send("friendList", {{"scoreType", "normal"}, {"friendList", friends}});

    ASSERT_THAT(lists, SizeIs(2));
    // A sample score has to be the same each time it is asked for.
    EXPECT_EQ(lists[0], lists[1]);
    ASSERT_THAT(lists[0], SizeIs(90));
    EXPECT_EQ(lists[0][0], R"({"id": "0", "name": "Friend", "score": {"value": "5700"}})"_json);
    EXPECT_NEAR(std::ranges::count_if(lists[0], [](const Json& each) { return each.contains("score"); }), 60,
                12);
    EXPECT_EQ(server.pendingCount(), 0U);
}

TEST_F(OverHttp, MessagesArriveOnceThroughLostGarbledAndLateReplies) {
    const Scope scope;
    addProfileListner(game->connect, scope, game->userData, [](const std::string&) {});
    {
        const std::lock_guard lock(mutex);
        // Each reply takes one trouble, in this order. The server handles a request before its
        // reply is spoiled, so it already has the event when the game, left without an answer,
        // sends it again.
        troubles = {Trouble::lost, Trouble::garbled, Trouble::late};
        server.queue("set", "userData", R"({"userData": {"sbShineTime": "700"}})"_json);
        server.queue("ping", "stats");
    }
    game->stats.logEvent("applicationStart", "~~~???~~~"); // its Base64 holds "+" and "/"
    game->connect.run();
    game->wait(70s);
    // Still the default, because none of the first three replies could be read.
    EXPECT_EQ(game->userData.sbShineTime, 500);
    EXPECT_TRUE(game->hasPrinted("ERROR: networkListener "));
    EXPECT_TRUE(game->hasPrinted("ERROR: decode data "));
    // The late reply is held until the fixture is destroyed, so the link has to give up on it at
    // the time limit and ask again.
    game->wait(Http::timeLimit + 45s);

    const std::lock_guard lock(mutex);
    EXPECT_EQ(game->userData.sbShineTime, 700);
    ASSERT_THAT(server.received("event"), SizeIs(1));
    EXPECT_EQ(textOf(fieldOf(*server.received("event")[0], "data"), "param"), "~~~???~~~");
    EXPECT_THAT(server.received("pingBack"), SizeIs(1));
    EXPECT_EQ(server.pendingCount(), 0U);
}

TEST_F(OverHttp, TheLongestRepliesOfAnHonestServerAreReadAndAcknowledgeEverything) {
    namespace honest = honest_server;
    // Each letter is two bytes in UTF-8 but six characters once escaped, and Base64 turns those
    // six into eight.
    const auto cyrillic = [](std::size_t letters) {
        std::string text;
        for (std::size_t letter = 0; letter < letters; ++letter)
            text += "Ж";
        return text;
    };
    const Scope profile, social;
    addProfileListner(game->connect, profile, game->userData, [](const std::string&) {});
    std::optional<Json> friendScores;
    game->connect.addListner(social, "facebook", {[&](const ConnectMessage& message) {
                                 friendScores = fieldOf(*message.data, "friendScoreList");
                             }});

    // A backlog of statistics from hours offline, and a friend list of long names.
    for (std::size_t count = 0; count < clsConnect::longestBacklog; ++count)
        game->stats.logEvent("offline");
    Json friends = Json::array();
    for (std::size_t count = 0; count < honest::friendsAnswered; ++count)
        friends.push_back(
            {{"id", std::to_string(100'000'000'000 + count)}, {"name", cyrillic(honest::longestName)}});
    game->connect.setOutBuffer({.status = {"friendList", "facebook"},
                                .data = Json{{"scoreType", "normal"}, {"friendList", friends}}});

    // The server's own: both announcements rewritten with long texts, and many messages that wait.
    Json popups = (*profileJson(game->userData))["popup"];
    const std::string longText = cyrillic(honest::longestAnnouncementText);
    for (auto& [name, popup] : popups.items())
        for (const char* part : {"title", "a", "b"})
            popup["body"]["text"][part]["text"] = longText;
    {
        // The lock ends with this block; held any longer, it would keep the handler from
        // answering.
        const std::lock_guard lock(mutex);
        server.queue("set", "userData", Json{{"userData", {{"popup", popups}}}});
        for (std::size_t count = 0; count < honest::pendingMessages; ++count)
            server.queue("news", "stats", std::string(honest::pendingMessageSize, 'x'));
    }
    game->connect.run();
    game->wait(1min);

    const std::lock_guard lock(mutex);
    EXPECT_GT(longestReply, 160'000U) << "five times what the link once read";
    // Nothing pending means that the game has acknowledged the padding messages as well as the
    // profile change.
    EXPECT_EQ(server.pendingCount(), 0U);
    EXPECT_THAT(server.received("event"), SizeIs(clsConnect::longestBacklog));
    ASSERT_TRUE(friendScores);
    EXPECT_THAT(*friendScores, SizeIs(honest::friendsAnswered));
    EXPECT_EQ((*friendScores)[0]["name"], cyrillic(honest::longestName));
    EXPECT_EQ(textOf(fieldOf(fieldOf(*game->userData.popup["fbLogin"].body, "text"), "a"), "text"), longText);
    EXPECT_FALSE(game->hasPrinted("ERROR: decode data "));
}

} // namespace
} // namespace zindle
