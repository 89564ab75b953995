#include "platform/host/offscreen.hpp"

#include "platform/display/stage.hpp"
#include "platform/display/surface.hpp"
#include "platform/host/renderer.hpp"
#include "platform/host/video.hpp"

#include <SDL_image.h>

#include <fstream>

namespace zindle {

struct Offscreen::Parts {
    Size screen;
    Video video{Video::Kind::offscreen, screen};
    Renderer renderer{video.renderer(), screen};
};

Offscreen::Offscreen(Size screen) : parts_(new Parts{screen}) {}

Offscreen::~Offscreen() = default;

Bitmap Offscreen::draw(const DrawList& list) {
    parts_->renderer.draw(list);
    Bitmap frame = Bitmap::blank(static_cast<int>(parts_->screen.width), static_cast<int>(parts_->screen.height));
    SDL_RenderReadPixels(parts_->video.renderer().get(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.bytes.data(),
                         frame.pitch());
    return frame;
}

Bitmap Offscreen::draw(const Stage& stage) {
    DrawList list;
    stage.draw(list);
    return draw(list);
}

bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // SDL_image overlooks failed writes, so the file is put together in memory. Noise grows a little in a PNG.
    constexpr std::size_t roomForHeaders = 4096;
    std::vector<char> png(bitmap.bytes.size() * 2 + roomForHeaders);
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    auto* const pixels = const_cast<std::uint8_t*>(bitmap.bytes.data()); // only read
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, bitmap.width, bitmap.height, Bitmap::bytesPerPixel * 8, bitmap.pitch(), SDL_PIXELFORMAT_RGBA32));
    if (!stream || !surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        return false;

    std::ofstream out(file, std::ios::binary);
    out.write(png.data(), SDL_RWtell(stream.get()));
    out.close();
    return out.good();
}

} // namespace zindle
