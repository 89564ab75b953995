// Packs painted glyphs onto shelves and records where each one lies.
#include "glyph_sheet.hpp"

#include <algorithm>
#include <fstream>
#include <functional>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "glyph_painter.hpp"

namespace zindle::bake {
namespace {

using nlohmann::ordered_json;

constexpr int gap = 2;            // keeps a glyph's neighbours out of its filtered edge
constexpr int longestSide = 2048; // the largest texture that every graphics driver takes
constexpr std::size_t framesPerRow = 10;

// The top left corner of a glyph on the sheet, in pixels.
struct Place {
    int x = 0;
    int y = 0;
};

// Width and height include the gap after the last glyph on the right and at the bottom.
struct Packing {
    int width = 0;
    int height = 0;
    std::vector<Place> places; ///< in the order of the glyphs
};

// Sorts indices instead of pictures, so that places can be stored in the glyphs' own order. Glyphs
// of equal height keep their order, which makes the layout repeatable.
std::vector<std::size_t> tallestFirst(const std::vector<Picture>& glyphs) {
    std::vector<std::size_t> order(glyphs.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{},
                             [&](std::size_t index) { return glyphs[index].height(); });
    return order;
}

// Fills shelves from left to right and starts a new one below everything placed so far. With a
// shelf width of 20, glyphs of 8 x 10 and 8 x 6 go to (2, 2) and, as 12 + 8 + 2 is over 20, to (2,
// 14), which gives a packing of 12 x 22. A width of 22 would hold both on one shelf, in 22 x 14.
Packing shelve(const std::vector<Picture>& glyphs, const std::vector<std::size_t>& order, int shelfWidth) {
    Packing packing{.places = std::vector<Place>(glyphs.size())};
    Place next{gap, gap};
    for (const std::size_t index : order) {
        const Picture& glyph = glyphs[index];
        // The first glyph of a shelf stays there even if it is too wide. Wrapping it would gain no
        // room, and on the first shelf it would lose the top gap, as the height is still 0.
        if (next.x > gap && next.x + glyph.width() + gap > shelfWidth)
            next = {gap, packing.height};
        packing.places[index] = next;
        next.x += glyph.width() + gap;
        packing.width = std::max(packing.width, next.x);
        packing.height = std::max(packing.height, next.y + glyph.height() + gap);
    }
    return packing;
}

// Tries ever narrower shelves and keeps the packing with the smallest area; on a tie the earlier
// one stays.
Packing packTightest(const std::vector<Picture>& glyphs) {
    const std::vector<std::size_t> order = tallestFirst(glyphs);
    Packing best = shelve(glyphs, order, longestSide);
    if (best.height > longestSide)
        throw std::runtime_error(fmt::format("the glyphs do not fit on a sheet of {0} by {0}", longestSide));
    // Shelves between `best.width` and the longest side would only repeat the first layout, so the
    // search starts one pixel below.
    for (int shelfWidth = best.width - 1; shelfWidth > 0; --shelfWidth) {
        Packing packing = shelve(glyphs, order, shelfWidth);
        // Ends the search at the first packing that is too high: one 300 wide may be 600 high, one
        // 1100 wide only 2048.
        if (packing.height > std::min(longestSide, 2 * packing.width))
            break;
        if (packing.width * packing.height < best.width * best.height)
            best = std::move(packing);
    }
    return best;
}

std::string frameName(FrameNames names, std::size_t index, char32_t character) {
    if (names == FrameNames::Character)
        return toUtf8(character) + ".png";
    // Counts rows and columns from 1, ten to a row: index 23 becomes 03_04.png.
    return fmt::format("{:02}_{:02}.png", index / framesPerRow + 1, index % framesPerRow + 1);
}

// Glyphs are pasted whole and upright, so the source rectangle starts at 0, 0 and has the same
// size as the one on the sheet.
ordered_json frameRecord(const std::string& name, const Picture& glyph, Place place) {
    const auto rectangleAt = [&](Place at) {
        return ordered_json{{"x", at.x}, {"y", at.y}, {"width", glyph.width()}, {"height", glyph.height()}};
    };
    return {{"name", name},
            {"spriteColorRect", rectangleAt({0, 0})},
            {"textureRect", rectangleAt(place)},
            {"spriteSourceSize", {{"width", glyph.width()}, {"height", glyph.height()}}},
            {"spriteTrimmed", false},
            {"textureRotated", false}};
}

std::vector<Picture> paintAll(Typeface& typeface, const GlyphStyle& style, std::u32string_view characters) {
    // Painting a pixel starts from the first layer's colour, so there has to be one.
    if (characters.empty() || style.layers.empty())
        throw std::runtime_error("a style needs at least one character and one layer");
    std::vector<Picture> glyphs;
    for (const char32_t character : characters) {
        glyphs.push_back(paintGlyph(typeface, style, character));
        if (isBlank(glyphs.back()))
            throw std::runtime_error(fmt::format("the glyph \"{}\" comes out blank", toUtf8(character)));
    }
    return glyphs;
}

void writeFrameData(const ordered_json& frames, const std::filesystem::path& file) {
    std::ofstream stream(file);
    // The flush belongs to the test: it brings out errors that buffered text would hide until the
    // stream closes.
    if (!(stream << ordered_json{{"frames", frames}} << std::endl))
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

} // namespace

// Characters, glyphs and places share one index, which ties each frame's name to its picture and
// position. A blank glyph or a packing that is too high throws before either file is written. The
// frame data lands beside the picture, under the same name with .json.
void bakeGlyphSheet(Typeface& typeface, const GlyphStyle& style, const std::filesystem::path& pictureFile) {
    const std::u32string characters = charactersOf(style);
    const std::vector<Picture> glyphs = paintAll(typeface, style, characters);
    const Packing packing = packTightest(glyphs);

    Picture sheet(packing.width, packing.height);
    ordered_json frames = ordered_json::array();
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        const Place place = packing.places[index];
        const std::string name = frameName(style.frameNames, index, characters[index]);
        paste(glyphs[index], sheet, place.x, place.y);
        frames.push_back(frameRecord(name, glyphs[index], place));
    }
    writePng(sheet, pictureFile);
    writeFrameData(frames, std::filesystem::path(pictureFile).replace_extension(".json"));
}

} // namespace zindle::bake
