/*
 * Tries three places in order and takes the first that has a `font` folder in it.
 */
#include "programs/launch/asset_folder.hpp"

#include <stdexcept>

namespace zindle {

std::filesystem::path findAssetFolder() {
    // With an error code, an unreadable link or a missing folder does not throw, and the search
    // goes on.
    std::error_code ignored;
    const auto home = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    for (const auto& folder :
         {home / "assets", home / "../share/zindle", std::filesystem::path(ZINDLE_ASSET_DIR)})
        if (std::filesystem::is_directory(folder / "font", ignored))
            return folder;
    throw std::runtime_error("the game's pictures and sounds are missing: build them with ./play");
}

} // namespace zindle
