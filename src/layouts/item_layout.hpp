// The old item format: one list of boxes for each kind of thing, with no variants and no scaling.
#pragma once

#include "layouts/layout_data.hpp"

namespace zindle {

/// Names carry no kind, and boxes are in the pixels of the screen that the layout was drawn for.
struct ItemLayout {
    LayoutItems bg;        ///< pictures that swallow touches, front to back
    LayoutItems img;       ///< front to back
    LayoutItems object;    ///< by module name, back to front
    LayoutItems glyphText; ///< by module name, back to front
    LayoutItems button;    ///< places for the caller's buttons, by their names
    LayoutItems tmp;       ///< the editor's scratch list, which nothing reads
};

} // namespace zindle
