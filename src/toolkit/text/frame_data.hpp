// Frame data: where each glyph lies in the picture of a glyph sheet.
#pragma once

#include "platform/geometry.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace zindle {

struct GlyphFrame {
    Rect textureRect;
    Size spriteSourceSize;
};

using FrameData = std::vector<GlyphFrame>;

/// Reads the JSON text of a frame data module; nothing when it is not one.
std::optional<FrameData> getSpriteSheetData(std::string_view module);

} // namespace zindle
