// Where the members of a JSON object lie in its text, found without building its value. A reply of the server
// is long, and building all of it would cost many frames, while the link reads only a few of its messages.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zindle {

struct JsonMember {
    std::string_view name;  ///< as JSON text, with its quotes
    std::string_view value; ///< as JSON text
    std::size_t values = 0; ///< the values that it holds, itself included: what building it would cost
};

/// The members of the object that `text` holds, in the order of the text, or nothing unless the whole of
/// `text` is JSON of an object: the same texts that the JSON library refuses are refused.
std::optional<std::vector<JsonMember>> outlineObject(std::string_view text);

/// The members of an object of JSON text that `outlineObject` has already checked; none for another value.
std::vector<JsonMember> membersOf(std::string_view object);

/// The text that a JSON string of a checked outline stands for; empty for another value.
std::string textOfString(std::string_view json);
/// Whether a JSON string of a checked outline stands for `text`, told without a copy.
bool isString(std::string_view json, std::string_view text);

} // namespace zindle
