/*
 * Changes glyphs in place, with one pattern for each kind of deformation. The variant picks the
 * overload of the Deformer, which walks the text's glyph nodes in order. All but the circle build
 * on the values that the glyphs already have, so a second pass without a redraw between would act
 * on top of the first. The circle sets position and rotation afresh.
 */
#include "dormant/text/deform.hpp"

#include "platform/random.hpp"
#include "toolkit/text/glyph_text.hpp"
#include "toolkit/text/utf8.hpp"

#include <fmt/core.h>

namespace zindle {
namespace {

constexpr std::uint64_t shakeSeed = 1;
constexpr double innerExponent = 0.3;
constexpr double outerExponent = 0.65;
constexpr double fullTurn = 360;
constexpr double quarterTurn = 90;

void grow(Node& glyph, double amount, bool alongX = true, bool alongY = true) {
    glyph.xScale += alongX ? amount : 0;
    glyph.yScale += alongY ? amount : 0;
}

double wave(const Node& glyph, double frequency) {
    // With a frequency of 10 the wave repeats every 62.8 pixels. Zero gives a flat line instead of
    // a division by zero.
    return frequency == 0 ? 0 : std::sin(glyph.x / frequency);
}

/// How much of the squeeze a glyph gets at `place`, 0 at the text's left and 1 at its right.
double squeezeShare(SqueezeMode mode, double place) {
    // At most 0.5, in the middle. The floor of 0 matters because a negative base with a fractional
    // exponent gives NaN.
    const double fromEdge = std::max(std::min(place, 1 - place), 0.0);
    switch (mode) {
    // `inner` gives 1 at the edges and about -0.05 in the middle; `outer` gives 0 and about 0.96.
    case SqueezeMode::inner: return std::cos(2 * std::pow(fromEdge, innerExponent));
    case SqueezeMode::outer: return std::sin(2 * std::pow(fromEdge, outerExponent));
    case SqueezeMode::left: return place;
    case SqueezeMode::right: return 1 - place;
    }
    return 0;
}

struct Deformer {
    const GlyphTextObject& text;
    const std::vector<std::unique_ptr<Node>>& glyphs = text.glyphGroup().children();

    void operator()(const DeformShake& shake) const {
        Random random(shakeSeed); // the same shake at every redraw, and the game's own chance is left alone
        // Each glyph takes four draws in a fixed order, so swapping the lines below changes the
        // look of every shaken text.
        const auto within = [&](double variation) { return (random.fraction() - 0.5) * variation; };
        for (const auto& glyph : glyphs) {
            grow(*glyph, within(shake.scaleVariation));
            glyph->rotation += within(shake.angleVariation);
            glyph->x += within(shake.xVariation);
            glyph->y += within(shake.yVariation);
        }
    }

    void operator()(const DeformWaveY& params) const {
        for (const auto& glyph : glyphs)
            glyph->y += wave(*glyph, params.frequency) * params.amplitude;
    }

    void operator()(const DeformWaveScale& params) const {
        for (const auto& glyph : glyphs)
            grow(*glyph, params.minScale + wave(*glyph, params.frequency) * params.amplitude, params.scaleX,
                 params.scaleY);
    }

    void operator()(const DeformMirror& mirror) const {
        for (const auto& glyph : glyphs) {
            glyph->xScale *= mirror.mirrorX ? -1 : 1;
            glyph->yScale *= mirror.mirrorY ? -1 : 1;
        }
    }

    void operator()(const DeformZigzag& zigzag) const {
        double sign = 1;
        for (const auto& glyph : glyphs) {
            glyph->y += sign * zigzag.toggleY;
            glyph->rotation += sign * zigzag.toggleAngle;
            grow(*glyph, sign * zigzag.toggleScale);
            // With a toggle of 0.3 and a floor of 0.8, glyphs of scale 1 alternate between 1.3 and
            // 0.8, not 0.7.
            if (zigzag.minScale)
                glyph->setScale(std::max(glyph->xScale, *zigzag.minScale));
            sign = -sign;
        }
    }

    void operator()(const DeformSqueeze& squeeze) const {
        double left = 0;
        double right = 0;
        for (const auto& glyph : glyphs) {
            left = std::min(left, glyph->x);
            right = std::max(right, glyph->x);
        }
        // Glyphs left of the origin mean that the text doesn't start there, so the glyphs' own
        // extent counts: from -100 to 100, a glyph at 50 has place 0.75. Otherwise the widest line
        // counts.
        const double span = left < 0 ? right - left : text.layout().maxLineWidth;
        for (const auto& glyph : glyphs) {
            const double place = span > 0 ? (glyph->x - left) / span : 0;
            grow(*glyph, squeeze.min + squeezeShare(squeeze.mode, place) * squeeze.max, squeeze.scaleX,
                 squeeze.scaleY);
        }
    }

    void operator()(const DeformCircle& circle) const {
        // Spaces count too, and twelve characters make steps of 30 degrees. The floor of 1 keeps
        // an empty text from dividing by zero.
        const auto characters = std::max<std::size_t>(decodeUtf8(text.getText()).size(), 1);
        double step = circle.autoStep ? fullTurn / static_cast<double>(characters) : circle.angleStep;
        double angle = 0;
        double radius = circle.radius;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const PlacedGlyph& placed = text.glyphs()[i];
            if (placed.spaceBefore && !circle.ignoreSpaces)
                angle += step;
            const double offY = placed.entry.offY;
            // Both signs push outwards: an offset of 10 adds 5, one of -10 adds 20.
            const double distance = radius + (offY > 0 ? offY / 2 : -2 * offY);
            const double bearing = radians(angle - quarterTurn);
            glyphs[i]->setPosition(Point{std::cos(bearing), std::sin(bearing)} * distance);
            glyphs[i]->rotation = angle;
            angle += step;
            radius += circle.radiusChange;
            step += circle.stepChange;
        }
    }
};

} // namespace

void deformGlyphs(GlyphTextObject& text, const Deformation& deformation) {
    std::visit(Deformer{text}, deformation);
    text.package().progress(
        fmt::format("--> GlyphFX: PROCESSED DEFORMATION (TYPE: {})", deformation.index()));
}

} // namespace zindle
