// People and their scores as they come from outside, checked before anything is done with them.
#pragma once

#include "platform/json_fwd.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zindle {

/// A run of decimal digits, and therefore safe in a file name or a request path.
class SocialId {
public:
    /// Nothing unless the value, written as text, is such a run.
    static std::optional<SocialId> read(const Json& value);

    [[nodiscard]] const std::string& text() const { return digits_; }

private:
    explicit SocialId(std::string digits) : digits_(std::move(digits)) {}

    std::string digits_;
};

struct FriendScoreEntry {
    std::optional<SocialId> id; ///< only the player's own entry can lack one
    std::string name;
    std::optional<std::int64_t> score; ///< as it travels, "00" included
};

using FriendScores = std::vector<FriendScoreEntry>;

/// Well above the number of friends that the server is asked about, and few enough to build in one frame.
constexpr std::size_t maxFriendScores = 250;

/// The entries with a sound id, in their order. A `value` that is no score counts as none.
FriendScores readFriendScores(const Json& list);

/// A score as it travels, text or number.
std::optional<std::int64_t> readScore(const Json& value);

} // namespace zindle
