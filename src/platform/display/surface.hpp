// Private to the platform: SDL's surfaces, and their conversion to bitmaps.
#pragma once

#include "platform/display/picture.hpp"

#include <SDL_surface.h>

namespace zindle {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// An empty bitmap for a null surface.
inline Bitmap toBitmap(Surface surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return {};
    Bitmap bitmap = Bitmap::blank(surface->w, surface->h);
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.bytes.data(), bitmap.pitch());
    return bitmap;
}

} // namespace zindle
