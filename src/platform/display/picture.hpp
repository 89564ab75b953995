// A picture: its size at once, its pixels only when something draws it.
#pragma once

#include "platform/geometry.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zindle {

/// Rows from the top; four bytes a pixel: red, green, blue and straight alpha.
struct Bitmap {
    static constexpr int bytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    static Bitmap blank(int width, int height) {
        return {width, height,
                std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * bytesPerPixel)};
    }
    /// Bytes in a row.
    [[nodiscard]] int pitch() const { return width * bytesPerPixel; }
};

struct Picture {
    Size size;
    std::function<Bitmap()> decode; ///< gives an empty bitmap when it fails
    /// The renderer's copy of the pixels. It goes with the picture.
    mutable std::shared_ptr<void> texture;
};

using PictureRef = std::shared_ptr<const Picture>;

} // namespace zindle
