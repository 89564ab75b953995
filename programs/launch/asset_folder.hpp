// Where the baked pictures, glyph sheets and sounds lie.
#pragma once

#include <filesystem>

namespace zindle {

/// Beside the program, where it was installed, or where it was built. Throws when it is in none of these.
std::filesystem::path findAssetFolder();

} // namespace zindle
