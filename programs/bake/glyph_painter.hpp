// Paints one character in a style.
#pragma once

#include "glyph_style.hpp"
#include "picture.hpp"
#include "typeface.hpp"

namespace zindle::bake {

/// The character in the smallest box that stands on the common baseline when the game centres the box on
/// its line and lowers it by the character's offset.
Picture paintGlyph(Typeface& typeface, const GlyphStyle& style, char32_t character);

} // namespace zindle::bake
