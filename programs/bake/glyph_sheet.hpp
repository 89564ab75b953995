// Bakes a glyph sheet and its frame data.
#pragma once

#include <filesystem>

#include "glyph_style.hpp"
#include "typeface.hpp"

namespace zindle::bake {

/// Writes the sheet to `pictureFile`, and the frame data beside it with the extension ".json".
void bakeGlyphSheet(Typeface& typeface, const GlyphStyle& style, const std::filesystem::path& pictureFile);

} // namespace zindle::bake
