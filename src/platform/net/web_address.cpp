/*
 * Splits a web address into origin and path with libcurl's URL parser, which also settles what
 * counts as malformed, and gives nothing when a needed part is absent.
 */
#include "platform/net/web_address.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace zindle {
namespace {

using ParsedUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

std::optional<std::string> partOf(const ParsedUrl& url, CURLUPart which, unsigned flags = 0) {
    char* text = nullptr;
    const CURLUcode outcome = curl_url_get(url.get(), which, &text, flags);
    // The text is libcurl's allocation, so it is released with curl_free once copied; freeing null
    // is harmless.
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return outcome == CURLUE_OK && text ? std::optional<std::string>(text) : std::nullopt;
}

std::string inLowerCase(std::string text) {
    // Changes ASCII letters only, whatever the locale, so that hosts differing in case make equal
    // origins.
    std::ranges::transform(text, text.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return text;
}

std::optional<int> portOf(const ParsedUrl& url) {
    // The flag fills in the scheme's port where none is written: 443 for https.
    const auto digits = partOf(url, CURLUPART_PORT, CURLU_DEFAULT_PORT);
    int port = 0;
    if (digits)
        std::from_chars(digits->data(), digits->data() + digits->size(), port);
    return port > 0 ? std::optional(port) : std::nullopt; // libcurl has refused those beyond 65535
}

} // namespace

std::optional<WebAddress> parseWebAddress(std::string_view url) {
    const ParsedUrl parsed(curl_url(), curl_url_cleanup);
    // c_str() would end at an embedded null, and the part before it would pass for the whole.
    if (url.find('\0') != std::string_view::npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const auto scheme = partOf(parsed, CURLUPART_SCHEME);
    const auto host = partOf(parsed, CURLUPART_HOST);
    const auto port = portOf(parsed);
    if (!scheme || (*scheme != "http" && *scheme != "https") || !host || host->empty() || !port)
        return std::nullopt;
    return WebAddress{{*scheme, inLowerCase(*host), *port}, partOf(parsed, CURLUPART_PATH).value_or("/")};
}

} // namespace zindle
