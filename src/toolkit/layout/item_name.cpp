#include "toolkit/layout/item_name.hpp"

#include "core/bxlib.hpp"

namespace zindle {
namespace {

std::string_view before(char separator, std::string_view text) {
    return text.substr(0, text.find(separator));
}

std::string_view after(char separator, std::string_view text) {
    const auto place = text.find(separator);
    return place == std::string_view::npos ? std::string_view() : text.substr(place + 1);
}

} // namespace

ItemName::ItemName(std::string_view name)
    : kind(before('_', name)), key(after('_', name)), base(before(':', key)) {}

std::optional<std::string> ItemName::parameter(std::string_view key, std::string_view field) {
    std::string value;
    for (const std::string& part : split(after(':', key), ","))
        if (before('=', part) == field)
            value = before('=', after('=', part));
    return value.empty() ? std::nullopt : std::optional(value);
}

} // namespace zindle
