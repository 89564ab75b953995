/*
 * Checks the message link by playing the server: a test queues messages, scripts the reply to a
 * request, and looks at what the request carried and what the listeners heard. `exchange` returns
 * the request that the given reply answers, so whatever a reply changes shows first in the request
 * after it; many tests therefore call it once more. Time moves only when a test waits or
 * exchanges, so pauses can be compared exactly. The first tests share a link that is already
 * running; the later ones fill a profile with saved messages before `run`, or carry one from a
 * first start into the next.
 */
#include "linked_game.hpp"

#include <fmt/core.h>

#include <set>

namespace zindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

// The first request has already gone out, empty, when a test's own lines begin, so a message
// queued in a test travels in the second request at the earliest.
class Link : public LinkedGame {
protected:
    /// Notes in `heard` the label and the id of every message, and every error.
    ConnectListener noting(const std::string& label) {
        // The closures outlive this call. Capturing by value copies the text behind `label`, not
        // the reference, so nothing dangles once the caller's string is gone.
        return {[=, this](const ConnectMessage& each) { heard.push_back(label + each.status.index); },
                [=, this] { heard.push_back(label + "error"); }};
    }

    static Json timed(std::string_view listener, Json status = Json::object()) {
        return message("news", listener, {}, std::move(status));
    }

    // The key under which this is put into a reply names the queued message that it takes off the
    // queue; the content is the same for all of them.
    const Json acknowledge = R"({"status": {"type": "acknowledge", "time": 1}})"_json;
    std::vector<std::string> heard;
};

TEST_F(Link, RepeatsAMessageUntilItIsAcknowledgedButAnAcknowledgementNever) {
    EXPECT_THAT(requests[0].body, MatchesRegex("app=zindle_kib_kib&data=[A-Za-z0-9+/=]+"));
    EXPECT_EQ(requests[0].messages, Json::object());

    // The byte 0xFF is no UTF-8, and the JSON library by default throws when it has to write such
    // a text. The link must send U+FFFD in its place.
    const std::string id = connect.setOutBuffer({.status = {"note", "me"}, .data = "broken \xff"});
    EXPECT_THAT(id, MatchesRegex("[1-9][0-9]{6}"));
    // An acknowledgement for an id that nobody queued has to pass without effect.
    const Json first = exchange({{"a", timed("nobody")}, {"unknown", acknowledge}});
    EXPECT_EQ(lastPause(), 10);
    EXPECT_THAT(textOf(first[id]["status"], "time"), MatchesRegex("17000000[0-9]{2}\\.[0-9]+"));
    EXPECT_EQ(first[id]["data"], "broken \uFFFD");

    // The clock stands still since the exchange above, so reading it here gives the very time with
    // which the link stamped its acknowledgement.
    const Json acknowledged{{"status", {{"type", "acknowledge"}, {"time", platform.clock.wallSeconds()}}}};
    // This request fails, yet the two kinds of message part ways afterwards: the queued one goes
    // again unchanged, down to its time, while the acknowledgement of "a" is not repeated.
    EXPECT_EQ(exchangeRaw({.status = 500}), Json({{id, first[id]}, {"a", acknowledged}}));
    EXPECT_EQ(exchange({{id, acknowledge}}), first);
    EXPECT_THAT(exchange(), IsEmpty());
}

TEST_F(Link, NoIdDisplacesAQueuedMessage) {
    std::string id;
    for (int count = 0; count < 3; ++count) {
        // Seeding alike makes every round draw the same number first. Used unchecked, it would
        // overwrite the note that is already queued under it.
        platform.random.seed(7);
        id = connect.setOutBuffer({.status = {"note"}});
    }
    // The server's message comes under the id of a queued note, and its acknowledgement must go
    // out under that same id. One request cannot hold both under one key, so the next is checked
    // for the acknowledgement alone, and the one after it for all three notes.
    EXPECT_THAT(exchange({{id, timed("nobody")}}), SizeIs(3));
    EXPECT_THAT(ofType(exchange(), "acknowledge"), SizeIs(1));
    EXPECT_THAT(ofType(exchange(), "note"), SizeIs(3));
}

