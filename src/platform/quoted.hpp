// Text that someone typed, made safe to show inside a message of one line on a terminal.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace zindle {

/// Characters of a quoted value that are shown; a path or an address of any use is shorter.
constexpr std::size_t quotedLength = 80;

/// `text` in double quotes. Quotes and backslashes, control characters (which could break the line, pose
/// as a message of their own or steer the terminal) and bytes that are not UTF-8 are written as C escapes.
/// A text longer than `quotedLength` characters is cut, and "..." after the closing quote says so.
[[nodiscard]] std::string inQuotes(std::string_view text);

/// A path as `inQuotes` shows it, where a long one is cut in its folder, never in its last name: "...", where
/// the folder is cut, says so. The name is what the reader must find, often to move it.
[[nodiscard]] std::string pathInQuotes(const std::filesystem::path& path);

/// A whole message with the same escapes, except that quotes and backslashes stay as they are: a value
/// that `inQuotes` made shows unchanged. Cut to `longest` characters, and then it ends in "...".
[[nodiscard]] std::string printable(std::string_view text, std::size_t longest);

/// The bytes of the UTF-8 character that `text` begins with: 0 when it begins none, as with a surrogate, an
/// overlong form or a cut sequence.
[[nodiscard]] std::size_t utf8Length(std::string_view text);

} // namespace zindle
