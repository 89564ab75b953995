/*
 * Draws through the game's own renderer on an offscreen video and reads the result back as a
 * bitmap, which can then be encoded and written as a PNG file.
 */
#include "platform/host/offscreen.hpp"

#include "platform/display/picture_file.hpp"
#include "platform/display/stage.hpp"
#include "platform/host/renderer.hpp"
#include "platform/host/video.hpp"

#include <fstream>

namespace zindle {

// The members build on one another in this order and go in reverse, the renderer before the video
// that it draws with.
struct Offscreen::Parts {
    Size screen;
    Video video{Video::Kind::offscreen, screen};
    Renderer renderer{video.renderer(), screen};
};

Offscreen::Offscreen(Size screen) : parts_(new Parts{screen}) {}

Offscreen::~Offscreen() = default;

Bitmap Offscreen::draw(const DrawList& list) {
    parts_->renderer.draw(list);
    Bitmap frame =
        Bitmap::blank(static_cast<int>(parts_->screen.width), static_cast<int>(parts_->screen.height));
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
    // SDL_image overlooks failed writes, so the file is put together in memory.
    const std::string png = encodePng(bitmap);
    if (png.empty())
        return false;
    std::ofstream out(file, std::ios::binary);
    out.write(png.data(), std::ssize(png));
    // Closing writes out what is still buffered, so the stream is asked for errors after it.
    out.close();
    return out.good();
}

} // namespace zindle