TEST_F(Link, GivesNoIdTwiceInARunWhateverTheSeed) {
    // The salt of every request reseeds the generator with the second, so two requests in one second draw
    // alike: the ids of messages that the server has taken must not come again.
    std::set<std::string> given;
    for (int count = 0; count < 20; ++count) {
        platform.random.seed(7);
        const std::string id = connect.setOutBuffer({.status = {"note"}});
        EXPECT_TRUE(given.insert(id).second) << id << " came again";
        EXPECT_THAT(exchange(), SizeIs(1));
        // This takes the note off the queue before the next draw, so a comparison with the queued
        // ids alone would not keep the numbers apart.
        exchange({{id, acknowledge}});
    }
}

TEST_F(Link, SendsOnDemandOnlyBetweenRequests) {
    // The cycle is pausing, so this sends a request at once, still empty. The note is queued while
    // that request is under way; the second call therefore starts nothing, and the note leaves
    // after the ordinary 10 s.
    connect.sendOutBuffer();
    connect.setOutBuffer({.status = {"note"}});
    connect.sendOutBuffer();
    EXPECT_THAT(exchange(), IsEmpty());
    EXPECT_EQ(lastPause(), 0);
    EXPECT_THAT(exchange(), SizeIs(1));
    EXPECT_EQ(lastPause(), 10);

    WaitingMessages waiting;
    clsConnect notRunning(platform, config, waiting);
    // A link that was never run sends nothing on demand: the count stays at the first request, the
    // one on demand and the one that carried the note.
    notRunning.sendOutBuffer();
    wait(1s);
    EXPECT_THAT(requests, SizeIs(3));
}

TEST_F(Link, TheNewestMessageSetsThePause) {
    // Each pair is the delay asked for and the pause that follows. 0.5 stands as it is, but 0.05
    // and -3 give 1, and 1e300 is cut to 600. A number written as text counts; "soon" is none and
    // leaves the 20 of the case before it, so the order of the last two matters.
    const std::pair<Json, double> cases[] = {{0.05, 1},    {0.5, 0.5}, {-3, 1},
                                             {1e300, 600}, {"20", 20}, {"soon", 20}};
    for (const auto& [asked, pause] : cases) {
        exchange({{"a", timed("nobody", {{"requestDelay", asked}})}});
        exchange();
        EXPECT_EQ(lastPause(), pause) << asked;
    }
    // The message's time decides, not its place in the reply: "200" is read as a number and beats
    // 100, and "c", which has no time, does not win although it comes last.
    exchange({{"a", timed("", {{"requestDelay", 30}, {"time", "200"}})},
              {"b", timed("", {{"requestDelay", 5}, {"time", 100}})},
              {"c", timed("", {{"requestDelay", 7}})}});
    exchange();
    EXPECT_EQ(lastPause(), 30);
}

TEST_F(Link, AFailureIsToldToTheListenersAndSlowsTheCycleForGood) {
    connect.addListner(scope, "one", noting(""));
    exchangeRaw({.status = 503});
    EXPECT_THAT(heard, ElementsAre("error"));
    EXPECT_TRUE(hasPrinted("ERROR: networkListener "));
    // This request gets a good reply, and the pause after it is still 20 s instead of 10: success
    // does not undo the slowing.
    exchange();
    exchange();
    EXPECT_EQ(lastPause(), 20);
}

TEST_F(Link, DeliversByListenerThenByTime) {
    Scope twin, other;
    connect.addListner(scope, "one", noting("first:"));
    connect.addListner(twin, "one", noting("twin:"));
    connect.addListner(other, "two", noting("other:"));
    // Times compare as numbers, so "9" comes before 10, and a message without a time comes first.
    // Of two listeners with one name, only the one added first gets what is addressed to that
    // name, while "all" reaches every listener.
    exchange({{"a", timed("one", {{"time", 10}})},
              {"b", timed("all", {{"time", "9"}})},
              {"c", timed("one")},
              {"d", timed("two", {{"time", 1}})}});
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("first:c", "first:b", "first:a", "twin:b", "other:d", "other:b"));

    // With the first holder of the name gone, its twin moves up and gets "e". Renewing a scope
    // drops its listener too, so "f" reaches nobody.
    connect.removeListner(scope);
    other.renew();
    exchange({{"e", timed("one")}, {"f", timed("two")}});
    EXPECT_THAT(heard, ElementsAre("twin:e"));
}

