// The description of one glyph sheet, as written in assets/glyphs. Lengths are in sheet pixels.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zindle::bake {

/// Each channel runs from 0 to 1.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
};

/// One coat of paint in the shape of the character.
struct Layer {
    double grow = 0;     ///< how far the coat reaches beyond the font's own outline
    double softness = 1; ///< the width over which its edge fades
    int right = 0;
    int down = 0;
    double opacity = 1;
    Colour top;    ///< at the height of a capital
    Colour bottom; ///< on the baseline
};

enum class FrameNames { RowAndColumn, Character };

struct GlyphStyle {
    /// Absent for the game's charset, whose boxes allow for the game's table of vertical offsets.
    std::optional<std::u32string> characters;
    FrameNames frameNames = FrameNames::RowAndColumn;
    double em = 0;
    double stretch = 1;  ///< widens or narrows the letters
    double baseline = 0; ///< below the middle of the line
    int sidePadding = 0;
    /// A glyph whose box would be higher has its descender or its accent pressed in.
    std::optional<int> lineHeight;
    std::vector<Layer> layers; ///< back to front
};

GlyphStyle readGlyphStyle(const std::filesystem::path& file);

/// The characters of the sheet, in the order of its frames.
std::u32string charactersOf(const GlyphStyle& style);

std::string toUtf8(char32_t character);

} // namespace zindle::bake
