/*
 * Turns text of any bytes into printable text, one character at a time: each is decoded and
 * checked, then copied as it is or written as an escape, until the text or the limit ends. The
 * limit counts characters of the source, not bytes or the width of escapes. The public functions
 * differ in their limit, in whether quotes are escaped and in where the cut is marked.
 */
#include "platform/quoted.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

namespace zindle {
namespace {

constexpr std::string_view cutMark = "...";
constexpr char32_t largestCodePoint = 0x10ffff;

/// What UTF-8 must not hold: surrogates, which only UTF-16 has a use for.
constexpr std::pair<char32_t, char32_t> surrogates{0xd800, 0xdfff};

/// C0 and C1 controls, and the marks that break a line or turn its direction.
constexpr std::array<std::pair<char32_t, char32_t>, 6> controls{{
    {0x00, 0x1f},
    {0x7f, 0x9f},
    {0x200e, 0x200f},
    {0x2028, 0x2029},
    {0x202a, 0x202e},
    {0x2066, 0x2069},
}};

bool isWithin(char32_t point, std::pair<char32_t, char32_t> range) {
    return point >= range.first && point <= range.second;
}

bool isControl(char32_t point) {
    return std::ranges::any_of(controls, [point](const auto& range) { return isWithin(point, range); });
}

struct Character {
    char32_t point = 0;
    std::size_t length = 0; ///< in bytes; 0 when the first byte begins no UTF-8 character
};

// Reads the first byte unasked, so `text` must not be empty; both callers check that.
Character firstCharacter(std::string_view text) {
    // Indexed by length in bytes, to refuse overlong forms: C0 AF would decode to 0x2f, below the
    // 0x80 that two bytes must reach.
    constexpr std::array<char32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    // F8 to FF lead no character, though their high bits look like those of a four-byte lead.
    const std::size_t length = lead >= 0xf8 ? 0 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    // The second test also keeps the loop below from reading past the end of a cut sequence.
    if (length == 0 || length > text.size())
        return {};
    // Keeps the lead's payload bits: for length 3 the mask is 0x0f. E2 82 AC thus gives 0x2, then
    // 0x82, then 0x20ac.
    char32_t point = lead & (0x7fU >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xc0U) != 0x80)
            return {};
        point = point << 6U | (byte(at) & 0x3fU);
    }
    if (point < smallestOfLength[length] || point > largestCodePoint || isWithin(point, surrogates))
        return {};
    return {point, length};
}

std::string escapeOf(char32_t point) {
    switch (point) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default:
        return point < 0x80 ? fmt::format("\\x{:02x}", static_cast<unsigned>(point))
                            : fmt::format("\\u{:04x}", static_cast<unsigned>(point));
    }
}

std::string shownAs(std::string_view text, const Character& character, bool escapesQuotes) {
    if (character.length == 0)
        return fmt::format("\\x{:02x}", static_cast<unsigned char>(text[0]));
    // Both characters are ASCII, so the cast loses nothing, and the braces make a string of
    // exactly these two.
    if (escapesQuotes && (character.point == '"' || character.point == '\\'))
        return {'\\', static_cast<char>(character.point)};
    return isControl(character.point) ? escapeOf(character.point)
                                      : std::string(text.substr(0, character.length));
}

struct Escaped {
    std::string text;
    bool isCut = false;
};

Escaped escaped(std::string_view text, std::size_t longest, bool escapesQuotes) {
    Escaped result;
    for (std::size_t shown = 0; !text.empty(); ++shown) {
        // Tested only while text is left, so one of exactly `longest` characters does not count as
        // cut.
        if (shown == longest) {
            result.isCut = true;
            break;
        }
        const Character character = firstCharacter(text);
        result.text += shownAs(text, character, escapesQuotes);
        // A byte that begins no character is passed alone and counts as one, so the loop moves on
        // and picks up again at the next valid lead.
        text.remove_prefix(std::max<std::size_t>(character.length, 1));
    }
    return result;
}

} // namespace

std::string inQuotes(std::string_view text) {
    const auto [inside, isCut] = escaped(text, quotedLength, true);
    // The mark stands outside the quotes, where it cannot be taken for part of the value.
    return fmt::format("\"{}\"{}", inside, isCut ? cutMark : "");
}

std::string pathInQuotes(const std::filesystem::path& path) {
    const std::string whole = path.string();
    const std::string name = path.filename().string();
    // A path that fits, ends in a separator or is nothing but a name has no folder to shorten.
    if (escaped(whole, quotedLength, true).isCut == false || name.empty() || name.size() >= whole.size())
        return inQuotes(whole);
    // The folder keeps its beginning, which tells where it is, and the rest of the room.
    const std::string folder = whole.substr(0, whole.size() - name.size());
    // A name of 20 bytes leaves the folder 60 characters; one of 77 or more leaves none, and the
    // folder shrinks to the mark.
    const std::size_t room = quotedLength > name.size() + cutMark.size() ? quotedLength - name.size() : 0;
    const auto [shownFolder, isCut] = escaped(folder, room, true);
    // The cut took the folder's own last slash, so one is put back before the name, which is
    // escaped without a limit.
    return fmt::format("\"{}{}{}\"", shownFolder, isCut ? std::string(cutMark) + "/" : "",
                       escaped(name, std::string::npos, true).text);
}

std::string printable(std::string_view text, std::size_t longest) {
    auto [shown, isCut] = escaped(text, longest, false);
    return isCut ? shown.append(cutMark) : shown;
}

std::size_t utf8Length(std::string_view text) {
    return text.empty() ? 0 : firstCharacter(text).length;
}

} // namespace zindle
