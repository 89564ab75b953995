/*
 * Sorts a device's screen into a size class and the nearest known side ratio, then ranks the other
 * ratios as substitutes. The constructor computes everything once, and `comp()` works from the
 * stored format alone. A format doubles as an index into `formatValues` and `formatNames`, so the
 * enum and both arrays must keep one order.
 */
#include "core/settings/screen.hpp"

#include <algorithm>
#include <cmath>

namespace zindle {
namespace {

/// In the order of Screen::Format.
constexpr std::array formatNames{"f133", "f150", "f160", "f166", "f170", "f177", "f180"};

constexpr double longestNormalSide = 800;
constexpr Size densePhone{640, 960}; // many pixels, but on a small screen

// On a tie the earlier format wins, because `min_element` returns the first smallest entry.
Screen::Format nearestFormat(double ratio) {
    const auto distance = [&](double value) { return std::abs(value - ratio); };
    return static_cast<Screen::Format>(std::ranges::min_element(formatValues, {}, distance) -
                                       formatValues.begin());
}

Screen::Type typeOf(double maxSize, double minSize, std::string_view model) {
    const bool isDensePhone =
        (maxSize == densePhone.height && minSize == densePhone.width) || model == "iPhone4";
    return maxSize <= longestNormalSide || isDensePhone ? Screen::Type::normal : Screen::Type::large;
}

} // namespace

// Members initialise in the order the struct declares them, and the derived ones read earlier
// ones, so moving a field there can make another read an unset value.
Screen::Screen(const Device& device)
    : width(device.screen.width), height(device.screen.height), maxSize(std::max(width, height)),
      minSize(std::min(width, height)), formatCulc(maxSize / minSize),
      type(typeOf(maxSize, minSize, device.model)), formatName(nearestFormat(formatCulc)),
      formatValue(valueOf(formatName)), formatDif(std::abs(formatCulc - formatValue)) {}

std::array<Screen::Format, 6> Screen::comp() const {
    // The loops write without a bounds check: there must be a slot for each entry of
    // `formatValues` but the own one.
    std::array<Format, 6> formats{};
    auto next = formats.begin();
    // Both loops walk away from the own format, nearest first: f160 gives f166, f170, f177, f180,
    // f150, f133.
    const int own = static_cast<int>(formatName);
    for (int longer = own + 1; longer < std::ssize(formatValues); ++longer)
        *next++ = static_cast<Format>(longer);
    for (int shorter = own - 1; shorter >= 0; --shorter)
        *next++ = static_cast<Format>(shorter);
    return formats;
}

std::string_view nameOf(Screen::Type type) {
    return type == Screen::Type::normal ? "normal" : "large";
}

std::string_view nameOf(Screen::Format format) {
    return formatNames[static_cast<std::size_t>(format)];
}

} // namespace zindle
