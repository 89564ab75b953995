/*
 * Tests the encodings that messages pass through, which are Base64, the scrambling, JSON and the
 * reader of replies, and then the small helpers for texts, maps and time stamps. The reader of
 * replies is held against the JSON library: a text must be taken exactly when the library's strict
 * reading finds an object in it. Many inputs are broken on purpose, with stray bytes, NULs,
 * numbers too large or nesting too deep.
 */
#include "core/bxlib.hpp"
#include "core/connect.hpp"
#include "core/json_value.hpp"
#include "core/link/base64.hpp"
#include "core/link/crypt.hpp"
#include "core/link/reply_reader.hpp"
#include "platform/md5.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Base64, EncodesWithPaddingAndDecodesWhateverComes) {
    // The last pair needs its length spelled out because of the NUL, and covers both `+` and `/`.
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\0", 3}, "+/8A"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(clsBase64::encode(bytes), text);
        EXPECT_EQ(clsBase64::decode(text), bytes);
    }
    // Whatever is not in the alphabet is skipped, `-` and `_` included. That leaves "Zm8": 18
    // bits, which make two bytes, with the last two bits dropped. Padding is not needed.
    EXPECT_EQ(clsBase64::decode("Z m\r\n-8_\xff"), "fo");
    // Z, g, Z, g are 011001 100000 011001 100000, which regroup into the bytes 66, 06 and 60. The
    // `=` in the middle ends nothing.
    EXPECT_EQ(clsBase64::decode("Zg==Zg=="), "f\x06\x60") << "one run of bits, not two texts";
}

TEST(Crypt, InterleavesSaltAndMaskedBytesUnderTheKeysDigest) {
    // 59 bytes, so the indices run past the 32 characters of an MD5 digest, for the salt as well
    // as for the key.
    const std::string text = "Long enough for both the key and the salt to start over: \xc3\xbc";
    const clsCrypt crypt("key");
    Random random(5);
    const std::string scrambled = crypt.crypt(text, random);

    // A second generator with the same seed draws the number that `crypt` drew, so the salt is
    // known here.
    const std::string salt = md5(std::to_string(Random(5).between(1, 10000)));
    const std::string digest = md5("key");
    const std::string bytes = clsBase64::decode(scrambled);
    ASSERT_EQ(bytes.size(), 2 * text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each byte of text becomes two: a character of the salt, and the text masked with that
        // character. The key's digest lies over both and moves on twice as fast, so it starts over
        // at i = 16, the salt at i = 32. Since the salt travels along, `decrypt` needs only the
        // key.
        EXPECT_EQ(bytes[2 * i], salt[i % 32] ^ digest[2 * i % 32]);
        EXPECT_EQ(bytes[2 * i + 1], text[i] ^ salt[i % 32] ^ digest[(2 * i + 1) % 32]);
    }
    EXPECT_EQ(crypt.decrypt(scrambled), text);
}

