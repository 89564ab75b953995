// The properties from which a bitmap text is made.
#pragma once

#include "platform/display/draw_list.hpp"

#include <optional>
#include <string>

namespace zindle {

/// The alignment of the lines inside the block.
enum class TextFlow { left, centre, right };
/// Which point of the block lies on the text's position.
enum class OriginX { left, centre, right };
enum class OriginY { top, centre, bottom };
/// The alignment of the characters inside their line.
enum class CharBaseLine { top, centre, bottom };

/// Lengths are in sheet pixels; the text's own scale applies on top.
struct TextProps {
    std::string fontName;
    std::string text;                  ///< UTF-8; "|" ends a line
    std::optional<double> charSpacing; ///< absent: the charset's, else 0
    std::optional<double> lineSpacing; ///< absent: the charset's, else 0
    std::optional<TextFlow> textFlow;  ///< absent: left
    OriginX originX = OriginX::centre;
    OriginY originY = OriginY::centre;
    double x = 0;
    double y = 0;
    bool showOrigin = false;
    double wrapWidth = 0; ///< 0: lines never wrap
    int startLine = 1;
    int linesToShow = 0; ///< 0: all
    CharBaseLine charBaseLine = CharBaseLine::centre;

    // What a background and a scrollbar take in place of the drawn size, when above 0.
    double fixedWidth = 0;
    double fixedHeight = 0;

    // For vector charsets only.
    Rgba Color;
    std::optional<double> fontSize; ///< absent: the charset's
    double shadowOffX = 0;
    double shadowOffY = 0;
    double shadowAlpha = 128;
};

} // namespace zindle
