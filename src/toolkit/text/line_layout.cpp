/*
 * Breaks a text into lines and computes where the glyphs of the shown lines go. wrapLines() comes
 * first: it feeds the text to a GrowingLine, which measures as it grows, and then picks the range
 * of lines to show. placeGlyphs() takes that layout, with the same charset and properties, and
 * lets a Typesetter move a pen along each shown line. Coordinates are relative to the text's
 * origin.
 */
#include "toolkit/text/line_layout.hpp"

#include "toolkit/text/utf8.hpp"

#include <utility>

namespace zindle {
namespace {

constexpr double placeholderWidth = 4;

/// 0, a half or 1 for the first, middle and last value of an alignment.
template <class Alignment>
constexpr double shareOf(Alignment alignment) {
    // Relies on the enumerators standing in the order first, middle, last. Dividing by 2.0 keeps
    // the half that integer division would lose.
    return static_cast<int>(alignment) / 2.0;
}

/// A line that grows byte by byte and knows its width all along.
class GrowingLine {
public:
    GrowingLine(const CharsetRecord& charset, double charSpacing)
        : charset_(charset), charSpacing_(charSpacing) {}

    void append(char byte) {
        // Both are single bytes that never occur inside a longer UTF-8 sequence, so they can be
        // recognised before decoding. The index noted is that of the break itself.
        if (byte == ' ' || byte == '-')
            lastBreak_ = text_.size();
        text_ += byte;
        // The spacing after a character enters the width only once more follows. With widths 10
        // and 12 and a spacing of 2, the width goes from 10 to 24 while the pen goes from 12 to
        // 26.
        width_ = pen_;
        const auto code = decoder_.push(byte);
        if (const CharEntry* entry = code ? charset_.find(*code) : nullptr) {
            width_ += entry->width;
            pen_ = width_ + charSpacing_;
        }
    }

    void append(std::string_view bytes) {
        for (const char byte : bytes)
            append(byte);
    }

    [[nodiscard]] double width() const { return width_; }
    [[nodiscard]] bool canSplit() const { return lastBreak_.has_value(); }

    /// Gives the whole line and starts an empty one.
    TextLine take() {
        decoder_ = {};
        lastBreak_.reset();
        pen_ = 0;
        return {std::exchange(text_, {}), std::exchange(width_, 0)};
    }

    /// Gives the part up to the last space, which is dropped, or hyphen, which is not; keeps the rest.
    TextLine split() {
        // Call only if canSplit(). The index is copied because take() clears it.
        const std::size_t cut = *lastBreak_;
        std::string head = take().text;
        // Appending the rest again measures it from 0 and also brings the decoder back to a
        // character that is only half read.
        append(std::string_view(head).substr(cut + 1));
        // "ab cd" gives "ab" and keeps "cd"; "ab-cd" gives "ab-" and keeps "cd".
        head.resize(head[cut] == '-' ? cut + 1 : cut);
        return {head, measureLine(charset_, head, charSpacing_)};
    }

private:
    const CharsetRecord& charset_;
    double charSpacing_;
    Utf8Decoder decoder_;
    std::string text_;
    std::optional<std::size_t> lastBreak_;
    double width_ = 0;
    double pen_ = 0; // where the next character would begin
};

std::vector<TextLine> breakIntoLines(const CharsetRecord& charset, const TextProps& props) {
    std::string_view text = props.text;
    // Line marks at the very start are skipped. If there is nothing else, the search finds no
    // position and the minimum removes the whole text, which leaves one empty line.
    text.remove_prefix(std::min(text.find_first_not_of(lineMark), text.size()));

    std::vector<TextLine> lines;
    GrowingLine line(charset, props.charSpacing.value_or(0));
    for (const char byte : text) {
        if (byte == lineMark) {
            // Further marks do make empty lines: "a||b" gives "a", "" and "b".
            lines.push_back(line.take());
            continue;
        }
        // Tested before the byte goes in. If every character is 10 wide without spacing and
        // wrapWidth is 30, "ab cd" reaches 40 at "c"; the "d" then triggers the split into "ab"
        // and "cd". A word without a break stays whole, however wide.
        const bool wasTooWide = props.wrapWidth > 0 && line.width() > props.wrapWidth;
        line.append(byte);
        if (wasTooWide && line.canSplit())
            lines.push_back(line.split());
    }
    // Runs for an empty text too, so there is at least one line, which the clamping in wrapLines()
    // depends on.
    lines.push_back(line.take());
    return lines;
}

/// Sets the glyphs of one line after another.
class Typesetter {
public:
    Typesetter(const CharsetRecord& charset, const TextProps& props) : charset_(charset), props_(props) {}

