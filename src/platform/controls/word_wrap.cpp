/*
 * Splits a text by adding one character at a time until the caller's test says that the line is
 * too wide. wrapWords takes one line after another from the front of the text. For the last
 * permitted line it measures again, with room for the ellipsis.
 */
#include "platform/controls/word_wrap.hpp"

#include <algorithm>

namespace zindle {
namespace {

/// Marks of no width fit without end, so the line must end somewhere.
constexpr std::size_t mostBytesInLine = 400;

std::size_t endOfCharacter(std::string_view text, std::size_t start) {
    const auto isContinuation = [](char byte) { return (byte & 0xc0) == 0x80; };
    std::size_t end = start + 1;
    while (end < text.size() && isContinuation(text[end]))
        ++end;
    return end;
}

/// The length of the first line; at least one character, unless the line is empty.
std::size_t firstLineLength(std::string_view text, const FitsInLine& fits) {
    const std::string_view paragraph = text.substr(0, std::min(text.find('\n'), mostBytesInLine));
    for (std::size_t length = 0; length < paragraph.size();) {
        const std::size_t longer = endOfCharacter(paragraph, length);
        if (length > 0 && !fits(paragraph.substr(0, longer))) {
            // The search includes the character that did not fit, so a space there ends the line
            // after a whole word. If "ab c" fits and "ab cd" does not, the line is "ab".
            const std::size_t space = paragraph.rfind(' ', length);
            return space == std::string_view::npos ? length : space;
        }
        length = longer;
    }
    return paragraph.size();
}

} // namespace

std::vector<std::string> wrapWords(std::string_view text, std::size_t mostLines, const FitsInLine& fits) {
    const auto withEllipsis = [](std::string_view line) { return std::string(line) + "…"; };
    const auto fitsWithEllipsis = [&](std::string_view line) { return fits(withEllipsis(line)); };

    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < mostLines) {
        const std::string_view line = text.substr(0, firstLineLength(text, fits));
        text.remove_prefix(line.size());
        // Only one separator goes; a second newline yields an empty line.
        if (text.starts_with(' ') || text.starts_with('\n'))
            text.remove_prefix(1);
        // Text left over after the last line calls for the ellipsis. With one line of ten
        // characters, "hello world again" first gives "hello", then "hello…".
        if (text.empty() || lines.size() + 1 < mostLines)
            lines.emplace_back(line);
        else
            lines.push_back(withEllipsis(line.substr(0, firstLineLength(line, fitsWithEllipsis))));
    }
    return lines;
}

} // namespace zindle
