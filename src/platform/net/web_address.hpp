// Web addresses: the one reading of them that every part of the game shares.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace zindle {

/// What tells one server from another: the same host on another port, or by the other scheme, is another.
struct Origin {
    std::string scheme; ///< "http" or "https"
    std::string host;   ///< in lower case; an IPv6 address keeps its brackets
    int port = 0;       ///< 80 or 443 where the address names none

    auto operator<=>(const Origin&) const = default;
};

struct WebAddress {
    Origin origin;
    std::string path; ///< from its first slash, without the query
};

/// Nothing unless the whole of `url` is an http or https address with a host and a usable port.
std::optional<WebAddress> parseWebAddress(std::string_view url);

} // namespace zindle