    void setLine(std::string_view line, Point start) {
        pen_ = start;
        if (line.empty()) {
            // Borrows the entry of the space, which the charset must therefore contain, and gives
            // it a fixed width.
            CharEntry placeholder = charset_.Chars.at(U' ');
            placeholder.width = placeholderWidth;
            place(std::nullopt, placeholder, false);
        }
        for (const Utf8Char& character : decodeUtf8(line))
            if (const CharEntry* entry = charset_.find(character.code))
                setCharacter(character.code, *entry);
    }

    std::vector<PlacedGlyph> glyphs;

private:
    void setCharacter(char32_t code, const CharEntry& entry) {
        // A space gets no glyph; it moves the pen and marks the glyph that follows.
        if (code != U' ')
            place(code, entry, isAfterSpace_);
        isAfterSpace_ = code == U' ';
        pen_.x += entry.width + props_.charSpacing.value_or(0);
    }

    void place(std::optional<char32_t> code, const CharEntry& entry, bool spaceBefore) {
        const double headroom = (charset_.lineHeight - entry.height) * shareOf(props_.charBaseLine);
        const Point centre = pen_ + Point{entry.width / 2, headroom + entry.height / 2};
        glyphs.push_back({code, entry, centre, spaceBefore});
    }

    const CharsetRecord& charset_;
    const TextProps& props_;
    Point pen_; // at the top of the line
    bool isAfterSpace_ = false;
};

} // namespace

double measureLine(const CharsetRecord& charset, std::string_view line, double charSpacing) {
    GrowingLine measured(charset, charSpacing);
    measured.append(line);
    return measured.width();
}

LineLayout wrapLines(const CharsetRecord& charset, const TextProps& props) {
    LineLayout layout{.wrappedLines = breakIntoLines(charset, props)};
    // Hidden lines count as well, so the block does not shift sideways while scrolling.
    for (const TextLine& line : layout.wrappedLines)
        layout.maxLineWidth = std::max(layout.maxLineWidth, line.width);

    const int count = static_cast<int>(layout.wrappedLines.size());
    if (props.linesToShow > 0) {
        // With 10 lines and 4 to show, maxScroll is 7; a startLine of 9 becomes 7 and endLine 10.
        // A window larger than the text shrinks to it, leaving maxScroll at 1.
        const int window = std::min(props.linesToShow, count);
        layout.maxScroll = count - window + 1;
        layout.startLine = std::clamp(props.startLine, 1, layout.maxScroll);
        layout.endLine = layout.startLine + window - 1;
    } else {
        layout.startLine = std::clamp(props.startLine, 1, count);
        layout.endLine = count;
    }
    const int gaps = layout.endLine - layout.startLine;
    // Spacing lies only between lines: three of height 20 with a spacing of 4 take 60 + 8 = 68.
    layout.totalHeight = (gaps + 1) * charset.lineHeight + gaps * props.lineSpacing.value_or(0);
    return layout;
}

std::vector<PlacedGlyph> placeGlyphs(const CharsetRecord& charset, const TextProps& props,
                                     const LineLayout& layout) {
    // The block's top left corner as seen from the origin: a width of 100 puts it at 0, -50 or
    // -100 for left, centre and right.
    const Point corner{-layout.maxLineWidth * shareOf(props.originX),
                       -layout.totalHeight * shareOf(props.originY)};
    const double flow = shareOf(props.textFlow.value_or(TextFlow::left));
    const double linePitch = charset.lineHeight + props.lineSpacing.value_or(0);

    Typesetter typesetter(charset, props);
    for (int number = layout.startLine; number <= layout.endLine; ++number) {
        const TextLine& line = layout.wrappedLines[static_cast<std::size_t>(number - 1)];
        // In a block 100 wide, a centred line of 60 is indented by 20. Rows count from the first
        // shown line, which thus sits at the top.
        const Point indent{(layout.maxLineWidth - line.width) * flow,
                           (number - layout.startLine) * linePitch};
        typesetter.setLine(line.text, corner + indent);
    }
    // Returning a member would copy it without the explicit move.
    return std::move(typesetter.glyphs);
}

} // namespace zindle
