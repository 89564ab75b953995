// Reads a glyph style from JSON with comments.
#include "glyph_style.hpp"

#include <charconv>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "toolkit/text/charset_table.hpp"

namespace zindle::bake {
namespace {

using nlohmann::json;

// A path is the standard library's one converter between the Unicode encodings that is not deprecated.
std::u32string fromUtf8(std::string_view text) {
    // Going through u8string matters: a path reads char8_t as UTF-8 on every platform, but plain
    // char in the platform's own narrow encoding.
    return std::filesystem::path(std::u8string(text.begin(), text.end())).u32string();
}

Colour parseColour(const std::string& text) {
    constexpr int hexadecimal = 16;
    const char* const end = text.data() + text.size();
    unsigned rgb = 0;
    // The length is tested first, so front() never meets an empty string. The parse must also stop
    // exactly at the end, which refuses "#12345g".
    if (text.size() != std::string_view("#rrggbb").size() || text.front() != '#' ||
        std::from_chars(text.data() + 1, end, rgb, hexadecimal).ptr != end)
        throw std::runtime_error(fmt::format("\"{}\" is not a colour of the form #rrggbb", text));
    // The shift binds tighter than the mask. "#ff8000" gives rgb 0xff8000, so red is 255 / 255 =
    // 1, green 128 / 255, about 0.5, and blue 0.
    const auto channel = [rgb](unsigned shift) { return (rgb >> shift & 0xffU) / 255.0; };
    return {channel(16), channel(8), channel(0)};
}

FrameNames parseFrameNames(const std::string& text) {
    if (text == "rowAndColumn")
        return FrameNames::RowAndColumn;
    if (text == "character")
        return FrameNames::Character;
    throw std::runtime_error(fmt::format("\"{}\" is not a way to name frames", text));
}

Layer parseLayer(const json& source) {
    // A default Layer supplies the fallbacks, so the defaults stand in the struct alone.
    const Layer usual;
    const std::string colour = source.at("colour");
    // A layer without "fadesTo" gets its one colour at both ends and so shows no fade.
    return {.grow = source.value("grow", usual.grow),
            .softness = source.value("softness", usual.softness),
            .right = source.value("right", usual.right),
            .down = source.value("down", usual.down),
            .opacity = source.value("opacity", usual.opacity),
            .top = parseColour(colour),
            .bottom = parseColour(source.value("fadesTo", colour))};
}

GlyphStyle parseStyle(const json& source) {
    GlyphStyle style;
    // Without this key the optional stays unset, which is what makes charactersOf fall back to the
    // charset.
    if (source.contains("characters"))
        style.characters = fromUtf8(source.at("characters").get<std::string>());
    if (source.contains("frameNames"))
        style.frameNames = parseFrameNames(source.at("frameNames"));
    if (source.contains("lineHeight"))
        style.lineHeight = source.at("lineHeight").get<int>();
    // at() throws when its key is missing, so "em", "baseline" and "layers" are required, while
    // keys read through value() or contains() keep the struct's defaults.
    style.em = source.at("em");
    style.baseline = source.at("baseline");
    style.stretch = source.value("stretch", style.stretch);
    style.sidePadding = source.value("sidePadding", style.sidePadding);
    for (const json& layer : source.at("layers"))
        style.layers.push_back(parseLayer(layer));
    return style;
}

} // namespace

GlyphStyle readGlyphStyle(const std::filesystem::path& file) {
    try {
        // A file that cannot be opened yields no text and fails here as a parse error.
        return parseStyle(json::parse(std::ifstream(file), nullptr, /*allow_exceptions=*/true,
                                      /*ignore_comments=*/true));
    } catch (const std::exception& error) {
        // Errors of the JSON library and of the parse functions all leave as a runtime_error that
        // begins with the file's name.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::u32string charactersOf(const GlyphStyle& style) {
    return style.characters.value_or(fromUtf8(charsetString));
}

std::string toUtf8(char32_t character) {
    // One code point becomes one to four bytes; U+00E9, for instance, becomes C3 A9.
    const std::u8string bytes = std::filesystem::path(std::u32string(1, character)).u8string();
    return {bytes.begin(), bytes.end()};
}

} // namespace zindle::bake
