// The decorative charset of the older title: capitals, digits and a few signs.
#pragma once

#include "core/config.hpp"
#include "toolkit/text/glyph_text.hpp"
#include "toolkit/ui.hpp"

namespace zindle {

inline constexpr const char* titleCharset = "FONT1";

inline void addTitleCharset(Ui& ui, double scale) {
    constexpr std::string_view characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ'*@():,$.!-%+?;#/_";
    constexpr double spaceWidth = 25;
    ui.glyphText.AddCharset(titleCharset, "font_title", ui.config.path_font + "font_title.png", characters,
                            spaceWidth);
    ui.glyphText.ScaleCharset(titleCharset, scale);
}

} // namespace zindle
