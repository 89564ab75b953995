// The format of the layouts: for each screen type and aspect format, a list of named boxes.
#pragma once

#include "layouts/screen_class.hpp"

#include <initializer_list>
#include <string_view>

namespace zindle {

/// One box, in layout units. Its name reads "<kind>_<key>", and the key may end in ":field=value,...".
struct LayoutItem {
    const char* name = ""; // GCC 12 cannot make nested constant lists of string views
    double x = 0;          ///< of its centre
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] constexpr bool isNamed(std::string_view other) const { return name == other; }
};

/// Front to back: the first item is drawn above all the others.
using LayoutItems = std::initializer_list<LayoutItem>;

struct LayoutVariant {
    ScreenType type;
    ScreenFormat format;
    LayoutItems items;
};

struct LayoutData {
    std::string_view root = "map"; ///< or the layout's own name
    LayoutItems param;             ///< the markers, which hold for every variant
    std::initializer_list<LayoutVariant> variants;
};

/// The marker of nearly every layout. It puts the screen's top left corner at (215, 108).
inline constexpr LayoutItem refPoint{"refPoint", 598.5, 143.5, 771, 75};

} // namespace zindle
