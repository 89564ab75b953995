// Points, sizes, boxes and the affine transform of the display. Y grows downwards.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zindle {

constexpr double radians(double angle) {
    return angle * std::numbers::pi / 180;
}

constexpr double degrees(double angle) {
    return angle * 180 / std::numbers::pi;
}

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
    friend constexpr bool operator==(Point, Point) = default;
};

inline double length(Point vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

struct Size {
    double width = 0;
    double height = 0;

    [[nodiscard]] constexpr Point centre() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Rect at(Point topLeft, Size size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    }
    static constexpr Rect around(Point centre, Size size) { return at(centre - size.centre(), size); }

    [[nodiscard]] constexpr double width() const { return right - left; }
    [[nodiscard]] constexpr double height() const { return bottom - top; }
    [[nodiscard]] constexpr Size size() const { return {width(), height()}; }
    [[nodiscard]] constexpr Point topLeft() const { return {left, top}; }
    [[nodiscard]] constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    [[nodiscard]] constexpr bool isEmpty() const { return right <= left && bottom <= top; }

    /// The edges count as inside.
    [[nodiscard]] constexpr bool contains(Point p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    // A box without area still counts with its place, so points can be gathered as boxes of no
    // size. A default Rect is therefore no neutral start: it pulls the origin into the result.
    [[nodiscard]] constexpr Rect united(const Rect& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Maps a point p to xAxis * p.x + yAxis * p.y + origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    /// Scales about `pivot`, turns clockwise by `rotation` degrees and puts the pivot at `position`.
    static Transform place(Point position, double xScale, double yScale, double rotation, Point pivot = {}) {
        // With y growing downwards, 90 degrees gives cos 0 and sin 1: the x axis becomes (0, 1),
        // so what pointed right points down, which is clockwise on the screen.
        const double cos = rotation == 0 ? 1 : std::cos(radians(rotation));
        const double sin = rotation == 0 ? 0 : std::sin(radians(rotation));
        Transform result{Point{cos, sin} * xScale, Point{-sin, cos} * yScale, {}};
        // The origin makes up for where the axes above take the pivot. Scaled by 2 without a turn,
        // a pivot of (10, 5) lands on (20, 10), so a position of (100, 100) needs an origin of
        // (80, 90).
        result.origin = position - result.turn(pivot);
        return result;
    }

    constexpr Point operator()(Point p) const { return turn(p) + origin; }

    /// The upright box around the mapped corners.
    constexpr Rect operator()(const Rect& box) const {
        // Each corner becomes a box of no size for the union. All four are needed, since a turn
        // can make any of them the outermost one.
        const auto corner = [this](double x, double y) { return Rect::at((*this)(Point{x, y}), {}); };
        return corner(box.left, box.top)
            .united(corner(box.right, box.top))
            .united(corner(box.left, box.bottom))
            .united(corner(box.right, box.bottom));
    }

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        // The axes are directions, which the outer origin must not shift, so they are turned; the
        // inner origin is a point and takes the whole outer transform.
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer(inner.origin)};
    }

    [[nodiscard]] constexpr double determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }

    /// A transform that flattens everything has no inverse; it gives the identity.
    [[nodiscard]] constexpr Transform inverse() const {
        // Zero means that both axes lie on one line, as with a scale of 0; the division below
        // needs this check.
        if (determinant() == 0)
            return {};
        const double k = 1 / determinant();
        Transform result{Point{yAxis.y, -xAxis.y} * k, Point{-yAxis.x, xAxis.x} * k, {}};
        // Undoes the shift in the inverse's own axes, which must be set first. With a scale of 2
        // and an origin of (10, 0), the axes halve and the origin becomes (-5, 0), so (10, 0) goes
        // back to (0, 0).
        result.origin = result.turn(origin) * -1;
        return result;
    }

    [[nodiscard]] constexpr Point turn(Point vector) const { return xAxis * vector.x + yAxis * vector.y; }
};

} // namespace zindle
