#include "core/bxlib.hpp"
#include "core/json_value.hpp"
#include "core/link/base64.hpp"
#include "core/link/crypt.hpp"
#include "core/link/json_outline.hpp"
#include "platform/md5.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Base64, EncodesWithPaddingAndDecodesWhateverComes) {
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\0", 3}, "+/8A"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(clsBase64::encode(bytes), text);
        EXPECT_EQ(clsBase64::decode(text), bytes);
    }
    EXPECT_EQ(clsBase64::decode("Z m\r\n-8_\xff"), "fo");
    EXPECT_EQ(clsBase64::decode("Zg==Zg=="), "f\x06\x60") << "one run of bits, not two texts";
}

TEST(Crypt, InterleavesSaltAndMaskedBytesUnderTheKeysDigest) {
    const std::string text = "Long enough for both the key and the salt to start over: \xc3\xbc";
    const clsCrypt crypt("key");
    Random random(5);
    const std::string scrambled = crypt.crypt(text, random);

    const std::string salt = md5(std::to_string(Random(5).between(1, 10000)));
    const std::string digest = md5("key");
    const std::string bytes = clsBase64::decode(scrambled);
    ASSERT_EQ(bytes.size(), 2 * text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(bytes[2 * i], salt[i % 32] ^ digest[2 * i % 32]);
        EXPECT_EQ(bytes[2 * i + 1], text[i] ^ salt[i % 32] ^ digest[(2 * i + 1) % 32]);
    }
    EXPECT_EQ(crypt.decrypt(scrambled), text);
}

TEST(JsonValue, SurvivesDeepNestingOverflowsAndBrokenCharacters) {
    const JsonValue deep = JsonValue::decode(R"({"kept":1,"deep":)" + std::string(200'000, '[') +
                                             std::string(200'000, ']') + "}");
    EXPECT_EQ(fieldOf(*deep, "kept"), 1);
    EXPECT_LT(encodeJson(*deep).size(), 200U);

    EXPECT_EQ(encodeJson(*JsonValue::decode(R"([-1e999,"\" 1e999",true,2.5])")),
              R"([null,"\" 1e999",true,2.5])");
    for (const char* text : {"", "{", "\"\\", "1e999x", "\"\xff\""})
        EXPECT_FALSE(JsonValue::decode(text)) << text;
    EXPECT_EQ(encodeJson("a\xff"), "\"a\uFFFD\"");
}

TEST(JsonOutline, FindsTheMembersWithoutBuildingThem) {
    const std::string text =
        "\xEF\xBB\xBF {\"a\" : {\"status\": [1, {\"x\": null}]} ,\"\\u0062\":\"t\\\"\", \"c\":[] }\n";
    const auto members = outlineObject(text);
    ASSERT_TRUE(members);
    std::vector<std::tuple<std::string, std::string, std::size_t>> found;
    for (const JsonMember& member : *members)
        found.emplace_back(textOfString(member.name), member.value, member.values);
    EXPECT_THAT(found, ElementsAre(std::tuple("a", R"({"status": [1, {"x": null}]})", 5),
                                   std::tuple("b", R"("t\"")", 1), std::tuple("c", "[]", 1)));
    EXPECT_THAT(*outlineObject("{}"), IsEmpty());
    const std::string message =
        R"({"a":{"data":null,"status":{"listener":"one","time":10,"type":"news"}},"b":1})";
    EXPECT_EQ(outlineObject(message)->at(0).value,
              R"({"data":null,"status":{"listener":"one","time":10,"type":"news"}})");
}

TEST(JsonOutline, RefusesWhatTheDecoderRefuses) {
    const std::string deep = "{\"a\":" + std::string(10'000, '[') + std::string(10'000, ']') + "}";
    for (const std::string& text :
         std::vector<std::string>{"{",
                                  "}",
                                  "[]",
                                  "{\"a\"}",
                                  "{\"a\":}",
                                  "{\"a\":1,}",
                                  "{\"a\":1 \"b\":2}",
                                  "{a:1}",
                                  "{\"a\":01}",
                                  "{\"a\":1.}",
                                  "{\"a\":.5}",
                                  "{\"a\":1e}",
                                  "{\"a\":-}",
                                  "{\"a\":+1}",
                                  "{\"a\":tru}",
                                  "{\"a\":nul}",
                                  "{\"a\":\"\xff\"}",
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
                                  "{\"a\":1e999, \"b\": -0.5E+3, \"c\": \"\\ud83d\\ude00\xc3\xa9\"}",
                                  "{\"a\": [true, false, null, {}, [], \"\\/\\b\\f\\n\\r\\t\"]}",
                                  deep}) {
        const bool isJson = JsonValue::decode(text)->is_object();
        EXPECT_EQ(outlineObject(text).has_value(), isJson) << text.substr(0, 40);
    }
}

TEST(Bxlib, TypesValuesThatArriveAsText) {
    const std::pair<Json, Json> typed[] = {{" 700\n", 700}, {"-1.5e1", -15}, {"+.5", 0.5},
                                           {"0x1F", 31},    {"true", true},  {"false", false}};
    for (const auto& [given, value] : typed)
        EXPECT_EQ(toTypeValue(given), value) << given;
    for (const Json& same :
         Json{"", "True", "12a", "1 2", "0x", "--1", "inf", "nan", "1e999", 2.5, true, {"1"}})
        EXPECT_EQ(toTypeValue(same), same);
}

TEST(Bxlib, CutsTexts) {
    EXPECT_THAT(split(",a=1,,b=,", ","), ElementsAre("a=1", "b="));
    EXPECT_THAT(split("  one \t two "), ElementsAre("one", "two"));
    EXPECT_THAT(split("a  b ", {}, true), ElementsAre("a", "  ", "b", " "));
    EXPECT_THAT(split("", ","), IsEmpty());
    EXPECT_THROW(split("a", ""), std::invalid_argument);

    EXPECT_THAT(*explode("..", "a....b.."), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(*explode(".", ""), ElementsAre(""));
    EXPECT_FALSE(explode("", "a"));
    EXPECT_EQ(utfLen("a£€"), 3);
}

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
    pairsByKeys(
        std::as_const(map), [&](const std::string& key, const int*) { walk.push_back(key); }, std::greater());
    EXPECT_THAT(walk, ElementsAre("b", "aa", "a"));
}

TEST(Bxlib, KeepsTimeStampsOfOneInstantApart) {
    Clock clock(1000);
    TimeStamps stamps;
    std::vector<std::string> taken;
    for (const Millis step : {1050ms, 0ms, 0ms, 450ms, 500ms}) {
        clock.advance(step);
        taken.push_back(stamps.getUTime(clock));
    }
    EXPECT_THAT(taken, ElementsAre("1001.50", "1001.52", "1001.53", "1001.500", "1002.0"));
}

} // namespace
} // namespace zindle
