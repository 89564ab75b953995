// The contents of PNG and JPEG files. Any bytes may be given.
#pragma once

#include "platform/display/picture.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zindle {

/// A PNG states its size this early, so laying a screen out decodes nothing.
constexpr std::size_t pngHeaderLength = 24;

/// The size that the file claims, without decoding it.
std::optional<Size> statedSize(std::string_view bytes);

/// Empty when the file is damaged.
Bitmap decodePicture(std::string_view bytes);

/// Empty when the bitmap cannot be encoded.
std::string encodePng(const Bitmap& bitmap);

} // namespace zindle