TEST_F(Link, AListenerMayLeaveWhileItsMessagesAreHandedOut) {
    // The listener removes itself and then still uses its captured `this`, so the link has to keep
    // the callable alive until the call returns. "b" was due in the same delivery and must not
    // follow.
    connect.addListner(scope, "one", {[this](const ConnectMessage& each) {
                           connect.removeListner(scope);
                           heard.push_back(each.status.index);
                       }});
    exchange({{"a", timed("one")}, {"b", timed("one")}});
    EXPECT_THAT(heard, ElementsAre("a"));
}

TEST_F(Link, AMessageWaitsForItsListenerAsLongAsItMayLive) {
    // At pauses of 10 s the delivery at the end comes 40 s after this reply: within the 60 s of
    // "patient", but past the life of a message that names no `ttl`.
    exchange({{"brief", timed("late")}, {"patient", timed("late", {{"ttl", 60}})}});
    exchange();
    exchange();
    connect.addListner(scope, "late", noting(""));
    exchange();
    EXPECT_THAT(heard, IsEmpty()) << "only a new message starts a delivery";
    exchange({{"new", timed("nobody")}});
    EXPECT_THAT(heard, ElementsAre("patient"));
}

TEST_F(Link, IgnoresBadRepliesAndGoesOn) {
    connect.addListner(scope, "one", noting(""));
    connect.setOutBuffer({.status = {"note"}});
    const std::size_t depth = 500; // far deeper than a value may nest, and not so deep as to make no reply
    const std::string deep = std::string(depth, '[') + std::string(depth, ']');
    // In turn: nothing, no Base64, an array where an object is due, a byte that is no UTF-8,
    // nesting too deep, and valid Base64 that holds no JSON.
    for (const std::string& body :
         {std::string(), std::string("<html>?</html>"), clsBase64::encode("[1]"),
          clsBase64::encode("{\"a\": \"\xff\"}"), clsBase64::encode(deep), std::string(20'000, 'A')}) {
        consoleLines.clear();
        // The single message is the note: a reply that cannot be read acknowledges nothing, so the
        // note goes again each time.
        EXPECT_THAT(exchangeRaw({.body = body}), SizeIs(1));
        EXPECT_THAT(consoleLines, ElementsAre("ERROR: decode data "));
    }
    // This reply can be read, so its entries are judged one by one. Odd ones do not spoil the
    // rest: two of the six are acknowledged, "f" is heard despite its deep data, and a
    // `requestDelay` of `true` leaves the pause alone.
    exchangeRaw(
        {.body = clsBase64::encode(R"({"a": 1, "b": {}, "c": {"status": []}, "d": {"status": {"type": 4}},
        "e": {"status": {"type": "news", "listener": {}, "ttl": [], "time": {}, "requestDelay": true}},
        "f": {"status": {"type": "news", "listener": "one"}, "data": )" +
                                   deep + "}}")});
    EXPECT_THAT(heard, ElementsAre("f"));
    EXPECT_THAT(ofType(exchange(), "acknowledge"), SizeIs(2));
    EXPECT_EQ(lastPause(), 10);
}

TEST_F(Link, TheWatchdogRestartsAStalledCycleOnceAndKeepsTheQueue) {
    connect.setOutBuffer({.status = {"note"}});
    connect.sendOutBuffer();
    // The request just sent gets no time to be answered, so each tick finds the cycle waiting. 31
    // ticks are borne; the 32nd restarts it.
    for (int tick = 1; tick <= 31; ++tick)
        connect.watchDogTik();
    EXPECT_EQ(userData.stats.eventCounter, 0);
    connect.watchDogTik();
    wait(1s);
    ASSERT_THAT(requests, SizeIs(3)) << "the first, the one that seemed lost, and the restart's";
    EXPECT_THAT(requests.back().messages, SizeIs(1));

    EXPECT_EQ(ofType(exchange(), "event").at(0)["status"]["eventName"], "connectWatchDogRestart_undefError");
    exchange();
    // An ordinary pause shows that one cycle is running, not the restarted one beside the old.
    EXPECT_EQ(lastPause(), 10);
}

TEST_F(Link, TheWatchdogEmptiesTheBuffersAfterAListenerHasFailed) {
    // The exception stops the cycle in the middle of a delivery, and only the watchdog sets it
    // going again, hence the pause of 31 to 32 s. Unlike after a lost request, the note is gone,
    // though the server never acknowledged it.
    connect.addListner(scope, "one", {[](const ConnectMessage&) { throw std::runtime_error("no"); }});
    connect.setOutBuffer({.status = {"note"}});
    exchange({{"a", timed("one")}});
    EXPECT_THAT(exchange(), IsEmpty());
    EXPECT_NEAR(lastPause(), 31.5, 0.5);
    EXPECT_EQ(ofType(exchange(), "event").at(0)["status"]["eventName"], "connectWatchDogRestart_inDataError");
}

TEST_F(Link, StatsCountEveryEventAndSendThoseThatPassTheFilter) {
    stats.logEvent("tap");
    // From here "tap" and "applicationExit" are turned away but still counted, so
    // "applicationResume" is number 4. The first event went in before `fbId` was set and must not
    // gain it later.
    userData.stats.isLogAllEvent = false;
    userData.stats.logEventList["applicationExit"] = false;
    stats.fbId = "42";
    for (const char* name : {"tap", "applicationExit", "applicationResume"})
        stats.logEvent(name, 0.25);

    // Ids are drawn at random, so the events are put in order by their count. A map with numbers
    // for keys becomes a JSON array of pairs, which is the shape compared below.
    std::map<int, Json> sent;
    for (const Json& event : ofType(exchange(), "event"))
        sent[event["status"]["eventCount"]] = {event["status"]["listener"], event["status"]["eventName"],
                                               event["data"]};
    EXPECT_EQ(Json(sent), R"([[1, ["stats", "tap", {"appName": "zindle_kib_kib"}]],
        [4, ["stats", "applicationResume", {"appName": "zindle_kib_kib", "param": 0.25, "fbId": "42"}]]])"_json);
}

/// A core that has not run its link yet, as at a start, and the requests that it sends.
class SavedMessages : public testing::Test {
protected:
    SavedMessages() { serveScripted(game, requests, reply); }

    static JsonValue saved(std::string_view type, std::string_view time, const Json& data = Json::object()) {
        return JsonValue(
            Json{{"status", {{"type", type}, {"listener", "facebook"}, {"time", time}}}, {"data", data}});
    }

    TestCore game;
    // Refers into `game`, which must therefore be declared before it.
    std::map<std::string, JsonValue, std::less<>>& waiting = game.userData.connectOutBuffer.byId;
    std::vector<Json> requests;
    // Read anew for each request, so a test may change it between two of them.
    Json reply = Json::object();
};

TEST_F(SavedMessages, GoUnderTheirIdsInTheFirstRequestAndLeaveTheProfileOnceAcknowledged) {
    const auto score = [](std::string_view time) {
        return saved("score", time, {{"score", std::string(3000, '9')}});
    };
    // The first two can be sent. The others fall out for an id that is no number, a status that is
    // no object, and a missing status.
    waiting = {{"2000000", score("200.1")},
               {"1000000", score("100.1")},
               {"not-ours", score("1.1")},
               {"3000000", JsonValue(Json{{"status", "score"}})},
               {"4000000", JsonValue(Json{{"data", 1}})}};
    const std::string queuedEarlier = game.connect.setOutBuffer({.status = {"note"}});

    game.connect.run();
    game.wait(100ms);
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0]["1000000"], *score("100.1")) << "as it was saved, long texts too";
    EXPECT_EQ(requests[0]["2000000"], *score("200.1"));
    EXPECT_THAT(requests[0], SizeIs(3)) << requests[0].dump();
    EXPECT_TRUE(requests[0].contains(queuedEarlier));
    EXPECT_THAT(game.consoleLines,
                testing::Contains(testing::HasSubstr("3 saved messages for the server left out")));

    reply = {{"1000000", {{"status", {{"type", "acknowledge"}, {"time", 1}}}}}};
    // One pause of 10 s and a little more, so that exactly one further request meets the new
    // reply.
    game.wait(11s);
    const auto idsOf = [](const auto& messages) {
        std::vector<std::string> ids;
        for (const auto& [id, message] : messages)
            ids.push_back(id);
        return ids;
    };
    EXPECT_THAT(idsOf(waiting), ElementsAre("2000000", queuedEarlier));
    const Json profile = *profileJson(game.userData);
    EXPECT_EQ(profile["connectOutBuffer"]["2000000"], *score("200.1"));
    EXPECT_FALSE(profile["connectOutBuffer"].contains("1000000"));
    EXPECT_EQ(Json(profileJson(readProfile(profile))->at("connectOutBuffer")), profile["connectOutBuffer"])
        << "it reads back";
}

