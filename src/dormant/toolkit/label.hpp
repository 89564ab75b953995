// A line of the system font, aligned in a box.
#pragma once

#include "platform/display/fonts.hpp"

namespace zindle {

enum class LabelAlign { left, center, right };

struct LabelParams {
    Rect bounds;
    std::string text;
    LabelAlign align = LabelAlign::center;
    Font font{.isBold = true};
    Rgba textColor;
};

class UiLabel final : public Group {
public:
    UiLabel(Fonts& fonts, const LabelParams& params)
        : box_(params.bounds), align_(params.align),
          line_(add<SystemText>(fonts, "", params.font, params.textColor)) {
        // Goes through setText, since the line is created empty and must be aligned once it has
        // its width.
        setText(params.text);
    }

    void setText(std::string text) {
        line_.setText(std::move(text));
        // Starts again from the centre at every change, because the shift below is added to x and
        // would otherwise pile up.
        line_.setPosition(box_.centre());
        // In a box 200 wide, a line of 60 moves by -70 for left and by 70 for right, so that it
        // touches the edge.
        if (align_ != LabelAlign::center)
            line_.x += (box_.width() - line_.width()) / (align_ == LabelAlign::left ? -2 : 2);
    }
    void setTextColor(Rgba colour) { line_.tint = colour; }

private:
    Rect box_;
    LabelAlign align_;
    SystemText& line_;
};

inline std::unique_ptr<UiLabel> newLabel(Fonts& fonts, const LabelParams& params) {
    return std::make_unique<UiLabel>(fonts, params);
}

} // namespace zindle
