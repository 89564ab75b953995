// Breaking a text into lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zindle {

using FitsInLine = std::function<bool(std::string_view line)>;

/// Breaks UTF-8 at newlines, at spaces and, where it must, inside a word. A text that needs more than
/// `mostLines` lines ends in an ellipsis.
std::vector<std::string> wrapWords(std::string_view text, std::size_t mostLines, const FitsInLine& fits);

} // namespace zindle
