// Asks FreeType for a character's outline and flattens its curves.
#include "typeface.hpp"

#include <cstdint>
#include <stdexcept>

#include FT_OUTLINE_H
#include <fmt/format.h>

namespace zindle::bake {
namespace {

// More edges make rounder outlines and longer shapes.
constexpr int edgesPerCurve = 8;

constexpr Point between(Point a, Point b, double t) {
    return a + (b - a) * t;
}

// Interpolating twice with the same t gives the point of the quadratic curve that starts at a,
// ends at c and is pulled towards b.
constexpr Point onParabola(Point a, Point b, Point c, double t) {
    return between(between(a, b, t), between(b, c, t), t);
}

// Collects the edges of one outline while FreeType walks it. FreeType calls plain C functions, so
// the strokes are static and receive the Pen through the user pointer. Each stroke starts at
// position_, where the last one ended.
class Pen {
public:
    explicit Pen(double pixelsPerUnit) : pixelsPerUnit_(pixelsPerUnit) {}

    Shape trace(FT_Outline& outline) {
        // The two zeros are FreeType's shift and delta, so the coordinates arrive unchanged.
        constexpr FT_Outline_Funcs strokes{moveTo, lineTo, conicTo, cubicTo, 0, 0};
        FT_Outline_Decompose(&outline, &strokes, this);
        // The shape is moved out, so a Pen serves for one outline.
        return std::move(shape_);
    }

private:
    static int moveTo(const FT_Vector* end, void* self) {
        Pen& pen = *static_cast<Pen*>(self);
        // Starting a contour adds no edge, which keeps separate contours unconnected. FreeType
        // itself closes each contour with a last stroke back to its start.
        pen.position_ = pen.toPixels(end);
        return FT_Err_Ok;
    }

    static int lineTo(const FT_Vector* end, void* self) {
        Pen& pen = *static_cast<Pen*>(self);
        pen.drawTo(pen.toPixels(end));
        return FT_Err_Ok;
    }

    static int conicTo(const FT_Vector* control, const FT_Vector* end, void* self) {
        Pen& pen = *static_cast<Pen*>(self);
        // The start is copied, since drawTo moves position_ while the curve is being drawn.
        const Point a = pen.position_, b = pen.toPixels(control), c = pen.toPixels(end);
        pen.drawCurve([&](double t) { return onParabola(a, b, c, t); });
        return FT_Err_Ok;
    }

    static int cubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* end, void* self) {
        Pen& pen = *static_cast<Pen*>(self);
        const Point a = pen.position_, b = pen.toPixels(first), c = pen.toPixels(second);
        const Point d = pen.toPixels(end);
        // A cubic curve is the blend of the parabolas over its first three and its last three
        // points.
        pen.drawCurve([&](double t) { return between(onParabola(a, b, c, t), onParabola(b, c, d, t), t); });
        return FT_Err_Ok;
    }

    Point toPixels(const FT_Vector* units) const {
        // Font units count y upwards and pixels downwards, hence the minus sign.
        return Point{static_cast<double>(units->x), -static_cast<double>(units->y)} * pixelsPerUnit_;
    }

    void drawCurve(const auto& pointAt) {
        // Step 0 is left out because the pen already stands there; step 8 gives t = 1, the end of
        // the curve.
        for (int step = 1; step <= edgesPerCurve; ++step)
            drawTo(pointAt(static_cast<double>(step) / edgesPerCurve));
    }

    void drawTo(Point end) {
        shape_.push_back({position_, end});
        position_ = end;
    }

    double pixelsPerUnit_;
    Point position_;
    Shape shape_;
};

} // namespace

Typeface::Typeface(const std::filesystem::path& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != FT_Err_Ok)
        throw std::runtime_error("FreeType does not start");
    // Owned at once, the library is released even if opening the face throws. The face needs its
    // library, and as the later member it is destroyed first.
    library_.reset(library);

    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != FT_Err_Ok)
        throw std::runtime_error(fmt::format("{}: not a readable font", file.string()));
    face_.reset(face);
}

Shape Typeface::shapeOf(char32_t character, double em) {
    const FT_UInt index = FT_Get_Char_Index(face_.get(), character);
    // Index 0 means that the font has no such character. FT_LOAD_NO_SCALE keeps the outline in
    // font units, so no size has to be set on the face.
    const bool loaded = index != 0 && FT_Load_Glyph(face_.get(), index, FT_LOAD_NO_SCALE) == FT_Err_Ok;
    // A character without an outline, such as a space, is refused as well.
    if (!loaded || face_->glyph->outline.n_points == 0)
        throw std::runtime_error(
            fmt::format("the font draws nothing for U+{:04X}", std::uint32_t{character}));
    // At em = 48 and 1000 units per em the factor is 0.048, so a point 700 units above the
    // baseline lands at y = -33.6.
    return Pen(em / face_->units_per_EM).trace(face_->glyph->outline);
}

} // namespace zindle::bake
