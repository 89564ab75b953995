// What the maker's server can make the game hold, and what the game keeps sending whatever the server does.
#include "core/profile/profile_listener.hpp"
#include "linked_game.hpp"
#include "standin/maker_server.hpp"

#include <set>

namespace zindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Millis longestTtl = Inbox::longestTtl * 1s;
constexpr std::size_t gettingMany = 200; // far more than a reply may bring, in a reply that the link reads
constexpr std::size_t takenPerReply = clsConnect::replyLimits.mostMessages;

class LinkLimits : public LinkedGame {
protected:
    /// Messages of one type and listener under ids that begin with `prefix`.
    static Json many(std::size_t count, std::string_view type, std::string_view listener,
                     std::string_view prefix = "", const Json& status = Json::object()) {
        Json messages = Json::object();
        for (std::size_t number = 0; number < count; ++number)
            messages[fmt::format("{}{:04}", prefix, number)] = message(type, listener, {}, status);
        return messages;
    }

    static Json acknowledging(const Json& messages, const std::set<std::string>& types) {
        Json acknowledgements = Json::object();
        for (const auto& [id, each] : messages.items())
            if (types.contains(textOf(each["status"], "type")))
                acknowledgements[id] = message("acknowledge", "");
        return acknowledgements;
    }

    void listenAsTheProfile() { addProfileListner(connect, scope, userData, {}); }

    ConnectListener noting() {
        return {[this](const ConnectMessage& each) { heard.push_back(each.status.index); }};
    }

    std::vector<std::string> heard;
};

TEST_F(LinkLimits, ManyGetsLeaveABoundedQueueAndABoundedRequest) {
    listenAsTheProfile();
    userData.popup["fbLogin"].body = std::string(4000, 'x'); // so that not every snapshot fits a request
    const Json gets = many(gettingMany, "get", "userData");
    for (std::size_t reply = 0; reply <= Outbox::mostAnswers / takenPerReply; ++reply) {
        const Json carried = exchange(gets);
        EXPECT_LE(encodeJson(Json(ofType(carried, "getBack"))).size(), Outbox::longestAnswerData);
        EXPECT_LE(ofType(carried, "getBack").size(), Outbox::mostAnswers);
    }
    EXPECT_TRUE(hasPrinted(fmt::format("WARNING: {} messages left unacknowledged, for later (replies: 1)",
                                       gettingMany - takenPerReply)));
    EXPECT_TRUE(hasPrinted(
        fmt::format("WARNING: {} answers to the server dropped: too many wait (replies: 1)", takenPerReply)));
    EXPECT_EQ(std::ranges::count_if(consoleLines,
                                    [](const std::string& line) {
                                        return line.find("left unacknowledged") != std::string::npos;
                                    }),
              1)
        << "once a minute at most";

    const Json carried = exchange();
    EXPECT_EQ(ofType(carried, "acknowledge").size(), takenPerReply);
    const Json taken = acknowledging(carried, {"getBack"});
    EXPECT_LT(taken.size(), Outbox::mostAnswers) << "a request holds fewer snapshots of the profile";
    exchange(taken);
    const Json next = acknowledging(exchange(), {"getBack"});
    EXPECT_EQ(next.size(), taken.size()) << "the next go in the request after";
    for (const auto& [id, each] : next.items())
        EXPECT_FALSE(taken.contains(id)) << id;
}

TEST_F(LinkLimits, TheInboxHoldsABoundedNumberForABoundedTime) {
    const Json endless{{"ttl", 1e308}};
    for (std::size_t reply = 0; reply <= Inbox::mostWaiting / takenPerReply; ++reply)
        exchange(many(takenPerReply, "news", "nobody", fmt::format("{}-", reply), endless));
    EXPECT_THAT(ofType(exchange(), "acknowledge"), IsEmpty()) << "the inbox was full";

    platform.clock.advanceSuspended(longestTtl);
    exchange();
    exchange(many(1, "news", "nobody", "again", endless));
    EXPECT_THAT(ofType(exchange(), "acknowledge"), SizeIs(1));
}

TEST_F(LinkLimits, AnEndlessTimeToLiveEndsAtTheLongest) {
    const std::pair<Millis, bool> cases[] = {{longestTtl - 1min, true}, {longestTtl + 1min, false}};
    for (const auto& [away, isKept] : cases) {
        heard.clear();
        exchange({{"endless", message("news", "late", {}, {{"ttl", 1e308}})}});
        platform.clock.advanceSuspended(away);
        exchange();
        const Scope late;
        connect.addListner(late, "late", noting());
        exchange({{"new", message("news", "nobody")}});
        EXPECT_EQ(heard == std::vector<std::string>{"endless"}, isKept) << away.count();
    }
}

