/*
 * Measures and renders lines of text with SDL_ttf, at two pixels for each unit of the display.
 * Fonts opens its two faces at the first text and hands out pictures whose size is known at once
 * and whose pixels are rendered later. Each such picture shares ownership of the faces, so it can
 * still be decoded after the Fonts object is gone. SystemText asks for a new picture whenever its
 * text or font changes.
 */
#include "platform/display/fonts.hpp"

#include "platform/display/surface.hpp"

#include <SDL_ttf.h>

#include <utility>

namespace zindle {
namespace {

constexpr double pixelsPerUnit = 2;
constexpr double largestPixelSize = 1024;

/// Where the common distributions keep DejaVu.
constexpr std::array fontFolders{"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu-sans-fonts/",
                                 "/usr/share/fonts/TTF/"};

TTF_Font* openFace(const std::string& file) {
    for (const char* folder : fontFolders) {
        if (TTF_Font* face = TTF_OpenFont((folder + file).c_str(), 1)) {
            TTF_SetFontHinting(face, TTF_HINTING_NONE); // texts are scaled, so no pixel grid can be met
            return face;
        }
    }
    return nullptr;
}

Size toUnits(Size pixels) {
    return {pixels.width / pixelsPerUnit, pixels.height / pixelsPerUnit};
}

} // namespace

// Owns the library's initialisation and both font handles. It cannot be copied, since two copies
// would close the same handles twice.
class Fonts::Faces {
public:
    Faces() {
        TTF_Init();
        regular_.handle = openFace("DejaVuSans.ttf");
        bold_.handle = openFace("DejaVuSans-Bold.ttf");
    }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    ~Faces() {
        TTF_CloseFont(regular_.handle);
        TTF_CloseFont(bold_.handle);
        // Comes last, because fonts must be closed while the library is still running.
        TTF_Quit();
    }

    Size pixelSize(const std::string& text, Font font) {
        int width = 0;
        int height = 0;
        TTF_Font* const face = select(font);
        if (!face || TTF_SizeUTF8(face, text.c_str(), &width, &height) != 0)
            return {};
        return {static_cast<double>(width), static_cast<double>(height)};
    }

    Bitmap render(const std::string& text, Font font) {
        constexpr SDL_Color white{255, 255, 255, 255};
        TTF_Font* const face = select(font);
        return toBitmap(Surface(face ? TTF_RenderUTF8_Blended(face, text.c_str(), white) : nullptr));
    }

private:
    struct Face {
        TTF_Font* handle = nullptr;
        int pixelSize = 0;
    };

    // Returns the face set to the wanted size, or null without a face or a positive size. Both
    // weights keep their last size between calls, so every use of a face has to pass through here
    // first.
    TTF_Font* select(Font font) {
        Face& face = font.isBold ? bold_ : regular_;
        if (!face.handle || !(font.size > 0))
            return nullptr;
        // Size 20 becomes 40 pixels; size 600 would be 1200 and is held at 1024.
        const auto wanted = static_cast<int>(std::clamp(font.size * pixelsPerUnit, 1.0, largestPixelSize));
        // The stored size starts at 0 and `wanted` is at least 1, so the first use replaces the
        // size given on opening. Later calls with the same size skip the change, which would
        // discard the cached glyphs.
        if (std::exchange(face.pixelSize, wanted) != wanted)
            TTF_SetFontSize(face.handle, wanted);
        return face.handle;
    }

    Face regular_;
    Face bold_;
};

Font Font::named(std::string_view name, double size) {
    return {size, name.find("Bold") != std::string_view::npos};
}

Size Fonts::measure(std::string_view text, Font font) {
    return toUnits(faces()->pixelSize(std::string(text), font));
}

PictureRef Fonts::picture(std::string_view text, Font font) {
    const std::string line(text);
    return std::make_shared<const Picture>(Picture{
        faces()->pixelSize(line, font), [faces = faces(), line, font] { return faces->render(line, font); }});
}

const std::shared_ptr<Fonts::Faces>& Fonts::faces() {
    if (!faces_)
        faces_ = std::make_shared<Faces>();
    return faces_;
}

// Keeps a reference to `fonts`, which must outlive this object because each refresh uses it.
SystemText::SystemText(Fonts& fonts, std::string text, Font font, Rgba colour)
    : Image(nullptr), fonts_(fonts), text_(std::move(text)), font_(font) {
    tint = colour;
    refresh();
}

void SystemText::setText(std::string text) {
    text_ = std::move(text);
    refresh();
}

void SystemText::setFont(Font font) {
    font_ = font;
    refresh();
}

void SystemText::refresh() {
    const PictureRef line = fonts_.picture(text_, font_);
    show(line, Rect::at({}, line->size), toUnits(line->size));
}

} // namespace zindle
