// Small utilities for texts, maps and time stamps.
#pragma once

#include "platform/json_fwd.hpp"
#include "platform/time/clock.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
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

/// A walk over a map in the order of the keys it held when the walk was made. Each step reads the map as it
/// is then: a key removed meanwhile comes without a value, and a key added meanwhile does not come.
template <class Map>
class KeyOrderWalk {
public:
    using Key = typename Map::key_type;
    using Value =
        std::conditional_t<std::is_const_v<Map>, const typename Map::mapped_type, typename Map::mapped_type>;

    struct Step {
        const Key& key;
        Value* value; ///< null for a key that is gone
    };

    class Iterator {
    public:
        using Keys = typename std::vector<Key>::const_iterator;

        Iterator(Map& map, Keys at) : map_(&map), at_(at) {}

        Step operator*() const {
            const auto found = map_->find(*at_);
            return {*at_, found == map_->end() ? nullptr : &found->second};
        }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        Map* map_;
        Keys at_;
    };

    KeyOrderWalk(Map& map, std::vector<Key> keys) : map_(map), keys_(std::move(keys)) {}

    [[nodiscard]] Iterator begin() const { return {map_, keys_.begin()}; }
    [[nodiscard]] Iterator end() const { return {map_, keys_.end()}; }

private:
    Map& map_;
    std::vector<Key> keys_;
};

/// `before` tells whether one key comes before another; keys that it does not order come in any order.
template <class Map, class Before = std::less<>>
KeyOrderWalk<Map> pairsByKeys(Map& map, Before before = {}) {
    std::vector<typename Map::key_type> keys;
    keys.reserve(map.size());
    for (const auto& entry : map)
        keys.push_back(entry.first);
    std::ranges::sort(keys, before);
    return {map, std::move(keys)};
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
