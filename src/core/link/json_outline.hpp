// Where the members of a JSON object lie in its text, found without building its value. A reply of the server
// is long, and building all of it would cost many frames, while the link reads only a few of its messages,
// chosen by their times. The JSON library either builds what it reads or tells it as events without their
// places in the text, so the outline is found here; what it accepts is tested against the library's decoder.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zindle {

/// Fields to note, as the outline goes, in a record that each member's value holds, as a message's status.
struct JsonProbe {
    static constexpr std::size_t mostFields = 2;
    using Found = std::array<std::string_view, mostFields>;

    std::string_view record;
    std::array<std::string_view, mostFields> fields;
};

struct JsonMember {
    std::string_view name;  ///< as JSON text, with its quotes
    std::string_view value; ///< as JSON text
    std::size_t values = 0; ///< the values that it holds, itself included: what building it would cost
    /// The values of the probed fields as JSON text, by the probe's order; empty where there is none.
    JsonProbe::Found probed;
};

/// The members of the object that `text` holds, in the order of the text, or nothing unless the whole of
/// `text` is JSON of an object: the same texts that the JSON library refuses are refused. A member's probed
/// fields are noted when its value is an object whose last member of the record's name is an object.
std::optional<std::vector<JsonMember>> outlineObject(std::string_view text, const JsonProbe& probe = {});

/// The text that a JSON string of an outline stands for; empty for another value.
std::string textOfString(std::string_view json);
/// Whether a JSON string of an outline stands for `text`, told without a copy.
bool isString(std::string_view json, std::string_view text);

} // namespace zindle