TEST_F(LinkLimits, AReplyOverTheLimitIsRefusedAndOwnMessagesStay) {
    const std::string id = connect.setOutBuffer({.status = {"note"}});
    Json reply{{id, message("acknowledge", "")}, {"news", message("news", "nobody")}};
    constexpr std::string_view padField = R"(,"pad":"")";
    const std::size_t room = clsConnect::longestReply / 4 * 3 - encodeJson(reply).size() - padField.size();
    reply["pad"] = std::string(room, 'x');
    const std::string largest = clsBase64::encode(encodeJson(reply));
    ASSERT_EQ(largest.size(), clsConnect::longestReply);

    exchange();
    exchangeRaw({.body = largest + "\n"});
    EXPECT_THAT(
        consoleLines,
        ElementsAre(fmt::format("ERROR: decode data: replies longer than the {} bytes that the link reads: 1",
                                largest.size())));
    const Json after = exchangeRaw({.body = largest});
    EXPECT_TRUE(after.contains(id));
    EXPECT_THAT(ofType(after, "acknowledge"), IsEmpty());
    const Json read = exchange();
    EXPECT_FALSE(read.contains(id));
    EXPECT_THAT(ofType(read, "acknowledge"), SizeIs(1));
}

TEST_F(LinkLimits, AMessageLargerAloneThanAReplyMayBringIsAcknowledgedUnread) {
    connect.addListner(scope, "one", noting());
    const Json manyValues(std::vector<int>(clsConnect::replyLimits.mostValues, 0));
    const std::string longText(clsConnect::replyLimits.longestText, 'x');
    exchange({{"values", message("news", "one", manyValues)},
              {"text", message("news", "one", longText)},
              {"small", message("news", "one")}});
    EXPECT_THAT(heard, ElementsAre("small"));
    EXPECT_TRUE(
        hasPrinted("WARNING: 2 messages acknowledged unread, each larger alone than a reply may bring "
                   "(replies: 1)"));
    EXPECT_THAT(ofType(exchange(), "acknowledge"), SizeIs(3)) << "so that the server stops sending them";
}

TEST_F(LinkLimits, TheGamesOwnMessagesAllGoInTheNextRequest) {
    listenAsTheProfile();
    for (std::size_t reply = 0; reply <= Outbox::mostAnswers / takenPerReply; ++reply)
        exchange(many(gettingMany, "get", "userData"));
    constexpr std::size_t leftOut = 5;
    for (std::size_t count = 0; count < clsConnect::longestBacklog + leftOut; ++count)
        stats.logEvent("tap");
    EXPECT_EQ(userData.stats.eventCounter, clsConnect::longestBacklog + leftOut) << "each is counted";
    EXPECT_TRUE(
        hasPrinted(fmt::format("WARNING: {} of the game's own messages wait for the server; newer events "
                               "are counted and left out until they have gone",
                               clsConnect::longestBacklog)));
    const Json friends(std::vector<std::string>(Outbox::longestAnswerData / 8, "friend"));
    const std::string friendList =
        connect.setOutBuffer({.status = {"friendList", "facebook"}, .data = friends});
    connect.setOutBuffer({.status = {"score", "facebook"}, .data = "5700"});

    // However many wait, and however long each is, the next request carries every own message.
    const Json carried = exchange();
    EXPECT_THAT(ofType(carried, "event"), SizeIs(clsConnect::longestBacklog));
    EXPECT_THAT(ofType(carried, "friendList"), SizeIs(1));
    EXPECT_THAT(ofType(carried, "score"), SizeIs(1));
    EXPECT_LE(encodeJson(Json(ofType(carried, "getBack"))).size(), Outbox::longestAnswerData);

    // The server acknowledges them all in one reply, which the link reads whole.
    exchange(acknowledging(carried, {"event", "friendList", "score"}));
    stats.logEvent("tap");
    EXPECT_TRUE(hasPrinted(fmt::format(
        "WARNING: events left out while the game's own messages waited for the server: {}", leftOut)));
    const Json after = exchange();
    EXPECT_THAT(ofType(after, "event"), SizeIs(1));
    EXPECT_FALSE(after.contains(friendList));
}

TEST(LinkLimitsWithAnHonestServer, MessagesLeftForLaterArriveWithinSeconds) {
    TestCore game;
    MakerServer server(game.config.cryptKey);
    serveInProcess(server, game.platform.http, game.config.pingUrl);
    // Far more than one reply may bring.
    for (int count = 0; count < 40; ++count)
        server.queue("ping", "stats", std::string(4 << 10, 'x'));
    game.connect.run();
    game.wait(20s);
    EXPECT_EQ(server.pendingCount(), 0U);
    EXPECT_THAT(server.received("pingBack"), SizeIs(40));
}

} // namespace
} // namespace zindle
