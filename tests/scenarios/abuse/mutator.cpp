/*
 * Damages a JSON value in two stages: first the tree, by copying, removing, multiplying or
 * replacing nodes, then now and then the encoded text, byte by byte. Both stages draw from the one
 * public `random`, so the same seed and the same order of calls give the same damage.
 */
#include "scenarios/abuse/mutator.hpp"

#include "core/json_value.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

// The edges of the integer types, and of the ranges that the game accepts.
constexpr std::array nastyNumbers{0.0,   1.0,   -1.0,  2.0,          0.5,           1e-300, 100.0,
                                  101.0, 6e4,   1e6,   -1e6,         1e9,           1e15,   9e18,
                                  1e19,  -1e19, 1e308, 2147483647.0, -2147483648.0, 1e4,    -40.0};

constexpr std::array nastyTexts{"",         "0",       "1e999", "nan",     "-0",
                                "true",     "|||",     "%s{}{", "../../x", "{hScore}{currScore}",
                                "\xff\xfe", "\xd0",    "Ж€😀",   " \n\t",   "red",
                                "molniya",  "fbLogin", "game",  "blitz",   "all",
                                "zkk3"};

// These go raw into finished text, so one can land inside a string or a number as well as between
// members.
constexpr std::array nastyTokens{
    "\"",   "{", "}",   "[", "]", ",", ":", "\\", "\\ud800", "\\u0000", "e999", "-", "99999999999999999999",
    "\xc3", "=", "null"};

// The root comes first, so the list is never empty. The pointers lead into the tree and may dangle
// once it changes, which is why changeOne lists anew for each change.
void listValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.is_structured())
        for (Json& inner : value)
            listValues(inner, values);
}

std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

} // namespace

std::string Mutator::mutated(Json value) {
    // A single change is listed twice and so comes up in a third of the calls.
    constexpr std::array changeCounts{1, 1, 2, 4, 8, 30};
    for (int changes = random.pick(changeCounts); changes > 0; --changes)
        changeOne(value);
    const std::string text = encodeJson(value);
    return random.between(1, 6) == 1 ? withBadBytes(text) : text;
}

void Mutator::changeOne(Json& root) {
    constexpr std::size_t smallValue = 200; // bytes
    std::vector<Json*> values;
    listValues(root, values);
    Json& value = *random.pick(values);
    const int way = random.between(1, 10);
    if (way == 1) {
        // The copy is complete before the assignment, so source and target may contain one
        // another.
        value = Json(*random.pick(values));
    } else if (way <= 4 && value.is_structured() && !value.empty()) {
        value.erase(std::next(value.begin(), random.between(1, static_cast<int>(value.size())) - 1));
    } else if (way <= 6 && value.is_array() && !value.empty() && encodeJson(value[0]).size() < smallValue) {
        // The size limit on the copied element keeps one change to about 200 KB, and keeps arrays
        // that have already grown from being multiplied inside another.
        value.insert(value.end(), static_cast<std::size_t>(random.between(1, 1000)), Json(value[0]));
    } else {
        // Ways 7 to 10 end here, and so does a way that doesn't fit, such as way 3 on a number or
        // way 5 on an object.
        value = nastyValue(value);
    }
}

Json Mutator::nastyValue(const Json& old) {
    // A value of the right kind gets past the first check, and so goes deeper.
    const bool keepsKind = random.between(0, 1) == 0;
    // A kept kind is text or number only, so `true` or null also becomes a number. Objects and
    // arrays always draw from 0 to 6, where 6 gives null.
    switch (keepsKind && old.is_primitive() ? (old.is_string() ? 1 : 0) : random.between(0, 6)) {
    case 0: return jsonNumber(random.pick(nastyNumbers));
    case 1: return repeated(random.pick(nastyTexts), random.between(1, 5) == 1 ? random.between(1, 1000) : 1);
    case 2: return random.between(0, 1) == 1;
    case 3: return Json::array({old});
    case 4: return Json::object();
    case 5: return encodeJson(old);
    default: return nullptr;
    }
}

std::string Mutator::withBadBytes(std::string bytes) {
    constexpr int depth = 5000;
    // The position may equal the size, which erase, replace and insert all accept; one more would
    // throw.
    const auto at = static_cast<std::size_t>(random.between(0, static_cast<int>(bytes.size())));
    const auto length = static_cast<std::size_t>(random.between(1, 20));
    switch (random.between(0, 5)) {
    case 0: return bytes.erase(at);
    case 1: return bytes.erase(at, length);
    case 2: return bytes.replace(at, 1, 1, static_cast<char>(random.between(0, 255)));
    case 3: return bytes.replace(at, length, length, '\0');
    case 4: return bytes.insert(at, random.pick(nastyTokens));
    default: // a member nested very deep, where there is an object to take it
        // Without a brace before `at`, rfind gives npos, and adding 1 wraps to 0, so the member
        // goes to the front of the text. In an empty object the trailing comma breaks the JSON.
        return bytes.insert(bytes.rfind('{', at) + 1,
                            R"("deep":)" + repeated("[", depth) + repeated("]", depth) + ",");
    }
}

} // namespace zindle
