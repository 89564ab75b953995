/*
 * Turns loosely typed JSON into checked entries. Ids and scores are first written as text, so a
 * number and its quoted form pass the same tests. An unusable id drops the whole entry, while an
 * unusable score only leaves the entry without one.
 */
#include "social/friend_scores.hpp"

#include "core/bxlib.hpp"
#include "core/json_value.hpp"
#include "social/wording.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

constexpr std::size_t maxNameLength = 80;
constexpr double scoreLimit = 9e18; // just short of what 64 bits hold

std::string writtenAsText(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_float())
        return jsonNumber(value.get<double>()).dump();
    return value.is_number() ? value.dump() : "";
}

} // namespace

std::optional<SocialId> SocialId::read(const Json& value) {
    std::string text = writtenAsText(value);
    // Refuses "-5" and "12a", and also the empty text that null, booleans and objects become.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return SocialId(std::move(text));
}

std::optional<std::int64_t> readScore(const Json& value) {
    const auto number = toNumber(writtenAsText(value));
    // The upper bound keeps the cast within 64 bits. A fraction is cut off.
    if (number && *number >= 0 && *number < scoreLimit)
        return static_cast<std::int64_t>(*number);
    return std::nullopt;
}

FriendScores readFriendScores(const Json& list) {
    FriendScores entries;
    if (!list.is_array())
        return entries;
    for (const Json& entry : list) {
        // Counts accepted entries, so refused ones use up no room.
        if (entries.size() == maxFriendScores)
            break;
        if (auto id = SocialId::read(fieldOf(entry, "id")))
            entries.push_back({.id = std::move(id),
                               .name = shortLine(textOf(entry, "name"), maxNameLength),
                               .score = readScore(fieldOf(fieldOf(entry, "score"), "value"))});
    }
    return entries;
}

} // namespace zindle
