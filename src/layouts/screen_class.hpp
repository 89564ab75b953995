// The kinds of screen that layouts are drawn for.
#pragma once

#include <array>
#include <cstddef>

namespace zindle {

enum class ScreenType { normal, large };
enum class ScreenFormat { f133, f150, f160, f166, f170, f177, f180 };

/// Each format's nominal ratio of the longer side to the shorter.
inline constexpr std::array formatValues{1.33, 1.5, 1.6, 1.66, 1.7, 1.77, 1.8};

constexpr double valueOf(ScreenFormat format) {
    return formatValues[static_cast<std::size_t>(format)];
}

} // namespace zindle