TEST(JsonValue, SurvivesDeepNestingOverflowsAndBrokenCharacters) {
    // Nesting this deep must neither exhaust the stack nor spoil its neighbours: `kept` is still
    // there, and the short encoding shows that the brackets were cut.
    const JsonValue deep = JsonValue::decode(R"({"kept":1,"deep":)" + std::string(200'000, '[') +
                                             std::string(200'000, ']') + "}");
    EXPECT_EQ(fieldOf(*deep, "kept"), 1);
    EXPECT_LT(encodeJson(*deep).size(), 200U);

    // A number too large for a double becomes null, but the same characters inside a string stay,
    // even after an escaped quote.
    EXPECT_EQ(encodeJson(*JsonValue::decode(R"([-1e999,"\" 1e999",true,2.5])")),
              R"([null,"\" 1e999",true,2.5])");
    // Tolerance for large numbers does not extend to bad grammar: `1.e400` lacks a digit after the
    // point, and so is no number at all.
    for (const char* text : {"", "{", "\"\\", "1e999x", "\"\xff\"", "[1.e400]", "[1e400.5]"})
        EXPECT_FALSE(JsonValue::decode(text)) << text;
    // Encoding replaces a broken byte instead of failing.
    EXPECT_EQ(encodeJson("a\xff"), "\"a\uFFFD\"");
}

TEST(JsonValue, ReadsStrictlyAsTheLibraryDoesAndNoFurtherThanANul) {
    // The lengths keep the NULs in: the object has 10 characters, the NUL is the 11th and the
    // brace the 12th. Unlike `decode`, the strict reading also refuses `1e400`.
    const std::pair<std::string, bool> cases[] = {
        {R"({"a": "k"})", true},
        {std::string("{\"a\": \"k\"}\0{", 12), false},
        {std::string("{\"a\": \"k\"}\0", 11), false},
        {R"({"a": 1e400})", false},
        {R"({"a": 1.e400})", false},
        {"{\"a\": \"\xf8\x90\x80\x80\"}", false},
    };
    for (const auto& [text, isJson] : cases)
        EXPECT_EQ(static_cast<bool>(JsonValue::decodeStrictly(text)), isJson) << text;
}

/// Tells a reply that the reader takes, as the library reads its JSON whole.
class ReadingAsTheLibrary : public testing::Test {
protected:
    /// A budget small enough that long texts are cut, and pieces checked apart.
    static constexpr ReplyBudget smallBudget{.memory = 1000, .mostUnread = 64};

    static void expectAsTheLibrary(const std::string& text, const ReplyBudget& budget) {
        // A text that cannot be read yields null, which is no object, so it counts as refused.
        const bool isReply = JsonValue::decodeStrictly(text)->is_object();
        // Only the ends are printed, as some texts run to 150,000 characters.
        EXPECT_EQ(readReply(clsBase64::encode(text), {}, budget).has_value(), isReply)
            << text.substr(0, 60) << " ... " << text.substr(text.size() > 60 ? text.size() - 60 : 0);
    }
};

TEST_F(ReadingAsTheLibrary, RefusesWhatTheLibraryRefuses) {
    const std::string deep = "{\"a\":" + std::string(500, '[') + std::string(500, ']') + "}";
    // Sound objects are among these too, such as the one with every short escape, so a reader that
    // refused everything would fail as well.
    for (const std::string& text : std::vector<std::string>{
             "",
             "{",
             "}",
             "[]",
             "\"text\"",
             "{\"a\"}",
             "{\"a\":}",
             "{\"a\":1,}",
             "{\"a\":1 \"b\":2}",
             "{a:1}",
             "{\"a\":01}",
             "{\"a\":1.}",
             "{\"a\":1.e400}",
             "{\"a\":1e400}",
             "{\"a\":-1e400}",
             "{\"a\":.5}",
             "{\"a\":1e}",
             "{\"a\":-}",
             "{\"a\":+1}",
             "{\"a\":tru}",
             "{\"a\":nul}",
             "{\"a\":\"\xff\"}",
             "{\"a\":\"\xf8\x90\x80\x80\"}",
             "{\"a\":\"\xc0\xaf\"}",
             "{\"a\":\"\xed\xa0\x80\"}",
             "{\"a\":\"\x01\"}",
             "{\"a\":\"\\x\"}",
             "{\"a\":\"\\u12\"}",
             "{\"a\":\"\\ud800\"}",
             "{\"a\":\"\\udc00\"}",
             "{\"a\":\"\\ud800\\u0041\"}",
             "{\"a\":[1,]}",
             "{\"a\":[1}",
             "{\"a\":1} x",
             "{\"a\":1}{}",
             std::string("{\"a\":\"\0\"}", 8),
             std::string("{\"a\":1}\0{", 9),
             std::string("{\"a\":1}\0", 8),
             "\xEF\xBB\xBF {\"a\" : {\"status\": [1, {\"x\": null}]} ,\"\\u0062\":\"t\\\"\"}\n",
             "{\"a\":1e300, \"b\": -0.5E+3, \"c\": \"\\ud83d\\ude00\xc3\xa9\"}",
             "{\"a\": [true, false, null, {}, [], \"\\/\\b\\f\\n\\r\\t\"]}",
             "{\"a\": " + std::string(10'000, '1') + "}",
             "{\"a\":" + std::string(100'000, ' ') + "1}",
             deep})
        expectAsTheLibrary(text, clsConnect::replyBudget);
}

TEST_F(ReadingAsTheLibrary, ChecksEveryByteOfATextTooLongToTake) {
    // Runs of characters of every length, so that cuts and pieces fall at every place within them.
    const std::string characters[] = {"a",   "\xc3\xa9", "\xe2\x82\xac",   "\xf0\x9f\x98\x80",
                                      "\\n", "\\u00e9",  "\\ud83d\\ude00", "\\\"",
                                      "\\\\"};
    // Bytes that are never valid, characters cut short or without a beginning, lone surrogates, an
    // unknown escape, and control characters that may not stand bare in a string.
    const std::string spoilers[] = {"\xff",     "\xf8\x90\x80\x80",  "\xc3", "\x80",
                                    "\\ud800x", "\\udc00",           "\\x",  "\x01",
                                    "\n",       std::string(1, '\0')};
    constexpr std::size_t length = 150'000;
    for (const std::string& character : characters) {
        // The extra "a" keeps a run from being made of one character alone. The text may end a few
        // bytes past `length`.
        std::string text;
        while (text.size() < length)
            text += character + "a";
        // Here the long text is a value; below, with a spoiler in it, it is a key.
        expectAsTheLibrary("{\"a\":{\"status\":{\"type\":\"news\"},\"data\":\"" + text + "\"}}", smallBudget);
        // Just before and at the 1000 of the budget's memory, in the middle, and close to the end.
        for (const std::size_t at : {std::size_t{990}, std::size_t{1000}, length / 2, length - 3})
            for (const std::string& spoiler : spoilers) {
                std::string spoilt = text;
                // The place may fall inside a character or an escape, which changes what the
                // spoiler does. So no result is assumed, and the library is asked each time.
                spoilt.insert(at, spoiler);
                expectAsTheLibrary("{\"" + spoilt + "\":1}", smallBudget);
            }
    }
}

TEST(ReplyReader, TakesTheOldestMessagesThatFitItsBudgetAndAcknowledgementsOfItsOwn) {
    // The budget of 22,000 below has room for two messages with this text besides the small one,
    // not for three.
    const std::string text(6000, 'x');
    // Larger than the whole budget by itself.
    const std::string huge(30'000, 'x');
    // Where a name comes twice, the last one counts. So "mine" is an acknowledgement, "6" is a
    // note with a list in it, and "7" is no message at all, although its first value would have
    // been one. "8", "9" and "10" lack a status with a type in text.
    const std::string reply = R"({
        "1": {"status": {"type": "news", "time": 5}, "data": ")" +
                              text + R"("},
        "2": {"status": {"type": "news", "time": 3}, "data": ")" +
                              text + R"("},
        "3": {"status": {"type": "news", "time": 1, "listener": "one"}, "data": ")" +
                              text + R"("},
        "4": {"status": {"type": "news"}, "data": ")" +
                              huge + R"("},
        "5": {"status": {"type": "news"}, "data": ")" +
                              huge + R"("},
        "mine": {"status": {"type": "news", "time": 0}},
        "mine": {"status": {"type": "acknowledge", "time": 1}},
        "theirs": {"status": {"type": "acknowledge"}},
        "6": {"data": 2, "status": {"type": "news", "time": "0.5", "ttl": 30, "requestDelay": "2"},
              "data": {"a": [1]}, "status": {"type": "note", "time": "0.5", "ttl": 30, "requestDelay": "2"}},
        "7": {"status": {"type": "news", "time": 0.7}},
        "7": 5,
        "8": {"data": 1},
        "9": {"status": {"type": 9}},
        "10": {"status": "news"}
    })";
    // The set holds the ids that wait for an acknowledgement: "theirs" is not among them and is
    // ignored, while "other" gets none.
    const auto read =
        readReply(clsBase64::encode(reply), {"mine", "other"}, {.memory = 22'000, .mostUnread = 1});
    ASSERT_TRUE(read);
    EXPECT_THAT(read->acknowledged, ElementsAre("mine"));
    // "5" is just as large, but with `mostUnread` at 1 only one such message is named; the other
    // is merely counted.
    EXPECT_THAT(read->tooLarge, ElementsAre("4"));
    // The two are "1", whose time of 5 is the newest, and "5".
    EXPECT_EQ(read->leftOut, 2U) << "a newer message gave way to an older one, and one more was unread";

    std::vector<std::string> taken;
    for (const ReceivedMessage& message : read->messages)
        taken.push_back(message.message.status.index);
    // In order of time, 0.5, 1 and 3, not in the order of the reply.
    ASSERT_THAT(taken, ElementsAre("6", "3", "2"));
    const ReceivedMessage& first = read->messages[0];
    EXPECT_EQ(first.message.status.type, "note");
    EXPECT_EQ(*first.message.data, R"({"a": [1]})"_json);
    // Times and delays may arrive as text.
    EXPECT_EQ(first.time, 0.5);
    EXPECT_EQ(first.requestDelay, 2);
    EXPECT_EQ(first.ttl, 30);
    EXPECT_EQ(read->messages[1].message.status.listener, "one");
    // The message gave no `ttl`, so this is the default.
    EXPECT_EQ(read->messages[1].ttl, 10);
    EXPECT_EQ(*read->messages[1].message.data, text);
}

TEST(ReplyReader, CutsNestingAsEveryDecodedValueIsAndTakesNoReplyNestedDeeperThanAnHonestOne) {
    const auto nested = [](std::size_t depth) {
        const std::string reply = R"({"a": {"status": {"type": "news"}, "data": {"kept": 1, "deep": )" +
                                  std::string(depth, '[') + std::string(depth, ']') + "}}}";
        return readReply(clsBase64::encode(reply), {}, clsConnect::replyBudget);
    };
    const std::size_t depth = 500;
    const auto read = nested(depth);
    ASSERT_TRUE(read);
    ASSERT_THAT(read->messages, testing::SizeIs(1));
    const Json& data = *read->messages[0].message.data;
    // The data must come out as if decoded alone, so the levels of the reply around it must not
    // count towards the cut.
    EXPECT_EQ(data, *JsonValue::decode(R"({"kept": 1, "deep": )" + std::string(depth, '[') +
                                       std::string(depth, ']') + "}"));
    // Too deep a reply is refused whole, not cut.
    EXPECT_FALSE(nested(1000));
}

TEST(Bxlib, TypesValuesThatArriveAsText) {
    // White space around a number, a sign, a missing leading digit and hex digits are all
    // accepted.
    const std::pair<Json, Json> typed[] = {{" 700\n", 700}, {"-1.5e1", -15}, {"+.5", 0.5},
                                           {"0x1F", 31},    {"true", true},  {"false", false}};
    for (const auto& [given, value] : typed)
        EXPECT_EQ(toTypeValue(given), value) << given;
    // The braces build one JSON list, and the loop runs over its elements. The last is itself a
    // list, and stays one though it holds a number as text.
    for (const Json& same :
         Json{"", "True", "12a", "1 2", "0x", "--1", "inf", "nan", "1e999", 2.5, true, {"1"}})
        EXPECT_EQ(toTypeValue(same), same);
}

TEST(Bxlib, CutsTexts) {
    // `split` drops empty parts; without a separator it cuts at white space, and with `true` it
    // also returns what lay between the parts.
    EXPECT_THAT(split(",a=1,,b=,", ","), ElementsAre("a=1", "b="));
    EXPECT_THAT(split("  one \t two "), ElementsAre("one", "two"));
    EXPECT_THAT(split("a  b ", {}, true), ElementsAre("a", "  ", "b", " "));
    EXPECT_THAT(split("", ","), IsEmpty());
    EXPECT_THROW(split("a", ""), std::invalid_argument);

    // `explode` keeps empty parts, so an empty text gives one part where `split` gives none. An
    // empty separator gives no result here, but an exception there.
    EXPECT_THAT(*explode("..", "a....b.."), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(*explode(".", ""), ElementsAre(""));
    EXPECT_FALSE(explode("", "a"));
    // Counts characters, not bytes, of which there are six.
    EXPECT_EQ(utfLen("a£€"), 3);
}

// The keys are fixed at the start, the values read on arrival. During "a", "c" is erased and so
// comes with a null pointer, "b" shows its new 20, and the added "aa" is not visited.
TEST(Bxlib, WalksAMapInKeyOrderAndReadsItAtEachStep) {
    std::map<std::string, int> map{{"b", 2}, {"a", 1}, {"c", 3}};
    std::vector<std::string> walk;
    pairsByKeys(map, [&](const std::string& key, const int* value) {
        walk.push_back(key + (value ? std::to_string(*value) : "-"));
        if (key == "a") {
            map.erase("c");
            map["b"] = 20;
            map["aa"] = 5;
        }
    });
    EXPECT_THAT(walk, ElementsAre("a1", "b20", "c-"));

    walk.clear();
    // The map is now a, aa and b, and the given order turns the walk round.
    pairsByKeys(
        std::as_const(map), [&](const std::string& key, const int*) { walk.push_back(key); }, std::greater());
    EXPECT_THAT(walk, ElementsAre("b", "aa", "a"));
}

TEST(Bxlib, KeepsTimeStampsOfOneInstantApart) {
    Clock clock(1000);
    TimeStamps stamps;
    std::vector<std::string> taken;
    // The part after the point is the milliseconds without leading zeros: 50 ms gives "50" and 500
    // ms gives "500". These are equal as decimals, so stamps must be compared as texts. The second
    // and third stamp of one instant end in 52 and 53 instead.
    for (const Millis step : {1050ms, 0ms, 0ms, 450ms, 500ms}) {
        clock.advance(step);
        taken.push_back(stamps.getUTime(clock));
    }
    EXPECT_THAT(taken, ElementsAre("1001.50", "1001.52", "1001.53", "1001.500", "1002.0"));
}

} // namespace
} // namespace zindle
