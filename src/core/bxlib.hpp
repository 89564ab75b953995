// Small utilities for texts, maps and time stamps.
#pragma once

#include "platform/json_fwd.hpp"
#include "platform/time/clock.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zindle {

/// The number that the whole text spells, in decimal or after "0x", with blanks allowed around it.
std::optional<double> toNumber(std::string_view text);

/// A text that reads as a number, or is "true" or "false", becomes that value; all else stays as it is.
Json toTypeValue(const Json& value);

/// The pieces between separators, without the empty ones; with `keep`, the separators stand among them.
/// The separator is plain text, by default any run of white space. An empty one throws invalid_argument.
std::vector<std::string> split(std::string_view text, std::optional<std::string_view> separator = {},
                               bool keep = false);

/// The pieces between separators, empty ones included. Nothing for an empty separator.
std::optional<std::vector<std::string>> explode(std::string_view separator, std::string_view text);

/// The number of characters of a UTF-8 text.
int utfLen(std::string_view text);

/// Visits the map's entries in the order of the keys that it held at the start. Each visit reads the map as
/// it is then, so the visitor may change it: a key removed meanwhile comes with a null value, and a key added
/// meanwhile does not come. `before` orders the keys; those that it does not order come in any order.
template <class Map, class Visit, class Before = std::less<>>
void pairsByKeys(Map& map, Visit visit, Before before = {}) {
    std::vector<typename Map::key_type> keys;
    keys.reserve(map.size());
    for (const auto& entry : map)
        keys.push_back(entry.first);
    std::ranges::sort(keys, before);
    for (const auto& key : keys) {
        const auto found = map.find(key);
        visit(key, found == map.end() ? nullptr : &found->second);
    }
}

/// Makes time stamps, and keeps two that are taken in the same instant apart.
class TimeStamps {
public:
    /// Unix seconds, a point, and the fraction of the processor time used.
    std::string getUTime(const Clock& clock);

private:
    struct Reading {
        std::int64_t time = 0;
        std::int64_t tik = 0;
        int count = 1; ///< how often in a row it was the same
    };

    Reading lastTime_;
};

} // namespace zindle
