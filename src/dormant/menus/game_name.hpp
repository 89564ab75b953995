// A menu decoration: the game's name in letters that grow one after another and never stop wobbling.
#pragma once

#include "toolkit/text/glyph_text.hpp"
#include "toolkit/ui.hpp"

namespace zindle {

/// Makes the text on top of the parent's children. Null when its glyph sheet is missing.
GlyphTextObject* textGameName(Ui& ui, Group& parent);

} // namespace zindle
