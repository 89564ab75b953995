// The game's audio content as data: themes of music lists and named sounds.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace zindle {

struct Theme {
    /// By list name: files, and the commands "goto:", "pause:" and "interrupt:" (or "int:").
    using Lists = std::map<std::string, std::vector<std::string>>;

    std::string name;
    std::string path; ///< stands before every file name
    Lists music;
    Lists sound;
};

using Themes = std::map<std::string, Theme, std::less<>>;

/// The game's one theme, "zkk".
Themes playList();

} // namespace zindle