TEST_F(SavedMessages, GoAgainAsTheRunningGameQueuedThemAndKeepTheirIds) {
    // A backlog of events, then scores that the running game queued beyond it, and an answer.
    for (int count = 0; count < 1000; ++count)
        waiting.emplace(std::to_string(2'000'000 + count), saved("event", fmt::format("100.{}", count)));
    for (int count = 0; count < 40; ++count)
        waiting.emplace(std::to_string(3'000'000 + count), saved("score", fmt::format("200.{}", count)));
    waiting.emplace("4000000", saved("getBack", "150.0"));
    // The id that a new message would draw first is a saved one's.
    Random probe(7);
    const std::string drawnFirst = std::to_string(probe.between(1'000'000, 9'999'999));
    waiting.emplace(drawnFirst, saved("score", "200.99", {{"score", "1"}}));
    // Seeded like the probe, the queue draws the saved score's id first and has to pass it over,
    // even before the link runs.
    game.platform.random.seed(7);
    const std::string queuedEarlier = game.connect.setOutBuffer({.status = {"note"}});
    EXPECT_NE(queuedEarlier, drawnFirst);

    game.connect.run();
    game.wait(100ms);
    ASSERT_THAT(requests, SizeIs(1));
    const Json& sent = requests[0];
    std::map<std::string, int> types;
    for (const auto& [id, message] : sent.items())
        ++types[textOf(message["status"], "type")];
    EXPECT_EQ(types, (std::map<std::string, int>{{"event", 999}, {"getBack", 1}, {"note", 1}, {"score", 41}}))
        << "with the note, the backlog leaves room for all but one event";
    EXPECT_EQ(sent[drawnFirst], *waiting.at(drawnFirst));
    EXPECT_TRUE(sent.contains("4000000"));
    // Its time, 100.999, is the highest, although times do not rise with the ids throughout:
    // 2000005 has 100.5 and 2000010 has 100.10.
    EXPECT_FALSE(sent.contains("2000999")) << "the newest event";
    EXPECT_FALSE(waiting.contains("2000999")) << "counted and gone, as a running game leaves it out";
    EXPECT_EQ(waiting.size(), 999U + 41 + 1 + 1) << "the events, the scores, the answer and the note";
}

