// A made-up player with made-up friends, for runs that have no social network.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zindle {

constexpr auto sampleToken = "SAMPLETOKEN";

/// What the graph at that address would answer to "me" and "me/friends"; nothing for other paths.
std::optional<std::string> sampleReply(std::string_view path, std::string_view graphUrl);

} // namespace zindle
