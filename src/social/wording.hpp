// Putting names and scores into the game's sentences.
#pragma once

#include <string>
#include <string_view>

namespace zindle {

/// Replaces every `placeholder` by `value`, which is taken literally.
std::string fillIn(std::string text, std::string_view placeholder, std::string_view value);

/// A stranger's text as one line. After `maxLength` characters it ends in "...".
std::string shortLine(std::string_view text, std::size_t maxLength);

} // namespace zindle
