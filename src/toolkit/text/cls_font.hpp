// The game's four charsets: zkk4 for nearly everything, zkk3 for names and counts, zkk5 for titles and
// zkk6 for ranks.
#pragma once

#include <string>

namespace zindle {

class GlyphText;

struct clsFont {
    /// Switches the package's progress messages off and registers the charsets.
    explicit clsFont(GlyphText& glyphText, const std::string& path_font = "font/");
};

} // namespace zindle
