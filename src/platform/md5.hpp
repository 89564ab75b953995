// The MD5 digest.
#pragma once

#include <string>
#include <string_view>

namespace zindle {

/// 32 lower-case hexadecimal digits.
std::string md5(std::string_view text);

} // namespace zindle
