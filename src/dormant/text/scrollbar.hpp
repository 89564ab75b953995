// The scrollbar of a text that shows only some of its lines.
#pragma once

#include "toolkit/text/glyph_text_object.hpp"

namespace zindle {

/// Only `Button` is required. It and `Frame` are stretched between their end pieces.
struct ScrollbarParams {
    PictureRef Button;
    PictureRef ButtonTop;
    PictureRef ButtonBottom;
    PictureRef Frame;
    PictureRef FrameTop;
    PictureRef FrameBottom;
    bool autoHide = true;    ///< while all lines fit
    bool scaleButton = true; ///< to the share of the lines that is shown
    double xOffset = 20;
    std::optional<int> startLine;
    std::optional<int> linesToShow;
};

/// A child of its text.
class TextScrollbar : public Group {
public:
    TextScrollbar(GlyphTextObject& text, const ScrollbarParams& params);

    /// Stands beside the block of glyphs, as high as it is.
    void layOut(const Rect& block);
    /// Moves the button to where the first shown line says.
    void followScroll();

    [[nodiscard]] double xOffset() const { return params_.xOffset; }

private:
    class Strip;

    void drag(const Touch& touch);
    [[nodiscard]] bool canScroll() const;
    [[nodiscard]] double travel() const;

    GlyphTextObject& text_;
    ScrollbarParams params_;
    Strip& frame_;
    Strip& ScrollButton_;
    double trackLength_ = 0;
    std::optional<double> grip_; // while dragging: how far below the button's top the finger is
};

} // namespace zindle
