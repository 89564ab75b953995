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
    for (std::size_t reply = 0; reply <= Outbox::mostAnswers / clsConnect::mostMessagesPerReply; ++reply) {
        const Json carried = exchange(gets);
        EXPECT_LE(encodeJson(carried).size(), Outbox::longestRequestData);
        EXPECT_LE(ofType(carried, "getBack").size(), Outbox::mostAnswers);
    }
    EXPECT_TRUE(hasPrinted(fmt::format("WARNING: {} messages of a reply left unacknowledged, for later",
                                       gettingMany - clsConnect::mostMessagesPerReply)));
    EXPECT_TRUE(hasPrinted(fmt::format("WARNING: {} answers to the server dropped: too many wait",
                                       clsConnect::mostMessagesPerReply)));

    const Json carried = exchange();
    EXPECT_EQ(ofType(carried, "acknowledge").size(), clsConnect::mostMessagesPerReply);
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
    for (std::size_t reply = 0; reply <= Inbox::mostWaiting / clsConnect::mostMessagesPerReply; ++reply)
        exchange(
            many(clsConnect::mostMessagesPerReply, "news", "nobody", fmt::format("{}-", reply), endless));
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
    const std::size_t room = clsConnect::longestReplyText - encodeJson(reply).size() - padField.size();
    reply["pad"] = std::string(room, 'x');
    const std::string largest = clsBase64::encode(encodeJson(reply));
    ASSERT_EQ(largest.size(), clsConnect::longestReply);

    exchange();
    exchangeRaw({.body = largest + "\n"});
    EXPECT_THAT(consoleLines, ElementsAre(fmt::format("ERROR: decode data: a reply of {} bytes, over the {} "
                                                      "that the link reads",
                                                      largest.size() + 1, largest.size())));
    const Json after = exchangeRaw({.body = largest});
    EXPECT_TRUE(after.contains(id));
    EXPECT_THAT(ofType(after, "acknowledge"), IsEmpty());
    const Json read = exchange();
    EXPECT_FALSE(read.contains(id));
    EXPECT_THAT(ofType(read, "acknowledge"), SizeIs(1));
}

TEST_F(LinkLimits, TheGamesOwnMessagesAreNeverDropped) {
    listenAsTheProfile();
    for (std::size_t reply = 0; reply <= Outbox::mostAnswers / clsConnect::mostMessagesPerReply; ++reply)
        exchange(many(gettingMany, "get", "userData"));
    for (int count = 0; count < 1000; ++count)
        stats.logEvent("tap");
    const Json friends(std::vector<std::string>(Outbox::longestRequestData / 8, "friend"));
    const std::string friendList =
        connect.setOutBuffer({.status = {"friendList", "facebook"}, .data = friends});
    connect.setOutBuffer({.status = {"score", "facebook"}, .data = "5700"});

    // The server takes the game's own messages, and leaves its answers waiting.
    const std::set<std::string> own{"event", "friendList", "score"};
    std::map<std::string, std::set<std::string>> received;
    Json acknowledgements = Json::object();
    for (int request = 0; request < 50 && (request < 2 || !acknowledgements.empty()); ++request) {
        const Json carried = exchange(acknowledgements);
        acknowledgements = acknowledging(carried, own);
        for (const auto& [id, each] : acknowledgements.items())
            received[textOf(carried[id]["status"], "type")].insert(id);
        if (carried.contains(friendList))
            EXPECT_THAT(acknowledgements, SizeIs(1)) << "larger than a request, it goes alone";
        else
            EXPECT_LE(encodeJson(carried).size(), Outbox::longestRequestData);
        EXPECT_LE(acknowledgements.size(), Outbox::mostMessagesPerRequest);
    }
    EXPECT_THAT(received["event"], SizeIs(1000));
    EXPECT_THAT(received["friendList"], SizeIs(1));
    EXPECT_THAT(received["score"], SizeIs(1));
    EXPECT_FALSE(connect.isBacklogged());
}

TEST(LinkLimitsWithAnHonestServer, MessagesLeftForLaterArriveAllTheSame) {
    TestCore game;
    MakerServer server(game.config.cryptKey);
    serveInProcess(server, game.platform.http, game.config.pingUrl);
    // Together far more than one reply that the link reads.
    for (int count = 0; count < 40; ++count)
        server.queue("ping", "stats", std::string(clsConnect::longestReply / 8, 'x'));
    game.connect.run();
    game.wait(5min);
    EXPECT_EQ(server.pendingCount(), 0U);
    EXPECT_THAT(server.received("pingBack"), SizeIs(40));
}

} // namespace
} // namespace zindle
