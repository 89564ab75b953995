// A design that is drawn once, about the middle of the screen, and serves as the variant of several formats.
#pragma once

#include "layouts/layout_data.hpp"

#include <iterator>
#include <utility>

namespace zindle {

/// Takes a box from around (0, 0) to around the middle of a screen of that format, on the canvas of
/// `refPoint`.
constexpr LayoutItem aboutTheMiddle(LayoutItem item, ScreenFormat format) {
    constexpr double screenLeft = 215;
    constexpr double screenTop = 108;
    constexpr double halfWidth = 768.0 / 2;
    item.x += screenLeft + halfWidth;
    item.y += screenTop + halfWidth * valueOf(format);
    return item;
}

template <const auto& design, ScreenFormat format, class = std::make_index_sequence<std::size(design)>>
struct CentredItems;

template <const auto& design, ScreenFormat format, std::size_t... index>
struct CentredItems<design, format, std::index_sequence<index...>> {
    static constexpr LayoutItems items{aboutTheMiddle(design[index], format)...};
};

/// `design` is an array of items whose x and y count from the middle of the screen.
template <ScreenType type, ScreenFormat format, const auto& design>
inline constexpr LayoutVariant centred{type, format, CentredItems<design, format>::items};

} // namespace zindle
