// The system font, and the display object that shows a line of it.
#pragma once

#include "platform/display/shapes.hpp"

#include <string>
#include <string_view>

namespace zindle {

struct Font {
    double size = 20;
    bool isBold = false;

    /// The system font stands in for every font; a name with "Bold" in it gets its bold weight.
    static Font named(std::string_view name, double size);
};

/// Texts are single lines of UTF-8. Where the font is not installed they have no size.
class Fonts {
public:
    [[nodiscard]] Size measure(std::string_view text, Font font);
    /// The text in white, finer than its measured size so that it stays sharp in a large window.
    [[nodiscard]] PictureRef picture(std::string_view text, Font font);

private:
    class Faces;

    const std::shared_ptr<Faces>& faces();

    std::shared_ptr<Faces> faces_; // opened by the first text; pictures yet to be drawn share them
};

/// One line of system-font text, centred on its origin. Its `tint` is its colour.
class SystemText : public Image {
public:
    SystemText(Fonts& fonts, std::string text, Font font, Rgba colour = {});

    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] Font font() const { return font_; }
    void setText(std::string text);
    void setFont(Font font);

private:
    void refresh();

    Fonts& fonts_;
    std::string text_;
    Font font_;
};

} // namespace zindle
