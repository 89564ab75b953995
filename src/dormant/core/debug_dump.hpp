// The debugging operations of the utility module. A table is a JSON object or list.
#pragma once

#include "platform/console.hpp"
#include "platform/json_fwd.hpp"

#include <string>
#include <vector>

namespace zindle {

/// A copy with only booleans, numbers, texts and tables, and with the tables ten levels down emptied. A list
/// keeps a null in the place of what is left out. The walk goes to the console.
Json formatForJSON(const Json& table, const Console& console);

struct Dump {
    std::string text;
    std::vector<std::string> lines;
};

/// A line for each value of the list: `var_dump({"-d1", "profile", profile})`. A text that is not the last
/// argument names the next value or, after a "-", sets flags: "v" expands tables, as at first; "n" does not;
/// "d" and a number limits the depth; "u" takes all later texts as values.
Dump var_dump(const Json& arguments);

} // namespace zindle
