// The marquee: a window of characters that runs through a text from right to left, round and round.
#pragma once

#include "toolkit/text/glyph_text_object.hpp"
#include "toolkit/text/utf8.hpp"

namespace zindle {

/// Runs from its construction until `stop`, or until the text is deleted.
class Marquee {
public:
    /// The speed is in pixels a frame.
    Marquee(GlyphTextObject& text, std::size_t visibleChars, double marqueeSpeed);
    Marquee(const Marquee&) = delete;
    Marquee& operator=(const Marquee&) = delete;

    void stop();

private:
    void tick();
    void showWindow();

    GlyphTextObject& text_;
    double marqueeSpeed_;
    std::string marqueeText_;
    std::vector<Utf8Char> characters_; // of `marqueeText_`
    std::size_t visibleChars_;
    std::size_t first_ = 0; // the character at the window's left
    double advance_ = 0;    // of that character: the glyphs run this far before the window moves on
    Timer MarqueeTimer_;
};

} // namespace zindle
