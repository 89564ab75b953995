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

/// A copy of the map's entries in the order of their keys. The map may change during the walk.
template <class Map, class Before = std::less<>>
auto pairsByKeys(const Map& map, Before before = {}) {
    using Pair = std::pair<typename Map::key_type, typename Map::mapped_type>;
    std::vector<Pair> pairs(map.begin(), map.end());
    std::ranges::stable_sort(pairs, before, &Pair::first);
    return pairs;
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