TEST(AnAnswer, WaitsWithTheProfileUntilTheServerHasIt) {
    TestCore first;
    Scope scope;
    first.connect.addListner(scope, "one", {.allowList = {.get = {{"a"}}, .read = [] {
                                                              return JsonValue(Json{{"a", 1}});
                                                          }}});
    std::vector<Json> requests;
    Json reply = {{"g", {{"status", {{"type", "get"}, {"listener", "one"}}}, {"data", Json::object()}}}};
    serveScripted(first, requests, reply);
    first.connect.run();
    first.wait(1s);
    const auto answers = [](const Json& messages) {
        std::vector<std::string> ids;
        for (const auto& [id, message] : messages.items())
            if (textOf(message["status"], "type") == "getBack")
                ids.push_back(id);
        return ids;
    };
    const std::vector<std::string> queued =
        answers(fieldOf(*profileJson(first.userData), "connectOutBuffer"));
    ASSERT_THAT(queued, SizeIs(1)) << "the answer waits in the profile";

    TestCore next;
    // This core has no listener "one", so it cannot make an answer itself; whatever it sends comes
    // from the profile.
    next.userData = readProfile(*profileJson(first.userData));
    serveScripted(next, requests, reply);
    requests.clear();
    next.connect.run();
    next.wait(1s);
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(answers(requests[0]), queued) << "the next start's first request carries it";

    reply = {{queued[0], {{"status", {{"type", "acknowledge"}, {"time", 1}}}}}};
    next.wait(11s);
    EXPECT_THAT(answers(fieldOf(*profileJson(next.userData), "connectOutBuffer")), IsEmpty());
}

} // namespace
} // namespace zindle
