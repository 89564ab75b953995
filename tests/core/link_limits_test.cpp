// What the maker's server can make the game hold, and what the game keeps sending whatever the server does.
#include "core/profile/profile_listener.hpp"
#include "linked_game.hpp"
#include "standin/maker_server.hpp"

#include <set>

namespace zindle {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

// The inbox gives its limit as a plain number of seconds; the product is a duration by which the
// clock can be moved.
constexpr Millis longestTtl = Inbox::longestTtl * 1s;
constexpr std::size_t gettingMany = 200; // far more answers than may wait

class LinkLimits : public LinkedGame {
protected:
    /// Messages of one type and listener under ids that begin with `prefix`.
    static Json many(std::size_t count, std::string_view type, std::string_view listener,
                     std::string_view prefix = "", const Json& status = Json::object()) {
        // The number is padded to four digits because a JSON object is ordered by its keys as
        // text: "0009" comes before "0010", so the messages keep the order in which they were
        // made.
        Json messages = Json::object();
        for (std::size_t number = 0; number < count; ++number)
            messages[fmt::format("{}{:04}", prefix, number)] = message(type, listener, {}, status);
        return messages;
    }

    // Builds the reply with which a server confirms those messages of a request that have one of
    // the given types. Its keys also serve as a plain list of their ids.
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
    const Json carried = exchange(gets);
    EXPECT_THAT(ofType(carried, "acknowledge"), IsEmpty()) << "it left before the reply was read";

