/*
 * Tells PNG from JPEG by the leading bytes, reads a picture's size from its headers, decodes it to
 * an RGBA bitmap and encodes bitmaps as PNG in memory. The size and the decoder are chosen
 * separately from the same signature, so neither needs the other to have run. Failures come back
 * as an empty value.
 */
#include "platform/display/picture_file.hpp"

#include "platform/display/surface.hpp"

#include <SDL_image.h>
#include <png.h>

namespace zindle {
namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view jpegStart = "\xff\xd8";
constexpr std::string_view jpegEnd = "\xff\xd9";

// The cast keeps bytes from 0x80 up positive where char is signed. The bytes 0x01 0x02 give 1 *
// 256 + 2 = 258.
std::size_t bigEndian(std::string_view bytes) {
    std::size_t value = 0;
    for (const char byte : bytes)
        value = value * 256 + static_cast<unsigned char>(byte);
    return value;
}

Size sizeFrom(std::string_view width, std::string_view height) {
    return {static_cast<double>(bigEndian(width)), static_cast<double>(bigEndian(height))};
}

/// Walks the segments (0xff, kind, length, data) up to the frame header.
std::optional<Size> jpegSize(std::string_view bytes) {
    constexpr std::size_t frameHeaderLength = 9;
    constexpr std::size_t baselineFrame = 0xc0;
    constexpr std::size_t progressiveFrame = 0xc2;
    constexpr std::size_t huffmanTables = 0xc4;
    constexpr std::size_t firstOtherKind = 0xdb; // what lies between is rare frames, or has no length
    // Nine bytes must remain at each step, which keeps every fixed offset read below inside the
    // file.
    for (std::size_t at = jpegStart.size(); at + frameHeaderLength <= bytes.size() && bytes[at] == '\xff';) {
        const std::string_view segment = bytes.substr(at);
        const std::size_t kind = bigEndian(segment.substr(1, 1));
        if (kind >= baselineFrame && kind <= progressiveFrame) {
            // The decoder would fill up a file that was cut short with grey.
            if (segment.find(jpegEnd) == std::string_view::npos)
                break;
            // Height comes before width in a frame header: marker at 0, length at 2, precision at
            // 4, height at 5, width at 7.
            return sizeFrom(segment.substr(7, 2), segment.substr(5, 2));
        }
        if (kind < firstOtherKind && kind != huffmanTables)
            break;
        const bool isPadding = segment[1] == '\xff';
        // The length counts its own two bytes but not the two of the marker, so a length of 16
        // moves on by 18. A padding byte moves on by one, and since no step is zero the walk ends.
        at += isPadding ? 1 : 2 + bigEndian(segment.substr(2, 2));
    }
    return std::nullopt;
}

/// Straight into the bitmap: by way of an SDL surface, a glyph sheet would take twice its memory.
Bitmap decodePng(std::string_view bytes) {
    constexpr png_uint_32 longestSide = 8192;
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, void (*)(png_image*)> reading(&image, png_image_free);
    // The sides are checked before the bitmap is allocated. At four bytes a pixel, 8192 by 8192
    // already takes 256 MiB.
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0 ||
        std::max(image.width, image.height) > longestSide)
        return {};
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap = Bitmap::blank(static_cast<int>(image.width), static_cast<int>(image.height));
    if (png_image_finish_read(&image, nullptr, bitmap.bytes.data(), bitmap.pitch(), nullptr) == 0)
        return {};
    return bitmap;
}

Bitmap decodeJpeg(std::string_view bytes) {
    SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return {};
    // The loader leaves the stream open, so it is closed here whether or not decoding worked. A
    // null surface becomes an empty bitmap.
    Surface surface(IMG_LoadJPG_RW(stream));
    SDL_RWclose(stream);
    return toBitmap(std::move(surface));
}

} // namespace

std::optional<Size> statedSize(std::string_view bytes) {
    // The signature takes 8 bytes, then the first chunk's length and name take 4 each, so width
    // starts at 16 and height at 20, ending at pngHeaderLength.
    if (bytes.starts_with(pngSignature) && bytes.size() >= pngHeaderLength)
        return sizeFrom(bytes.substr(16, 4), bytes.substr(20, 4));
    return bytes.starts_with(jpegStart) ? jpegSize(bytes) : std::nullopt;
}

Bitmap decodePicture(std::string_view bytes) {
    return bytes.starts_with(pngSignature) ? decodePng(bytes) : decodeJpeg(bytes);
}

std::string encodePng(const Bitmap& bitmap) {
    constexpr std::size_t roomForHeaders = 4096; // and noise grows a little in a PNG
    std::string png(bitmap.bytes.size() * 2 + roomForHeaders, '\0');
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    auto* const pixels = const_cast<std::uint8_t*>(bitmap.bytes.data()); // only read
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.width, bitmap.height,
                                                             Bitmap::bytesPerPixel * 8, bitmap.pitch(),
                                                             SDL_PIXELFORMAT_RGBA32));
    // The surface borrows the bitmap's pixels. The final 0 keeps the stream open after saving,
    // because its position then tells how much of the buffer is PNG.
    if (!stream || !surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        return {};
    return png.substr(0, static_cast<std::size_t>(SDL_RWtell(stream.get())));
}

} // namespace zindle
