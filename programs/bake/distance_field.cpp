// Measures exact distances to a polygon, visiting only the pixels within reach of each edge.
#include "distance_field.hpp"

#include <algorithm>
#include <cmath>

namespace zindle::bake {
namespace {

constexpr double halfPixel = 0.5;

constexpr double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

double distanceBetween(Point point, Edge edge) {
    const Point along = edge.to - edge.from;
    const double lengthSquared = dot(along, along);
    const double t = lengthSquared > 0 ? dot(point - edge.from, along) / lengthSquared : 0;
    const Point gap = point - (edge.from + along * std::clamp(t, 0.0, 1.0));
    return std::sqrt(dot(gap, gap));
}

/// The first of `count` pixels whose centre is not before `position`; `count` if there is none.
int firstPixelFrom(double position, int count) {
    return std::clamp(static_cast<int>(std::ceil(position - halfPixel)), 0, count);
}

struct Span {
    int begin;
    int end;
};

Span pixelsBetween(double a, double b, double margin, int count) {
    return {firstPixelFrom(std::min(a, b) - margin, count), firstPixelFrom(std::max(a, b) + margin, count)};
}

void approach(Grid<double>& field, Edge edge, double reach) {
    const Span rows = pixelsBetween(edge.from.y, edge.to.y, reach, field.height());
    const Span columns = pixelsBetween(edge.from.x, edge.to.x, reach, field.width());
    for (int y = rows.begin; y < rows.end; ++y)
        for (int x = columns.begin; x < columns.end; ++x)
            field.at(x, y) = std::min(field.at(x, y), distanceBetween({x + halfPixel, y + halfPixel}, edge));
}

/// Notes, in each row that the edge crosses, how the winding number changes and at which pixel.
void markCrossings(Grid<int>& crossings, Edge edge) {
    const Point along = edge.to - edge.from;
    const Span rows = pixelsBetween(edge.from.y, edge.to.y, 0, crossings.height());
    for (int y = rows.begin; y < rows.end; ++y) {
        const double crossing = edge.from.x + along.x * (y + halfPixel - edge.from.y) / along.y;
        if (const int x = firstPixelFrom(crossing, crossings.width()); x < crossings.width())
            crossings.at(x, y) += along.y > 0 ? 1 : -1;
    }
}

void negateInside(Grid<double>& field, const Grid<int>& crossings) {
    for (int y = 0; y < field.height(); ++y) {
        int winding = 0;
        for (int x = 0; x < field.width(); ++x) {
            winding += crossings.at(x, y);
            if (winding != 0)
                field.at(x, y) = -field.at(x, y);
        }
    }
}

} // namespace

Grid<double> distanceField(const Shape& shape, int width, int height, double reach) {
    Grid<double> field(width, height, reach);
    Grid<int> crossings(width, height);
    for (const Edge& edge : shape) {
        approach(field, edge, reach);
        markCrossings(crossings, edge);
    }
    negateInside(field, crossings);
    return field;
}

} // namespace zindle::bake
