// What the tests that try to break the game share: how much they do, and boards to begin on.
#pragma once

#include "scenarios/play.hpp"

#include <cstdlib>
#include <fstream>

namespace zindle {

/// `amount` times the environment's ZINDLE_SOAK, which the long runs set.
inline int soaked(int amount) {
    const char* const factor = std::getenv("ZINDLE_SOAK");
    return amount * (factor ? std::max(std::atoi(factor), 1) : 1);
}

/// Almost any move on it starts a chain of bonus boxes. It fits every screen.
inline const BoardText powderKeg{
    "r*r+.r!r..", "bb+b!.b*.y", ".w*w.ww+y!", "m+.m*mm!..", "c!c.c*c+.y*", "r.b.w.y",
};

inline std::string readFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace zindle
