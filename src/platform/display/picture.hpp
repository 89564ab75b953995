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
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

struct Picture {
    Size size;
    std::function<Bitmap()> decode;
    /// The renderer's copy of the pixels. It goes with the picture.
    mutable std::shared_ptr<void> texture;
};

using PictureRef = std::shared_ptr<const Picture>;

} // namespace zindle
