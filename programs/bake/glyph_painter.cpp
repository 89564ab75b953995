// Sizes a character's box and lays the style's coats of paint over its distance field.
#include "glyph_painter.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "distance_field.hpp"
#include "toolkit/text/charset_table.hpp"

namespace zindle::bake {
namespace {

constexpr double capitalHeightInEms = 0.78;
constexpr double smallLetterHeightInEms = 0.55;

struct Bounds {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    void include(Point point) {
        left = std::min(left, point.x);
        top = std::min(top, point.y);
        right = std::max(right, point.x);
        bottom = std::max(bottom, point.y);
    }
};

Bounds boundsOf(const Shape& shape) {
    Bounds bounds;
    for (const Edge& edge : shape)
        bounds.include(edge.from);
    return bounds;
}

double reachOf(const Layer& layer) {
    return layer.grow + layer.softness / 2;
}

/// The bounds of everything that the style paints around a shape with the given bounds.
Bounds inkAround(const Bounds& shape, const GlyphStyle& style) {
    Bounds ink;
    for (const Layer& layer : style.layers) {
        // A pixel is painted only if its centre is within reach, which saves half a pixel on every side.
        const double reach = reachOf(layer) - 0.5;
        ink.include({shape.left + layer.right - reach, shape.top + layer.down - reach});
        ink.include({shape.right + layer.right + reach, shape.bottom + layer.down + reach});
    }
    return ink;
}

void movePoints(Shape& shape, const auto& move) {
    for (Edge& edge : shape)
        edge = {move(edge.from), move(edge.to)};
}

/// Scales the part of the shape between the heights `fixed` and `tip` so that the tip gives way by `excess`.
void pressIn(Shape& shape, double fixed, double tip, double excess) {
    if (excess <= 0)
        return;
    const double factor = 1 - excess / std::abs(tip - fixed);
    movePoints(shape, [=](Point point) {
        const bool towardsTip = (point.y - fixed) * (tip - fixed) > 0;
        return towardsTip ? Point{point.x, fixed + (point.y - fixed) * factor} : point;
    });
}

/// The tallest box sets the height of every line, so a few rare characters must not stick out.
void fitLineHeight(Shape& shape, const GlyphStyle& style, double baselineBelowCentre) {
    constexpr double roundingSlack = 0.01;
    const double room = *style.lineHeight / 2.0 - roundingSlack;
    const Bounds bounds = boundsOf(shape);
    const Bounds ink = inkAround(bounds, style);
    pressIn(shape, 0, bounds.bottom, ink.bottom + baselineBelowCentre - room);
    pressIn(shape, -smallLetterHeightInEms * style.em, bounds.top, -ink.top - baselineBelowCentre - room);
}

Colour blend(Colour a, Colour b, double t) {
    return {std::lerp(a.red, b.red, t), std::lerp(a.green, b.green, t), std::lerp(a.blue, b.blue, t)};
}

double coverage(const Layer& layer, const Grid<double>& field, int x, int y) {
    const int fieldX = x - layer.right, fieldY = y - layer.down;
    if (fieldX < 0 || fieldX >= field.width() || fieldY < 0 || fieldY >= field.height())
        return 0;
    const double t = std::clamp((reachOf(layer) - field.at(fieldX, fieldY)) / layer.softness, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

std::uint8_t toByte(double channel) {
    return static_cast<std::uint8_t>(std::lround(channel * std::numeric_limits<std::uint8_t>::max()));
}

/// Clear pixels take the hindmost layer's colour, so that filtering draws no fringe around the glyph.
Pixel paintPixel(const GlyphStyle& style, const Grid<double>& field, int x, int y, double fade) {
    Colour colour = style.layers.front().top;
    double alpha = 0;
    for (const Layer& layer : style.layers) {
        const double coat = layer.opacity * coverage(layer, field, x, y);
        if (coat == 0)
            continue;
        alpha += coat * (1 - alpha);
        colour = blend(colour, blend(layer.top, layer.bottom, fade), coat / alpha);
    }
    return {toByte(colour.red), toByte(colour.green), toByte(colour.blue), toByte(alpha)};
}

Picture paintShape(const Shape& shape, const GlyphStyle& style, int width, int height, double baseline) {
    double reach = 0;
    for (const Layer& layer : style.layers)
        reach = std::max(reach, std::abs(layer.grow) + layer.softness);
    const Grid<double> field = distanceField(shape, width, height, reach);

    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        const double fade = std::clamp(1 - (baseline - y) / (capitalHeightInEms * style.em), 0.0, 1.0);
        for (int x = 0; x < width; ++x)
            picture.at(x, y) = paintPixel(style, field, x, y, fade);
    }
    return picture;
}

int roundUp(double length) {
    return static_cast<int>(std::ceil(length));
}

} // namespace

Picture paintGlyph(Typeface& typeface, const GlyphStyle& style, char32_t character) {
    const double baselineBelowCentre = style.baseline - (style.characters ? 0 : charsetOffsetOf(character));
    Shape shape = typeface.shapeOf(character, style.em);
    movePoints(shape, [&](Point point) { return Point{point.x * style.stretch, point.y}; });
    if (style.lineHeight)
        fitLineHeight(shape, style, baselineBelowCentre);

    const Bounds ink = inkAround(boundsOf(shape), style);
    const int width = roundUp(ink.right - ink.left) + 2 * style.sidePadding;
    const int halfHeight =
        roundUp(std::max(-ink.top - baselineBelowCentre, ink.bottom + baselineBelowCentre));
    const Point origin{(width - ink.left - ink.right) / 2, halfHeight + baselineBelowCentre};
    movePoints(shape, [=](Point point) { return point + origin; });
    return paintShape(shape, style, width, 2 * halfHeight, origin.y);
}

} // namespace zindle::bake
