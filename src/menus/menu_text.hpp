// The lettering that the menus share, and keeping it inside its panel in every language.
#pragma once

#include "toolkit/layout/layout_group.hpp"

namespace zindle {

inline constexpr std::string_view bodyFont = "zkk4";
inline constexpr std::string_view titleFont = "zkk5";

/// Centred lines around the middle of the text's box.
inline TextProps centredText(std::string words, std::string_view fontName = bodyFont) {
    return {.fontName = std::string(fontName),
            .text = std::move(words),
            .charSpacing = -3,
            .textFlow = TextFlow::centre};
}

/// Left-aligned lines that hang from the middle of the text's box by that top corner.
inline TextProps hangingText(std::string words, OriginX corner = OriginX::left) {
    TextProps props = centredText(std::move(words));
    props.textFlow = TextFlow::left;
    props.originX = corner;
    props.originY = OriginY::top;
    return props;
}

/// Keeps the text of that key, whatever words it is given, within `room` layout units.
inline void fitText(const LayoutGroup& layout, std::string_view key, double room) {
    if (GlyphTextObject* text = layout.text(key))
        text->fitWidth(room * layout.mapScale);
}

} // namespace zindle
