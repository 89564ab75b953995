/*
 * Fills a charset's table of character sizes, from the frame data of a sheet or by measuring a
 * system font. `enterCharacters` sets up a new record and `rescale` measures it again for another
 * factor; both work through `enter`, which also raises the line height.
 */
#include "toolkit/text/charset.hpp"

#include "platform/display/fonts.hpp"
#include "toolkit/text/utf8.hpp"

namespace zindle {

void CharsetRecord::enterCharacters(Fonts& fonts) {
    numChars = isVector ? charString.size() : decodeUtf8(charString).size();
    rescale(fonts, 1);
    Chars[U' '].height = lineHeight;
    Chars[U'\r'] = {};
}

void CharsetRecord::rescale(Fonts& fonts, double factor) {
    scale = factor;
    // `enter` can only raise this, so without the reset a smaller factor would keep the old
    // height.
    lineHeight = 0;
    if (isVector)
        measureLetters(fonts);
    else
        measureFrames();
    Chars[U' '].width = spaceWidth * scale;
}

void CharsetRecord::measureFrames() {
    const auto characters = decodeUtf8(charString);
    // With 222 characters and 200 frames, the last 22 characters get no entry.
    for (std::size_t i = 0; i < std::min(characters.size(), Data.size()); ++i) {
        const Size size = Data[i].spriteSourceSize;
        enter(characters[i].code, static_cast<int>(i) + 1, {size.width * scale, size.height * scale});
    }
}

void CharsetRecord::measureLetters(Fonts& fonts) {
    constexpr char32_t lastAscii = 127;
    const Font font = Font::named(name, fontSize.value_or(0) * scale);
    for (const auto& [code, bytes] : decodeUtf8(charString))
        if (code <= lastAscii && code != U' ')
            enter(code, 0, fonts.measure(bytes, font));
}

/// An offset that the character already has is kept.
void CharsetRecord::enter(char32_t code, int frame, Size size) {
    CharEntry& entry = Chars[code];
    entry = {frame, entry.offY, size.width, size.height};
    lineHeight = std::max(lineHeight, size.height);
}

} // namespace zindle
