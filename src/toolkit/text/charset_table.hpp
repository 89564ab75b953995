// The characters of the game's glyph sheets and their vertical offsets, shared by the game and the baker.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zindle {

/// UTF-8. The k-th character is drawn with the k-th frame of a sheet.
inline constexpr std::string_view charsetString = "0123456789"
                                                  "QWERTYUIOP"
                                                  "ASDFGHJKL,"
                                                  "ZXCVBNM$.!"
                                                  "():`*@&<>\\"
                                                  "-%+?;#/_=\""
                                                  "qwertyuiop"
                                                  "asdfgjklhz"
                                                  "xcvbnm[]{}"
                                                  "ЙЦУКЕНГШЩЗ"
                                                  "ЇЁХЪФЫВАПР"
                                                  "ОЛЄДЖЭЯЧСИ"
                                                  "ТЬБЮйцукен"
                                                  "гшщзїёхъфы"
                                                  "вапролєджэ"
                                                  "ясмитьбюŽž"
                                                  "ÀÁÂÃÄÇÈÉÊƒ"
                                                  "ËÌÍÎÏÐÑÒÓÔ"
                                                  "ÕÖÙÚÛÜÝßàá"
                                                  "âãäåçèéêëì"
                                                  "íîïñòóôõöù"
                                                  "ûüýÿŠšŸчМú"
                                                  "£€";
inline constexpr std::size_t charsetLength = 222;
static_assert(charsetString.size() == 355, "a Latin look-alike has slipped in among the Cyrillic letters");

/// Characters that are lowered by the same number of steps; a negative number raises them.
struct CharsetOffset {
    double steps;
    std::u32string_view latin;
    std::u32string_view cyrillic;
};

inline constexpr double pixelsPerOffsetStep = 2.33;

inline constexpr auto charsetOffsets = std::to_array<CharsetOffset>({
    {-12, U"`", U""},
    {-5, U"Š", U"Й"},
    {-4, U"\"ŽÀÁÂÃÄÈÉÊËÌÍÎÏÒÓÔý", U"ЇЁ"},
    {-3, U"ÑÕÖÙÚÛÜÝÿŸ", U""},
    {-1, U"fàáâãäåèéêëìíîïûš", U"йїб"},
    {0.5, U"UIl", U""},
    {0.7, U"i", U""},
    {1.4, U"t", U""},
    {2, U"QJü", U"Ц"},
    {3, U"Ç", U"ЩДкеншзхъфываполжэясмитьюч"},
    {3.5, U"", U"г"},
    {4, U"$:erazxcm", U"є"},
    {4.5, U"osvn", U""},
    {4.7, U"u", U""},
    {5, U"w", U""},
    {6, U"q", U"цщ"},
    {7, U"pgj", U"урд"},
    {7.3, U"y", U""},
    {8, U"ç", U""},
    {9, U"._", U""},
    {13, U",", U""},
});

/// How far below the middle of its line the centre of a character's box is drawn, in sheet pixels.
constexpr double charsetOffsetOf(char32_t character) {
    constexpr auto absent = std::u32string_view::npos;
    for (const auto& [steps, latin, cyrillic] : charsetOffsets)
        if (latin.find(character) != absent || cyrillic.find(character) != absent)
            return steps * pixelsPerOffsetStep;
    return 0;
}

} // namespace zindle
