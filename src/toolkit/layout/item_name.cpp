/*
 * Takes a layout item's name apart at its separators: the word before the first underscore gives
 * the kind, the rest is the key, and the key up to its colon is the base.
 */
#include "toolkit/layout/item_name.hpp"

#include "core/bxlib.hpp"

namespace zindle {
namespace {

std::string_view before(char separator, std::string_view text) {
    return text.substr(0, text.find(separator));
}

std::string_view after(char separator, std::string_view text) {
    const auto place = text.find(separator);
    // Without the check, `npos + 1` would wrap to 0 and hand back the whole text.
    return place == std::string_view::npos ? std::string_view() : text.substr(place + 1);
}

ItemKind kindNamed(std::string_view word) {
    using enum ItemKind;
    constexpr std::pair<std::string_view, ItemKind> kinds[] = {
        {"image", image},   {"mask", mask},         {"object", object},       {"glyphText", glyphText},
        {"button", button}, {"static", staticBody}, {"dynamic", dynamicBody}, {"kinematic", kinematicBody},
        {"joint", joint},   {"j", joint},
    };
    for (const auto& [name, kind] : kinds)
        if (name == word)
            return kind;
    return other;
}

} // namespace

// `base` is cut from the member `key`, so `key` has to stay declared before it.
ItemName::ItemName(std::string_view name)
    : kind(kindNamed(before('_', name))), key(after('_', name)), base(before(':', key)) {}

// When a field comes twice the last one counts: "bar:mask=a,mask=b" gives "b". An empty value
// counts as none.
std::optional<std::string> ItemName::parameter(std::string_view key, std::string_view field) {
    std::string value;
    for (const std::string& part : split(after(':', key), ","))
        if (before('=', part) == field)
            value = before('=', after('=', part));
    return value.empty() ? std::nullopt : std::optional(value);
}

} // namespace zindle
