// A registered charset: the picture and the size of each of its characters.
#pragma once

#include "platform/display/shapes.hpp"
#include "toolkit/text/frame_data.hpp"

#include <optional>
#include <string>
#include <unordered_map>

namespace zindle {

class Fonts;

struct CharEntry {
    int frame = 0;   ///< from 1; 0 has no picture
    double offY = 0; ///< downwards, in sheet pixels at scale 1
    double width = 0;
    double height = 0;
};

/// The sizes in `Chars` and `lineHeight` are those at the present `scale`.
struct CharsetRecord {
    std::string name;
    bool isVector = false;
    std::string dataFile;
    std::string imageFile;
    FrameData Data;
    SpriteSheet Sheet;
    std::string charString;
    std::size_t numChars = 0;
    std::unordered_map<char32_t, CharEntry> Chars;
    double lineHeight = 0;
    double spaceWidth = 0; ///< at scale 1
    std::optional<double> charSpacing;
    std::optional<double> lineSpacing;
    double scale = 1;
    std::optional<double> fontSize;

    /// Null for a character that the charset lacks.
    [[nodiscard]] const CharEntry* find(char32_t code) const {
        const auto entry = Chars.find(code);
        return entry == Chars.end() ? nullptr : &entry->second;
    }

    /// Makes the entries of a new record, at scale 1.
    void enterCharacters(Fonts& fonts);
    void rescale(Fonts& fonts, double factor);

private:
    void measureFrames();
    void measureLetters(Fonts& fonts);
    void enter(char32_t code, int frame, Size size);
};

} // namespace zindle
