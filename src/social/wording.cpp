/*
 * Substitutes values into sentences and cuts text down to one line, measured in characters rather
 * than bytes.
 */
#include "social/wording.hpp"

#include "toolkit/text/utf8.hpp"

namespace zindle {

std::string fillIn(std::string text, std::string_view placeholder, std::string_view value) {
    // The search resumes behind the inserted value, so a placeholder inside a value is left alone.
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

std::string shortLine(std::string_view text, std::size_t maxLength) {
    constexpr std::size_t longestCharacter = 4; // bytes
    // One character more than the limit is enough to show that the text is too long.
    const auto characters = decodeUtf8(text.substr(0, (maxLength + 1) * longestCharacter));
    std::string line;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (i == maxLength)
            return line + "...";
        const bool isBreak = characters[i].code == '|' || characters[i].code < ' ';
        line += isBreak ? " " : characters[i].bytes;
    }
    return line;
}

} // namespace zindle
