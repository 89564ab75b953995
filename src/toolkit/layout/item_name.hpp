// The parts of a layout item's name: "image_bar:mask=barMask".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zindle {

enum class ItemKind {
    image,
    mask,
    object,
    glyphText,
    button,
    staticBody,
    dynamicBody,
    kinematicBody,
    joint,
    other
};

struct ItemName {
    explicit ItemName(std::string_view name);

    ItemKind kind;
    std::string key;  ///< "bar:mask=barMask"
    std::string base; ///< "bar"

    /// The value that the parameters of a key give to a field, if any.
    static std::optional<std::string> parameter(std::string_view key, std::string_view field);
};

} // namespace zindle
