// A frame as the renderer takes it: quads on the screen, bottom first. Equal lists draw equal frames.
#pragma once

#include "platform/display/picture.hpp"

#include <array>
#include <vector>

namespace zindle {

/// Each channel from 0 to 255.
struct Rgba {
    double red = 255;
    double green = 255;
    double blue = 255;
    double alpha = 255;

    [[nodiscard]] constexpr Rgba faded(double opacity) const { return {red, green, blue, alpha * opacity}; }
    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

enum class Blend { normal, add };

/// Top left, top right, bottom right, bottom left.
using Corners = std::array<Point, 4>;

constexpr Corners cornersOf(const Rect& box, const Transform& transform) {
    return {transform(Point{box.left, box.top}), transform(Point{box.right, box.top}),
            transform(Point{box.right, box.bottom}), transform(Point{box.left, box.bottom})};
}

struct Quad {
    Corners corners;
    PictureRef picture; ///< null: plain colour
    Rect source;        ///< the part of the picture, in its pixels
    Rgba colour;
    Blend blend = Blend::normal;
    PictureRef mask; ///< shows the quad where it is white; hides it where it is black, and beyond its edges
    Corners maskCorners;

    friend bool operator==(const Quad&, const Quad&) = default;
};

using DrawList = std::vector<Quad>;

/// What an object inherits from the groups above it, with its own place and alpha applied.
struct Paint {
    Transform toScreen;
    double alpha = 1;
};

} // namespace zindle
