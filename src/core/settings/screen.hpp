// The screen's class, by which layouts choose their variant.
#pragma once

#include "layouts/screen_class.hpp"
#include "platform/device.hpp"

#include <array>
#include <string_view>

namespace zindle {

struct Screen {
    using Type = ScreenType;
    using Format = ScreenFormat;

    explicit Screen(const Device& device);

    double width;
    double height;
    double maxSize;
    double minSize;
    double formatCulc; ///< the longer side by the shorter
    Type type;
    Format formatName;
    double formatValue; ///< the format's nominal ratio
    double formatDif;

    /// The formats that stand in for this one, best first: the longer ones, then the shorter ones.
    [[nodiscard]] std::array<Format, 6> comp() const;
};

std::string_view nameOf(Screen::Type type);
std::string_view nameOf(Screen::Format format);

} // namespace zindle
