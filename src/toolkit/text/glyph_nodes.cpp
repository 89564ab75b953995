/*
 * Turns a placed glyph into a display node: `makeShape` picks the kind, and `makeGlyphNode` sets
 * offset, place and scale alike for all of them. `colourGlyphNode` later tells the system-font
 * letters apart by their dynamic type.
 */
#include "toolkit/text/glyph_nodes.hpp"

#include "platform/display/fonts.hpp"

namespace zindle {
namespace {

class VectorGlyph : public Group {
public:
    VectorGlyph(Fonts& fonts, const std::string& character, const TextProps& props)
        : letter(add<SystemText>(fonts, character, Font::named(props.fontName, props.fontSize.value_or(0)),
                                 props.Color)) {
        if (props.shadowOffX == 0 && props.shadowOffY == 0)
            return;
        auto& shadow = add<SystemText>(fonts, character, letter.font(), Rgba{0, 0, 0, props.shadowAlpha});
        shadow.setPosition({props.shadowOffX, props.shadowOffY});
        // The shadow is added after the letter and would otherwise cover it.
        shadow.toBack();
    }

    SystemText& letter;
};

std::unique_ptr<Node> makeShape(Fonts& fonts, const CharsetRecord& charset, const TextProps& props,
                                const PlacedGlyph& glyph) {
    // A glyph without a character gets a clear box, so that an empty line still has a node.
    if (!glyph.charNum)
        return std::make_unique<Rectangle>(Rect::around({}, {glyph.entry.width, glyph.entry.height}),
                                           Rgba{.alpha = 0});
    // The cast to `char` loses nothing, as a vector charset enters no code above 127.
    if (charset.isVector && glyph.charNum != U'\r')
        return std::make_unique<VectorGlyph>(fonts, std::string{static_cast<char>(*glyph.charNum)}, props);
    return std::make_unique<Sprite>(charset.Sheet, glyph.entry.frame);
}

} // namespace

std::unique_ptr<Node> makeGlyphNode(Fonts& fonts, const CharsetRecord& charset, const TextProps& props,
                                    const PlacedGlyph& glyph) {
    auto node = makeShape(fonts, charset, props, glyph);
    // The offset sits in the pivot, so the scale below applies to it too: 7 at scale 0.5 lowers
    // the glyph by 3.5.
    node->pivot = {0, -glyph.entry.offY};
    node->setPosition(glyph.at);
    node->setScale(charset.scale);
    return node;
}

void colourGlyphNode(Node& glyph, Rgba colour) {
    if (auto* vector = dynamic_cast<VectorGlyph*>(&glyph))
        vector->letter.tint = colour;
}

} // namespace zindle
