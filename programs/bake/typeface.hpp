// The shapes of a font file's characters, as polygons.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace zindle::bake {

/// In pixels; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;
};

constexpr Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}

constexpr Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}

constexpr Point operator*(Point a, double factor) {
    return {a.x * factor, a.y * factor};
}

struct Edge {
    Point from;
    Point to;
};

/// The edges of closed contours, filled by the non-zero rule.
using Shape = std::vector<Edge>;

class Typeface {
public:
    explicit Typeface(const std::filesystem::path& file);

    /// The character at `em` pixels to the em, its baseline on y = 0. Throws if the font lacks it.
    Shape shapeOf(char32_t character, double em);

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)> face_{nullptr, FT_Done_Face};
};

} // namespace zindle::bake
