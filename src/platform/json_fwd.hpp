// The JSON type by name only. Source files that look inside a value include <nlohmann/json.hpp>.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace zindle {

using Json = nlohmann::json;

} // namespace zindle
