// What the reading of a reply holds, counted allocation by allocation, whatever shape the server gives it.
// This program replaces the global allocation functions, so it runs apart from the other tests.
#include "core/link/base64.hpp"
#include "core/link/reply_reader.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <random>

namespace {

/// The bytes that the calling thread holds while it is counted, as the allocator gives them, and their peak.
struct Held {
    bool isCounted = false;
    std::ptrdiff_t live = 0;
    std::ptrdiff_t peak = 0;
};
thread_local Held held;

void* allocate(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block != nullptr && held.isCounted) {
        held.live += static_cast<std::ptrdiff_t>(malloc_usable_size(block));
        held.peak = std::max(held.peak, held.live);
    }
    return block;
}

void release(void* block) {
    if (block != nullptr && held.isCounted)
        held.live -= static_cast<std::ptrdiff_t>(malloc_usable_size(block));
    std::free(block); // NOLINT(cppcoreguidelines-no-malloc)
}

void* allocateOrThrow(std::size_t size) {
    if (void* block = allocate(size))
        return block;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return allocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return allocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void operator delete(void* block) noexcept {
    release(block);
}
void operator delete[](void* block) noexcept {
    release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    release(block);
}

namespace zindle {
namespace {

/// Small beside the replies, so that what they would make the reading hold if it missed a case dwarfs it.
constexpr ReplyBudget budget{.memory = 64 << 10, .mostUnread = 64};
/// What the reading may hold, however long the reply: what it has taken and the message that it reads, each
/// within the budget; the parser's token and that token's raw text, each as long as the longest text that it
/// is given, which is the budget, with the slack of their growth, and the copies of that raw text in the
/// message of a refusal; and the buffers of the stages on the way.
constexpr std::size_t mostHeld = 2 * budget.memory + 5 * budget.memory + (512 << 10);
/// Replies far longer than that.
constexpr std::size_t replyLength = 3 << 20;
/// Longer than any honest id, key or name, and short enough that the reading takes a message of it.
constexpr std::size_t longText = budget.memory - (8 << 10);

/// Gives the body in pieces of random lengths, as the network may, so that they end at every place.
class Pieces final : public std::streambuf {
public:
    Pieces(const std::string& body, std::uint32_t seed) : body_(body), random_(seed) {}

protected:
    std::streamsize xsgetn(char* into, std::streamsize most) override {
        const std::size_t length = std::min({static_cast<std::size_t>(most), body_.size() - at_,
                                             std::uniform_int_distribution<std::size_t>(1, 40'000)(random_)});
        std::memcpy(into, body_.data() + at_, length);
        at_ += length;
        return static_cast<std::streamsize>(length);
    }
    int_type underflow() override { return traits_type::eof(); }

private:
    const std::string& body_;
    std::size_t at_ = 0;
    std::mt19937 random_;
};

struct Reading {
    std::size_t peak = 0;
    bool isReply = false;
    std::vector<std::string> taken;  // ids of the messages
    std::vector<std::string> unread; // ids acknowledged unread
};

/// Reads the Base64 of `json` in random pieces, counting what the reading holds until its reply is gone.
Reading read(const std::string& json, std::uint32_t seed) {
    const std::string body = clsBase64::encode(json);
    Pieces pieces(body, seed);
    std::istream stream(&pieces);
    ReplyReader reader({"1000001", "1000002"}, budget);
    Reading reading;
    held = {.isCounted = true};
    reader.read(stream);
    if (std::optional<ServerReply> reply = reader.take()) {
        reading.isReply = true;
        held.isCounted = false; // the copies outlive the count
        for (const ReceivedMessage& message : reply->messages)
            reading.taken.push_back(message.message.status.index);
        reading.unread = reply->tooLarge;
        held.isCounted = true;
    }
    reading.peak = static_cast<std::size_t>(held.peak);
    const std::ptrdiff_t left = held.live;
    held = {};
    EXPECT_EQ(left, 0) << "the count missed a release, or the reading kept something";
    return reading;
}

/// The piece over and over, till the reply is full.
std::string repeated(std::string_view piece) {
    std::string text;
    text.reserve(replyLength + piece.size());
    while (text.size() < replyLength)
        text += piece;
    return text;
}

std::string times(std::string_view piece, std::size_t count) {
    std::string text;
    for (std::size_t made = 0; made < count; ++made)
        text += piece;
    return text;
}

std::string news(std::string_view data, std::string_view listener = "all", int time = 1) {
    return fmt::format(R"({{"status":{{"type":"news","listener":"{}","time":{}}},"data":{}}})", listener,
                       time, data);
}

/// Messages under ids of that length, till they fill the reply.
std::string messagesUnderIds(std::size_t idLength, std::string_view message) {
    std::string json = "{";
    for (std::size_t count = 0; json.size() < replyLength; ++count) {
        std::string id = fmt::format("{:07}", count);
        id.resize(idLength, 'i');
        json += fmt::format(R"({}"{}":{})", count == 0 ? "" : ",", id, message);
    }
    return json + "}";
}

/// Distinct names of that length.
std::string name(std::size_t number, std::size_t length) {
    std::string text = fmt::format("{:07}", number);
    text.resize(length, 'n');
    return text;
}

std::string inOneMessage(std::string_view members, std::string_view open, std::string_view close) {
    return fmt::format(R"({{"m":{}}})", news(fmt::format("{}{}{}", open, members, close)));
}

struct Shape {
    std::string name;
    std::string json;
    bool isReply = true;
};

std::vector<Shape> shapes() {
    std::string longKeys;
    for (std::size_t count = 0; longKeys.size() < replyLength; ++count)
        longKeys += fmt::format(R"({}"{}":0)", count == 0 ? "" : ",", name(count, longText));
    std::string longFields;
    for (std::size_t count = 0; count < 8; ++count)
        longFields += fmt::format(R"(,"{}":"{}")", name(count, longText), name(count, longText));
    const std::string tooLarge = fmt::format(R"("{}")", std::string(budget.memory, 'x'));
    return {
        // A number now and then, as the parser forgets what it read before one.
        {"empty lists", inOneMessage(repeated(times("[],", 1000) + "0,") + "0", "[", "]")},
        {"empty objects", inOneMessage(repeated(times("{},", 1000) + "0,") + "0", "[", "]")},
        {"empty lists as members", inOneMessage(repeated(R"("a":[],)") + R"("a":[])", "{", "}")},
        {"chains of lists 63 deep",
         inOneMessage(repeated(std::string(63, '[') + std::string(63, ']') + ",0,") + "0", "[", "]")},
        {"chains of objects 63 deep",
         inOneMessage(repeated(times(R"({"a":)", 63) + "0" + std::string(63, '}') + ",") + "0", "[", "]")},
        {"a run of empty lists", inOneMessage(repeated("[],") + "[]", "[", "]"), false},
        {"a run of literals", inOneMessage(repeated("null, true, false, ") + "null", "[", "]"), false},
        {"lists that never end", R"({"x":)" + std::string(4 * replyLength, '['), false},
        {"objects that never end", R"({"m":{"status":{"type":"news"},"data":)" + repeated(R"({"a":)"), false},
        {"many tiny members", inOneMessage(repeated(R"("n":0,)") + R"("n":0)", "{", "}")},
        {"many numbers", inOneMessage(repeated("0,") + "0", "[", "]")},
        {"many short texts", inOneMessage(repeated(R"("abcdefghijklmnop",)") + "0", "[", "]")},
        {"long keys", inOneMessage(longKeys, "{", "}")},
        {"long ids", messagesUnderIds(longText, news("0"))},
        {"long ids of messages too large to read", messagesUnderIds(longText, news(tooLarge))},
        {"long ids of acknowledgements", messagesUnderIds(longText, R"({"status":{"type":"acknowledge"}})")},
        {"long listeners", messagesUnderIds(7, news("0", std::string(longText, 'l')))},
        {"long types",
         messagesUnderIds(7, fmt::format(R"({{"status":{{"type":"{}"}}}})", name(0, longText)))},
        {"long header fields",
         messagesUnderIds(7, fmt::format(R"({{"status":{{"type":"news"{}}}}})", longFields))},
        {"many small messages", messagesUnderIds(7, news("0"))},
        {"messages without a status", messagesUnderIds(longText, R"({"data":[[],[],[],[],[],{}]})")},
    };
}

TEST(ReplyMemory, TheReadingHoldsNoMoreThanItsBudgetWhateverTheShape) {
    std::uint32_t seed = 1;
    for (const Shape& shape : shapes()) {
        const Reading reading = read(shape.json, ++seed);
        EXPECT_EQ(reading.isReply, shape.isReply) << shape.name;
        EXPECT_LE(reading.peak, mostHeld) << shape.name;
    }
}

/// A value of each kind of event that the parser gives.
constexpr auto everyKind = std::to_array<std::string_view>(
    {R"("short")", "0", "-7", "18446744073709551615", "2.5", "-1.5e-300", "6E+20", "true", "false", "null",
     "[]", "{}", R"([1,"a",{"k":null}])", R"({"k":[2,{}]})"});

/// Events of every kind, each after a comma, in more JSON than the reading may hold: so many that a reading
/// that kept them would show it. As values of a list, and as members of an object under names that differ,
/// each of which an object keeps.
struct Tails {
    std::string values;
    std::string members;
};

constexpr std::size_t tailLength = mostHeld;

const Tails& tails() {
    static const Tails made = [] {
        Tails tails;
        for (std::size_t count = 0; tails.values.size() < tailLength; ++count)
            tails.values += fmt::format(",{}", everyKind[count % everyKind.size()]);
        for (std::size_t count = 0; tails.members.size() < tailLength; ++count)
            tails.members += fmt::format(R"(,"k{}":{})", count, everyKind[count % everyKind.size()]);
        return tails;
    }();
    return made;
}

/// Where a long text or name stands in a reply, events of every kind after it.
struct Place {
    std::string name;
    /// The entry of the reply with that text, quoted, in its place: under the id "h", unless it is the id.
    std::function<std::string(const std::string& text)> entry;
    /// Whether the entry is a message that is acknowledged unread: under an id that an acknowledgement can
    /// name beside the rest of the reply.
    bool isUnread = true;
};

/// A message under the id "h", with more fields in its header and more members after it.
std::string message(std::string_view header, std::string_view members) {
    return fmt::format(R"("h":{{"status":{{"type":"news","listener":"all","time":2{}}}{}}})", header,
                       members);
}

std::vector<Place> places() {
    const Tails& tail = tails();
    const std::string data = R"(,"data":[0)" + tail.values + "]";
    std::vector<Place> list{
        {"an id", [=](const std::string& text) { return text + ":" + news("[0" + tail.values + "]"); },
         false},
        {"a value outside any message",
         [=](const std::string& text) { return R"("h":)" + text + tail.members; }, false},
        {"a text in a list outside any message",
         [=](const std::string& text) { return R"("h":[)" + text + tail.values + "]"; }, false},
        {"a name in an object outside any message",
         [=](const std::string& text) { return R"("h":[{)" + text + ":0" + tail.members + "}]"; }, false},
        {"the type",
         [=](const std::string& text) { return message(R"(,"type":)" + text + tail.members, data); }},
        {"the listener",
         [=](const std::string& text) { return message(R"(,"listener":)" + text + tail.members, data); }},
        {"a header field of its own",
         [=](const std::string& text) { return message(R"(,"f":)" + text + tail.members, data); }},
        {"a header field's name",
         [=](const std::string& text) { return message("," + text + ":0" + tail.members, data); }},
        {"a member's name",
         [=](const std::string& text) { return message("", "," + text + ":0" + tail.members + data); }},
        {"another member",
         [=](const std::string& text) { return message("", R"(,"other":)" + text + tail.members + data); }},
        {"the data",
         [=](const std::string& text) { return message("", R"(,"data":)" + text + tail.members); }},
    };
    // Nested as deep as the data keeps, one deeper, and near the deepest reply that is read.
    for (const std::size_t depth : {1, 2, 64, 65, 500}) {
        const std::string lists = std::string(depth - 1, '[');
        const std::string listsEnd = std::string(depth - 1, ']');
        const std::string objects = times(R"({"a":)", depth - 1);
        const std::string objectsEnd = std::string(depth - 1, '}');
        const auto inData = [=](std::string_view what, auto value) {
            return Place{fmt::format("{} {} deep in the data", what, depth),
                         [=](const std::string& text) { return message("", R"(,"data":)" + value(text)); }};
        };
        list.push_back(inData("a text in a list", [=](const std::string& text) {
            return lists + "[" + text + tail.values + "]" + listsEnd;
        }));
        list.push_back(inData("a name in an object", [=](const std::string& text) {
            return objects + "{" + text + ":0" + tail.members + "}" + objectsEnd;
        }));
        list.push_back(inData("a member's text in an object", [=](const std::string& text) {
            return objects + R"({"k":)" + text + tail.members + "}" + objectsEnd;
        }));
    }
    return list;
}

TEST(ReplyMemory, ALongTextOrNameWhereverItStandsMakesTheReadingHoldNothingMoreOfItsEntry) {
    // Just under, at and just over the longest text that the parser is given whole, which is the budget.
    constexpr std::array lengths{budget.memory - 1, budget.memory, budget.memory + 1};
    std::uint32_t seed = 100;
    for (const Place& place : places()) {
        for (const std::size_t length : lengths) {
            const std::string json =
                fmt::format("{{\"before\":{},{},\"after\":{}}}", news("[1]", "all", 1),
                            place.entry('"' + std::string(length, 'x') + '"'), news("[3]", "all", 3));
            const Reading reading = read(json, ++seed);
            const std::string what = fmt::format("{}, {} bytes long", place.name, length);
            EXPECT_TRUE(reading.isReply) << what;
            EXPECT_LE(reading.peak, mostHeld) << what;
            EXPECT_THAT(reading.taken, testing::ElementsAre("before", "after")) << what;
            EXPECT_EQ(reading.unread,
                      place.isUnread ? std::vector<std::string>{"h"} : std::vector<std::string>{})
                << what;
        }
    }
}

/// A random value of many shapes, nested at most that deep, of about `length` bytes of JSON.
class RandomValues {
public:
    explicit RandomValues(std::uint32_t seed) : random_(seed) {}

    std::string value(std::size_t length, int depth) {
        const int kind = below(depth > 0 ? 8 : 4);
        switch (kind) {
        case 0: return std::string(everyKind.at(below(everyKind.size())));
        case 1: return std::to_string(below(1'000'000)) + (below(2) ? ".5" : "");
        case 2: return text(length);
        case 3: return below(2) ? "[]" : "{}";
        default: {
            const bool isObject = kind % 2 == 0;
            std::string json = isObject ? "{" : "[";
            for (std::size_t count = 0; json.size() < length; ++count) {
                if (count > 0)
                    json += ',';
                if (isObject)
                    json += text(below(3) == 0 ? length / 4 : 8) + ':';
                json += value(below(4) == 0 ? length / 2 : 16, depth - 1);
            }
            return json + (isObject ? "}" : "]");
        }
        }
    }

    /// Now and then just under, at or just over the longest text that the parser is given whole.
    std::string text(std::size_t length) {
        const std::size_t chosen = below(64) == 0 ? budget.memory - 1 + below(3) : below(length + 1);
        return '"' + std::string(chosen, 'a' + below(26)) + '"';
    }

    std::string reply(std::size_t length) {
        std::string json = "{";
        while (json.size() < length) {
            if (json.size() > 1)
                json += ',';
            json += fmt::format(R"({}:{{"status":{{"type":"news","listener":{},"time":{}{}}},"data":{}}})",
                                text(below(8) == 0 ? longText : 12), text(below(8) == 0 ? longText : 8),
                                below(100), below(4) == 0 ? "," + text(30) + ":" + value(4000, 3) : "",
                                value(below(16) == 0 ? budget.memory * 2 : 2000, 70));
        }
        return json + "}";
    }

private:
    int below(std::size_t bound) {
        return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_));
    }

    std::mt19937 random_;
};

TEST(ReplyMemory, TheReadingHoldsNoMoreThanItsBudgetForRandomMixes) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        const std::string json = RandomValues(seed).reply(replyLength / 2);
        const Reading reading = read(json, seed);
        EXPECT_TRUE(reading.isReply) << seed;
        EXPECT_FALSE(reading.taken.empty()) << seed;
        EXPECT_LE(reading.peak, mostHeld) << seed;
    }
}

} // namespace
} // namespace zindle
