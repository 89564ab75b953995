// Reads, writes and copies pictures.
#include "picture.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <png.h>

namespace zindle::bake {
namespace {

// Pixels are handed to libpng as raw bytes, so Pixel must stay four bytes without padding, in the
// order red, green, blue, alpha.
static_assert(sizeof(Pixel) == PNG_IMAGE_PIXEL_SIZE(PNG_FORMAT_RGBA));
// A row stride of 0 tells libpng that the rows follow each other without gaps, as they do in Grid.
constexpr png_int_32 packedRows = 0;

// libpng has already released the image when one of its calls reports a failure.
void require(int succeeded, const png_image& image, const std::filesystem::path& file) {
    if (succeeded == 0)
        throw std::runtime_error(fmt::format("{}: {}", file.string(), image.message));
}

} // namespace

Picture readPng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // This call reads the header, which fills in the width and height needed to size the picture.
    require(png_image_begin_read_from_file(&image, file.c_str()), image, file);

    // Set between the two calls, the format makes libpng convert palette, grey or 16-bit files to
    // four 8-bit channels.
    image.format = PNG_FORMAT_RGBA;
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    require(png_image_finish_read(&image, nullptr, &picture.at(0, 0), packedRows, nullptr), image, file);
    return picture;
}

void writePng(const Picture& picture, const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width());
    image.height = static_cast<png_uint_32>(picture.height());
    image.format = PNG_FORMAT_RGBA;
    require(png_image_write_to_file(&image, file.c_str(), 0, picture.values().data(), packedRows, nullptr),
            image, file);
}

bool isBlank(const Picture& picture) {
    // Colour under zero alpha is ignored.
    return std::ranges::all_of(picture.values(), [](Pixel pixel) { return pixel.alpha == 0; });
}

void paste(const Picture& source, Picture& target, int left, int top) {
    // The bounds are clipped to the target. A source 10 wide at left = -3 fills target columns 0
    // to 6 from its own columns 3 to 9. Pixels are replaced, alpha included, not blended.
    const int right = std::min(left + source.width(), target.width());
    const int bottom = std::min(top + source.height(), target.height());
    for (int y = std::max(top, 0); y < bottom; ++y)
        for (int x = std::max(left, 0); x < right; ++x)
            target.at(x, y) = source.at(x - left, y - top);
}

} // namespace zindle::bake
