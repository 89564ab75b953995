// The link over a real connection, against the stand-in, which sends every message of its own in every reply
// until the game acknowledges it.
#include "core/profile/profile_listener.hpp"
#include "over_http.hpp"

namespace zindle {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

/// A text of that length that tells its number, so that no two messages could be mistaken for each other.
std::string textNumbered(std::size_t number, std::size_t length) {
    std::string text = fmt::format("{:06}", number);
    text.resize(length, static_cast<char>('a' + number % 26));
    return text;
}

std::vector<std::string> keysOf(const std::map<std::string, std::string>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

/// What reached the listener of that name, by id, and how often each came.
class Heard {
public:
    Heard(clsConnect& connect, std::string name) {
        connect.addListner(scope_, std::move(name), {[this](const ConnectMessage& message) {
                               ++times[message.status.index];
                               texts[message.status.index] =
                                   message.data->is_string() ? message.data->get<std::string>() : "";
                           }});
    }

    std::map<std::string, int> times;
    std::map<std::string, std::string> texts;

    [[nodiscard]] bool isEachOnce() const {
        return std::ranges::all_of(times, [](const auto& each) { return each.second == 1; });
    }

private:
    Scope scope_;
};

TEST_F(OverHttp, LongMessagesArriveOnceAndTheFirstReplyTakesTheGamesOwn) {
    const Heard heard(game->connect, "reader");
    std::map<std::string, std::string> queued; // by id
    {
        const std::lock_guard lock(mutex);
        for (std::size_t number = 0; number < 8; ++number) {
            std::string text = textNumbered(number, 150'000);
            queued[server.queue("news", "reader", text)] = text;
        }
    }
    game->stats.logEvent("applicationStart");
    game->connect.run();
    ASSERT_TRUE(waitUntil(1min, [&] { return server.pendingCount() == 0; }));
    game->wait(15s); // a request more, which must bring none of them again

    EXPECT_EQ(heard.texts.size(), queued.size());
    EXPECT_TRUE(heard.texts == queued) << "each message whole, under its own id";
    EXPECT_TRUE(heard.isEachOnce());
    const std::lock_guard lock(mutex);
    EXPECT_GT(longestReply, BodyReading::pipeCapacity) << "the reply outgrew the pipe that it passes";
    ASSERT_THAT(requests, SizeIs(testing::Ge(3U)));
    EXPECT_THAT(idsOfType(requests[0], "event"), SizeIs(1));
    EXPECT_THAT(idsOfType(requests[1], "event"), IsEmpty()) << "the first reply acknowledged it";
    EXPECT_THAT(idsOfType(requests[1], "acknowledge"), UnorderedElementsAreArray(keysOf(queued)));
    EXPECT_THAT(idsOfType(requests[2], "acknowledge"), IsEmpty());
}

struct Backlog {
    std::size_t count;
    std::size_t length;
    Millis deadline;
};

class OverHttpBacklog : public OverHttp, public testing::WithParamInterface<Backlog> {};

// More than one reply may bring, or many small ones: an honest server's messages all come in the end.
TEST_P(OverHttpBacklog, ArrivesWholeWithinItsDeadline) {
    const auto [count, length, deadline] = GetParam();
    // As the stand-in writes it: a test in a build for checking memory re-encodes megabytes slowly, and the
    // virtual clock waits only seconds for a reply to begin.
    encoding = nullptr;
    const Heard heard(game->connect, "reader");
    std::map<std::string, std::string> queued;
    {
        const std::lock_guard lock(mutex);
        for (std::size_t number = 0; number < count; ++number) {
            std::string text = textNumbered(number, length);
            queued[server.queue("news", "reader", text)] = text;
        }
    }
    game->connect.run();
    EXPECT_TRUE(waitUntil(deadline, [&] { return server.pendingCount() == 0; }))
        << "acknowledged of " << count << ": " << heard.times.size();

    EXPECT_EQ(heard.texts.size(), count);
    EXPECT_TRUE(heard.texts == queued) << "each message whole, under its own id";
    EXPECT_TRUE(heard.isEachOnce());
    EXPECT_FALSE(game->hasPrinted("ERROR"));
}

INSTANTIATE_TEST_SUITE_P(OverHttp, OverHttpBacklog,
                         testing::Values(Backlog{.count = 70, .length = 150'000, .deadline = 2min},
                                         Backlog{.count = 3000, .length = 200, .deadline = 1min}));

/// Where the server's encoder put bytes that are no UTF-8, which it marks "@@" in the message.
struct Spoilt {
    const char* place; // a test's name
    Json data;
    Json header = Json::object();
};

class OverHttpSpoilt : public OverHttp, public testing::WithParamInterface<Spoilt> {
protected:
    static constexpr std::string_view mark = "@@";
    static constexpr std::string_view noUtf8 = "\xF8\x90\x80\x80";

    static std::string spoiling(const std::string& reply) {
        std::string json = clsBase64::decode(reply);
        for (std::size_t at = 0; (at = json.find(mark, at)) != json.npos; at += noUtf8.size())
            json.replace(at, mark.size(), noUtf8);
        return clsBase64::encode(json);
    }
};

// The library refuses the reply, wherever the bytes are; then none of it counts, not even what came before.
TEST_P(OverHttpSpoilt, IsNotTakenAtAll) {
    const Spoilt& spoilt = GetParam();
    const Scope profile;
    addProfileListner(game->connect, profile, game->userData, [](const std::string&) {});
    const Heard heard(game->connect, "reader");
    {
        const std::lock_guard lock(mutex);
        encoding = spoiling;
        server.queue("set", "userData", R"({"userData": {"sbShineTime": "700"}})"_json);
        server.queue("ping", "stats");
        server.queue("news", "reader", spoilt.data, spoilt.header);
    }
    game->stats.logEvent("applicationStart");
    game->connect.run();
    ASSERT_TRUE(waitUntil(1min, [&] { return requests.size() >= 3; }));

    EXPECT_TRUE(game->hasPrinted("ERROR: decode data "));
    EXPECT_THAT(heard.times, IsEmpty());
    EXPECT_EQ(game->userData.sbShineTime, 500);
    const std::lock_guard lock(mutex);
    EXPECT_THAT(server.received("pingBack"), IsEmpty());
    EXPECT_EQ(server.pendingCount(), 3U);
    EXPECT_THAT(idsOfType(requests.back(), "acknowledge"), IsEmpty());
    EXPECT_THAT(idsOfType(requests.back(), "event"), SizeIs(1)) << "its acknowledgement was not taken";
}

INSTANTIATE_TEST_SUITE_P(
    OverHttp, OverHttpSpoilt,
    testing::Values(Spoilt{.place = "InAText", .data = "bad @@ bytes"},
                    Spoilt{.place = "InAName", .data = {{"@@", 1}}},
                    Spoilt{.place = "InAFieldThatTheLinkSkips", .data = {}, .header = {{"note", "@@"}}},
                    // checked by the library in pieces, never read whole
                    Spoilt{.place = "PastTheCutOfATextLongerThanAReplyMayBring",
                           .data = std::string(clsConnect::replyBudget.memory + 100'000, 'x') + "@@"}),
    [](const auto& each) { return std::string(each.param.place); });

} // namespace
} // namespace zindle
