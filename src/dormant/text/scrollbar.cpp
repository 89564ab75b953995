/*
 * Draws a scrollbar beside a text and turns drags on its button into scrolling. The layout sets
 * the track's length and, if asked, the button's size; followScroll moves the button to match the
 * text, and drag goes the other way, from button to line. Both rest on the travel, the part of the
 * track that the button leaves free.
 */
#include "dormant/text/scrollbar.hpp"

namespace zindle {

/// Three pictures below one another, hanging from the origin. Any of them may be missing.
class TextScrollbar::Strip : public Group {
public:
    Strip(const PictureRef& top, const PictureRef& middle, const PictureRef& bottom)
        : top_(hang(top)), middle_(hang(middle)), bottom_(hang(bottom)) {
        stretchTo(top_.height() + middle_.height() + bottom_.height());
    }

    void stretchTo(double total) {
        // The ends keep their height and the middle takes the rest, 80 of 100 with ends of 10. It
        // can't go below 0, so a very short strip comes out taller than asked.
        const double between = std::max(total - top_.height() - bottom_.height(), 0.0);
        middle_.y = top_.height();
        middle_.set(Property::height, between);
        bottom_.y = middle_.y + between;
    }

    [[nodiscard]] double middleWidth() const { return middle_.width(); }

private:
    Image& hang(const PictureRef& picture) {
        auto& image = add<Image>(picture);
        image.pivot.y = image.bounds().top;
        return image;
    }

    Image& top_;
    Image& middle_;
    Image& bottom_;
};

TextScrollbar::TextScrollbar(GlyphTextObject& text, const ScrollbarParams& params)
    : text_(text), params_(params), frame_(add<Strip>(params.FrameTop, params.Frame, params.FrameBottom)),
      ScrollButton_(add<Strip>(params.ButtonTop, params.Button, params.ButtonBottom)) {
    name = "Scrollbar";
    ScrollButton_.name = "Scrollbutton";
    ScrollButton_.onTouch = [this](const Touch& touch) {
        if (canScroll())
            drag(touch);
        return true;
    };
}

void TextScrollbar::layOut(const Rect& block) {
    const TextProps props = text_.getProperties();
    isVisible = params_.autoHide ? canScroll() : props.linesToShow > 0;
    x = props.fixedWidth > 0 ? block.right - frame_.middleWidth() / 2 : block.right + params_.xOffset;
    y = block.top;
    trackLength_ = block.height();
    frame_.stretchTo(trackLength_);
    if (params_.scaleButton)
        ScrollButton_.stretchTo(trackLength_ * std::min(props.linesToShow, text_.getNumLines()) /
                                text_.getNumLines());
    ScrollButton_.y = std::min(ScrollButton_.y, travel());
}

void TextScrollbar::followScroll() {
    ScrollButton_.y = text_.getScroll() == 1 ? 0 : travel() * text_.getScroll() / text_.getMaxScroll();
}

void TextScrollbar::drag(const Touch& touch) {
    const double fingerY = fromScreen(touch.at).y;
    if (touch.phase == TouchPhase::began) {
        // Remembers where on the button the finger lies, so that the button doesn't jump to the
        // finger.
        grip_ = fingerY - ScrollButton_.y;
        ScrollButton_.takeFocus(touch.id);
    } else if (touch.isOver()) {
        grip_.reset();
        ScrollButton_.releaseFocus(touch.id);
    } else if (grip_ && travel() > 0) {
        ScrollButton_.y = std::clamp(fingerY - *grip_, 0.0, travel());
        // Halfway along, with a last line of 10, gives 5. The very top gives 0, which is raised to
        // 1, as lines count from 1.
        const int line = std::max(static_cast<int>(ScrollButton_.y / travel() * text_.getMaxScroll()), 1);
        if (line != text_.getScroll())
            text_.setVisibleLines(line, text_.getProperty(&TextProps::linesToShow));
    }
}

bool TextScrollbar::canScroll() const {
    return text_.getMaxScroll() > 1;
}

double TextScrollbar::travel() const {
    return std::max(trackLength_ - ScrollButton_.height(), 0.0);
}

} // namespace zindle
