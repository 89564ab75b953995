// What the device says about itself.
#pragma once

#include "platform/geometry.hpp"

#include <optional>
#include <string>

namespace zindle {

// Describes the device through plain values with defaults, and defines which portrait screens are
// accepted.
enum class Environment { device, simulator };

/// The portrait screens that the game lays out.
constexpr Size smallestScreen{320, 480};
constexpr Size largestScreen{2048, 3072};

// Both limits are inclusive, but the width must be strictly less than the height: 640 by 960
// passes, 1024 by 1024 does not.
constexpr bool isPortraitScreen(Size screen) {
    return screen.width < screen.height && screen.width >= smallestScreen.width &&
           screen.height >= smallestScreen.height && screen.width <= largestScreen.width &&
           screen.height <= largestScreen.height;
}

// Nothing here checks `screen`; a caller that changes it has to ask isPortraitScreen itself.
struct Device {
    Size screen{640, 960};
    std::string platformName = "iPhone OS";
    std::string model = "iPhone";
    Environment environment = Environment::device;
    std::optional<std::string> uiLanguage;
    std::string deviceID = "simulated-phone";
    std::string platformVersion = "1.0";
    std::string architectureInfo = "generic";
    int maxTextureSize = 4096;
};

} // namespace zindle
