#include "platform/host/video.hpp"

#include <stdexcept>
#include <string_view>

#ifdef ZINDLE_SANITIZE
// Once the OpenGL driver is unloaded, LeakSanitizer takes what its globals held for leaks. So it stays.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace zindle {
namespace {

[[noreturn]] void failWithoutOpenGl() {
    throw std::runtime_error(std::string("OpenGL is not available (") + SDL_GetError() +
                             "): install a graphics driver, such as the package libgl1-mesa-dri");
}

/// Without a display SDL falls back, unasked, on a driver that shows nothing.
bool isBlindFallback() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
           (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

bool startVideo(Video::Kind kind) {
    const bool isOffscreen = kind == Video::Kind::offscreen;
    if (isOffscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL turns SIGINT and SIGTERM into an event, which only a window's loop would read.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1"); // naming a driver turns it off
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    if (!isBlindFallback())
        return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

bool isAccelerated(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

} // namespace

Video::Subsystem::Subsystem(Kind kind) {
    if (startVideo(kind))
        return;
    if (kind == Kind::offscreen)
        failWithoutOpenGl();
    throw std::runtime_error("There is no display: start the game from a desktop session");
}

Video::Video(Kind kind, Size size, const std::string& title) : subsystem_(kind) {
    const bool isDesktop = kind == Kind::desktop;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN |
                         (isDesktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height), flags));
    if (!window_)
        failWithoutOpenGl();
    SDL_Renderer* const renderer = SDL_CreateRenderer(window(), -1, isDesktop ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer)
        failWithoutOpenGl();
    renderer_.reset(renderer, SDL_DestroyRenderer);
    if (!isAccelerated(renderer)) // SDL's own software renderer has no custom blending
        failWithoutOpenGl();
}

} // namespace zindle
