/*
 * Registers four charsets that share one character string, then gives their characters the offsets
 * of the charset table. zkk3 and zkk4 use the same sheet but keep separate records, so each can be
 * scaled alone.
 */
#include "toolkit/text/cls_font.hpp"

#include "toolkit/text/charset_table.hpp"
#include "toolkit/text/glyph_text.hpp"
#include "toolkit/text/utf8.hpp"

namespace zindle {
namespace {

constexpr double spaceWidth = 25;
constexpr double charSpacing = 4;

struct Registration {
    const char* charset;
    const char* sheet;
};

constexpr std::array registrations{
    Registration{"zkk4", "font_zkk4_hd"},
    Registration{"zkk3", "font_zkk4_hd"},
    Registration{"zkk5", "font_zkk5_hd"},
    Registration{"zkk6", "font_zkk6_hd"},
};

} // namespace

clsFont::clsFont(GlyphText& glyphText, const std::string& path_font) {
    glyphText.EnableDebug(false);
    const auto characters = decodeUtf8(charsetString);
    for (const auto& [charset, sheet] : registrations) {
        glyphText.AddCharset(charset, sheet, path_font + sheet + ".png", charsetString, spaceWidth,
                             charSpacing);
        // `AddCharset` has already reported the failure; going on would print another error for
        // every character.
        if (!glyphText.findCharset(charset))
            continue;
        for (const auto& [code, bytes] : characters)
            glyphText.SetCharYOffset(charset, bytes, charsetOffsetOf(code));
        // Redraws any texts, since a new offset alone does not.
        glyphText.ScaleCharset(charset, 1);
    }
}

} // namespace zindle
