// How a text is broken into lines and where its glyphs go: pure arithmetic on a charset's sizes.
#pragma once

#include "toolkit/text/charset.hpp"
#include "toolkit/text/text_props.hpp"

namespace zindle {

constexpr char lineMark = '|';

struct TextLine {
    std::string text;
    double width = 0;
};

/// Lines count from 1.
struct LineLayout {
    std::vector<TextLine> wrappedLines;
    double maxLineWidth = 0; ///< of all lines, shown or not
    int maxScroll = 1;
    int startLine = 1;
    int endLine = 1;
    double totalHeight = 0; ///< of the shown lines
};

struct PlacedGlyph {
    /// Absent for the placeholder that gives an empty line its place in the text's bounds.
    std::optional<char32_t> charNum;
    CharEntry entry;
    Point at; ///< of its pivot, which lies `offY` above the centre of its picture
    bool spaceBefore = false;
};

/// Characters that the charset lacks take no room, and no spacing follows the last character.
double measureLine(const CharsetRecord& charset, std::string_view line, double charSpacing);

LineLayout wrapLines(const CharsetRecord& charset, const TextProps& props);

/// The glyphs of the shown lines around the text's origin, in drawing order.
std::vector<PlacedGlyph> placeGlyphs(const CharsetRecord& charset, const TextProps& props,
                                     const LineLayout& layout);

} // namespace zindle
