// A text package with the tiny charset "abc", whose sizes make the arithmetic easy to follow.
#pragma once

#include "support/test_platform.hpp"
#include "toolkit/text/glyph_text.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace zindle {

/// A is 40 by 50, B 30 by 50, a space 25 wide; "x", "-", "ж" and "€" are 10 by 20.
class TextFixture : public testing::Test {
protected:
    // The data file must exist before AddCharset() reads it. Data files are looked up in the font
    // folder, pictures from the resource root. Frames go to the characters in order and the space
    // takes none, so A has frame 1 and x frame 3.
    TextFixture() {
        std::filesystem::create_directories(resources.path() / "font");
        std::filesystem::copy_file(bakedAssets() / "font/zkk_small.png", resources.path() / "abc.png");
        writeModule("abc", {{40, 50}, {30, 50}, {10, 20}, {10, 20}, {10, 20}, {10, 20}});
        package.AddCharset("abc", "abc", "", "AB x-ж€", 25);
    }

    // The sizes fill both rectangles of a frame. Doubled braces are literal ones for fmt.
    void writeModule(const std::string& name, const std::vector<Size>& sizes) const {
        std::string frames;
        for (const auto& [width, height] : sizes)
            frames += fmt::format(R"({0}{{"textureRect":{{"x":0,"y":0,{1}}},"spriteSourceSize":{{{1}}}}})",
                                  frames.empty() ? "" : ",",
                                  fmt::format(R"("width":{},"height":{})", width, height));
        std::ofstream(resources.path() / "font" / (name + ".json")) << R"({"frames":[)" << frames << "]}";
    }

    // CreateText() returns null for an unknown charset, so a font name given here must be
    // registered already.
    GlyphTextObject& make(TextProps props) {
        if (props.fontName.empty())
            props.fontName = "abc";
        return *package.CreateText(platform.stage.root(), props);
    }

    static Node& glyph(const GlyphTextObject& text, std::size_t index) {
        // Throws when the index is too large. Spaces have no node and are not counted.
        return *text.glyphGroup().children().at(index);
    }

    /// Rounded to a thousandth.
    static std::vector<double> each(const GlyphTextObject& text, Property property) {
        std::vector<double> values;
        for (const auto& node : text.glyphGroup().children())
            values.push_back(std::round(node->get(property) * 1000) / 1000);
        return values;
    }

    // The order of the members matters: the platform reads this folder, and the package uses the
    // platform and is destroyed before it.
    TempFolder resources;
    TestPlatform test{{.resources = resources.path()}};
    Platform& platform = test.platform;
    GlyphText package{platform};
};

} // namespace zindle
