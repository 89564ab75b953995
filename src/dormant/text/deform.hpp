// Deformations: fixed patterns of shifts, turns and scales laid over the glyphs of a text.
#pragma once

#include <cstddef>
#include <optional>
#include <variant>

namespace zindle {

class GlyphTextObject;

/// Each variation is the whole width of the range, half of it to either side.
struct DeformShake {
    double scaleVariation = 0;
    double angleVariation = 0;
    double xVariation = 0;
    double yVariation = 0;
};

struct DeformWaveY {
    double frequency = 1; ///< pixels per radian
    double amplitude = 0;
};

struct DeformWaveScale {
    double minScale = 0;
    double frequency = 1; ///< pixels per radian
    double amplitude = 0;
    bool scaleX = false;
    bool scaleY = false;
};

struct DeformMirror {
    bool mirrorX = false;
    bool mirrorY = false;
};

struct DeformZigzag {
    double toggleY = 0;
    double toggleAngle = 0;
    double toggleScale = 0;
    std::optional<double> minScale;
};

enum class SqueezeMode { inner, outer, left, right };

struct DeformSqueeze {
    SqueezeMode mode = SqueezeMode::inner;
    double min = 0;
    double max = 0;
    bool scaleX = false;
    bool scaleY = false;
};

/// Clockwise around the text's origin, from the top.
struct DeformCircle {
    double radius = 0;
    bool autoStep = false; ///< a full turn divided by the number of characters, in place of `angleStep`
    double angleStep = 0;
    bool ignoreSpaces = false;
    double radiusChange = 0;
    double stepChange = 0;
};

using Deformation = std::variant<DeformShake, DeformWaveY, DeformWaveScale, DeformMirror, DeformZigzag,
                                 DeformSqueeze, DeformCircle>;

/// The `index` of each kind of Deformation.
enum DeformType : std::size_t {
    DEFORM_SHAKE,
    DEFORM_WAVE_Y,
    DEFORM_WAVE_SCALE,
    DEFORM_MIRROR,
    DEFORM_ZIGZAG,
    DEFORM_SQUEEZE,
    DEFORM_CIRCLE
};

/// Changes the glyphs that a redraw has just placed.
void deformGlyphs(GlyphTextObject& text, const Deformation& deformation);

} // namespace zindle