    const Json after = exchange();
    EXPECT_TRUE(
        hasPrinted(fmt::format("WARNING: {} answers to the server dropped: too many wait (replies: 1)",
                               gettingMany - Outbox::mostAnswers)));
    EXPECT_THAT(ofType(after, "acknowledge"), SizeIs(gettingMany)) << "every get was taken";
    EXPECT_LE(encodeJson(Json(ofType(after, "getBack"))).size(), Outbox::longestAnswerData);
    // Without the long text in the profile all the waiting answers might fit into one request, and
    // there would be no second batch to look at.
    const Json taken = acknowledging(after, {"getBack"});
    EXPECT_LT(taken.size(), Outbox::mostAnswers) << "a request holds fewer snapshots of the profile";
    // The same answers travel once more here, since the reply that takes them is read only after
    // the request has left.
    exchange(taken);
    const Json next = acknowledging(exchange(), {"getBack"});
    EXPECT_EQ(next.size(), taken.size()) << "the next go in the request after";
    for (const auto& [id, each] : next.items())
        EXPECT_FALSE(taken.contains(id)) << id;
}

TEST_F(LinkLimits, TheInboxHoldsABoundedNumberForABoundedTime) {
    // A time to live that would outlast any test, so that only the inbox's own limits can make
    // room.
    const Json endless{{"ttl", 1e308}};
    exchange(many(Inbox::mostWaiting + 10, "news", "nobody", "first-", endless));
    EXPECT_THAT(ofType(exchange(), "acknowledge"), SizeIs(Inbox::mostWaiting));
    EXPECT_TRUE(hasPrinted("WARNING: 10 messages left unacknowledged, for later (replies: 1)"));
    // A single message is refused as well. It gets no acknowledgement, which tells the server to
    // keep it and send it again.
    exchange(many(1, "news", "nobody", "more", endless));
    EXPECT_THAT(ofType(exchange(), "acknowledge"), IsEmpty()) << "the inbox was full";

    // The clock jumps without a request in between. The exchange that follows is the first to find
    // the old messages past their longest life, and then there is room again.
    platform.clock.advanceSuspended(longestTtl);
    exchange();
    exchange(many(1, "news", "nobody", "again", endless));
    EXPECT_THAT(ofType(exchange(), "acknowledge"), SizeIs(1));
}

TEST_F(LinkLimits, AnEndlessTimeToLiveEndsAtTheLongest) {
    // The minute on either side outweighs the pauses of the exchanges around the jump, which add
    // some 20 s to the message's age.
    const std::pair<Millis, bool> cases[] = {{longestTtl - 1min, true}, {longestTtl + 1min, false}};
    for (const auto& [away, isKept] : cases) {
        heard.clear();
        exchange({{"endless", message("news", "late", {}, {{"ttl", 1e308}})}});
        platform.clock.advanceSuspended(away);
        exchange();
        // The scope ends with the round and takes its listener along; otherwise the next "endless"
        // would be delivered on arrival instead of waiting.
        const Scope late;
        connect.addListner(late, "late", noting());
        // Waiting messages are handed out only when a new one arrives, whoever that one is for.
        exchange({{"new", message("news", "nobody")}});
        EXPECT_EQ(heard == std::vector<std::string>{"endless"}, isKept) << away.count();
    }
}

TEST_F(LinkLimits, AReplyOfAnyLengthIsReadAndOnlyItsBudgetIsKept) {
    connect.addListner(scope, "one", noting());
    const std::string id = connect.setOutBuffer({.status = {"note"}});
    exchange();
    // Far longer than the budget, with the acknowledgement at its end.
    Json reply = many(40, "news", "one", "", Json::object());
    for (auto& [key, each] : reply.items())
        each["data"] = std::string(200 << 10, 'x');
    // The id has seven digits and never begins with 0, so it sorts behind "0000" to "0039" and
    // stands last. The link must read on past the spent budget to find it.
    reply[id] = message("acknowledge", "");
    const Json after = exchange(reply);
    EXPECT_FALSE(exchange().contains(id)) << "the acknowledgement was read";
    // Each costs its text and a little more.
    EXPECT_THAT(heard, SizeIs(AllOf(Ge(clsConnect::replyBudget.memory / (210 << 10)),
                                    Le(clsConnect::replyBudget.memory / (200 << 10)))));
    EXPECT_EQ(heard.front(), "0000");
    EXPECT_TRUE(hasPrinted(
        fmt::format("WARNING: {} messages left unacknowledged, for later (replies: 1)", 40 - heard.size())));
}

TEST_F(LinkLimits, AMessageLargerAloneThanAReplyMayBringIsAcknowledgedUnread) {
    connect.addListner(scope, "one", noting());
    // The budget counts what values take in memory, not the length of their text: as "0," these
    // make only about a quarter of it, and are still too large.
    const Json manyValues(std::vector<int>(clsConnect::replyBudget.memory / 8, 0));
    const std::string longText(clsConnect::replyBudget.memory, 'x');
    exchange({{"values", message("news", "one", manyValues)},
              {"text", message("news", "one", longText)},
              {"small", message("news", "one")}});
    EXPECT_THAT(heard, ElementsAre("small"));
    EXPECT_TRUE(
        hasPrinted("WARNING: 2 messages acknowledged unread, each larger alone than a reply may bring "
                   "(replies: 1)"));
    // Left unacknowledged like those that merely wait their turn, the two large ones would come in
    // every reply and never fit.
    EXPECT_THAT(ofType(exchange(), "acknowledge"), SizeIs(3)) << "so that the server stops sending them";
}

TEST_F(LinkLimits, TheGamesOwnMessagesAllGoInTheNextRequest) {
    listenAsTheProfile();
    exchange(many(gettingMany, "get", "userData"));
    constexpr std::size_t leftOut = 5;
    // The answers that wait from the gets take no room from the events: the full backlog is still
    // queued, and only the last five are left out.
    for (std::size_t count = 0; count < clsConnect::longestBacklog + leftOut; ++count)
        stats.logEvent("tap");
    EXPECT_EQ(userData.stats.eventCounter, clsConnect::longestBacklog + leftOut) << "each is counted";
    EXPECT_TRUE(
        hasPrinted(fmt::format("WARNING: {} of the game's own messages wait for the server; newer events "
                               "are counted and left out until they have gone",
                               clsConnect::longestBacklog)));
    // Each entry takes nine characters with its quotes and comma, so the list alone is longer than
    // all answers in a request together may be. That limit must not hold it back.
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
    // The first event after the backlog has gone is queued again and brings the report of the
    // five. Those are not sent later: the next request holds this event alone.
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
    constexpr std::size_t count = 30;
    for (std::size_t message = 0; message < count; ++message)
        server.queue("ping", "stats", std::string(300 << 10, 'x'));
    game.connect.run();
    // A message stays pending until a later request acknowledges it, so this time must cover the
    // replies that bring all 30 and the request after the last. Exactly 30 answers show that none
    // was handled twice on the way.
    game.wait(20s);
    EXPECT_EQ(server.pendingCount(), 0U);
    EXPECT_THAT(server.received("pingBack"), SizeIs(count));
}

} // namespace
} // namespace zindle
