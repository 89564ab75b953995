// The display objects that stand for single glyphs.
#pragma once

#include "toolkit/text/line_layout.hpp"

namespace zindle {

class Fonts;

/// A sprite, a system-font letter or an empty line's placeholder, in its place and at the charset's scale.
std::unique_ptr<Node> makeGlyphNode(Fonts& fonts, const CharsetRecord& charset, const TextProps& props,
                                    const PlacedGlyph& glyph);

/// Colours a system-font letter, but not its shadow. Any other glyph stays as it is.
void colourGlyphNode(Node& glyph, Rgba colour);

} // namespace zindle
