#include "game/field/metrics.hpp"

namespace zindle {
namespace {

constexpr int fewestRows = 4; // however squat the screen

} // namespace

Cell cellAt(Point point) {
    static constexpr double farAway = 1e6;
    const auto number = [](double position) {
        return static_cast<int>(std::clamp(std::floor(position / cellPitch + 1), -farAway, farAway));
    };
    return {number(point.x), number(point.y)};
}

int extraRows(double freeSpace) {
    return static_cast<int>(std::ceil(freeSpace / cellPitch - 0.5)); // to the nearest; a half goes down
}

Extent fittedExtent(ScreenType type, double freeSpace) {
    const Extent base = baseExtent(type);
    return {base.xDim, std::max(base.yDim + extraRows(freeSpace), fewestRows)};
}

} // namespace zindle
