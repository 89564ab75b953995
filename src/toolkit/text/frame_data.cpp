/*
 * Turns JSON text into a list of glyph frames, kept in file order because characters are matched
 * to frames by position.
 */
#include "toolkit/text/frame_data.hpp"

#include "platform/json_fwd.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

Size sizeOf(const Json& box) {
    return {box.at("width").get<double>(), box.at("height").get<double>()};
}

GlyphFrame frameOf(const Json& record) {
    const Json& place = record.at("textureRect");
    const Point corner{place.at("x").get<double>(), place.at("y").get<double>()};
    return {Rect::at(corner, sizeOf(place)), sizeOf(record.at("spriteSourceSize"))};
}

} // namespace

std::optional<FrameData> getSpriteSheetData(std::string_view module) {
    // A syntax error, a missing key and a value of the wrong type all throw a `Json::exception`,
    // so one bad record discards the whole list, whereas an empty `frames` array gives an empty
    // list.
    try {
        const Json data = Json::parse(module);
        FrameData frames;
        for (const Json& record : data.at("frames").get_ref<const Json::array_t&>())
            frames.push_back(frameOf(record));
        return frames;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

} // namespace zindle
