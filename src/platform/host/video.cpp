#include "platform/host/video.hpp"

#include <stdexcept>

#ifdef ZINDLE_SANITIZE
// Once the OpenGL driver is unloaded, LeakSanitizer takes what its globals held for leaks. So it stays.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// The software OpenGL driver brings in a library with thread-local variables of its own, whose block the
// first drawing thread takes from the heap. The sanitizers' runtime guesses where such a block ends, and when
// the block happens to start 16 bytes past a page it reads the size from the heap's own record before it.
// The leak check at exit then scans that made-up range and dies of a segmentation fault. The blocks are the
// dynamic linker's allocations, which the leak check scans anyway, so nothing is lost by not guessing.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace zindle {
namespace {

[[noreturn]] void failWithoutOpenGl() {
    throw std::runtime_error(std::string("OpenGL is not available (") + SDL_GetError() +
                             "): install a graphics driver, such as the package libgl1-mesa-dri");
}

/// Left to itself, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
const char* desktopDrivers() {
    return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11"; // without it Wayland only prints an error
}

bool startVideo(Video::Kind kind) {
    const bool isOffscreen = kind == Video::Kind::offscreen;
    if (isOffscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, desktopDrivers());
    // SDL turns SIGINT and SIGTERM into an event, which only a window's loop would read.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1"); // naming a driver turns it off
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

Size fittedToDesktop(Size size) {
    constexpr double share = 0.9; // leaves room for the title bar
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    const double zoom = std::min({1.0, share * desktop.w / size.width, share * desktop.h / size.height});
    return {std::round(size.width * zoom), std::round(size.height * zoom)};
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
    if (isDesktop)
        size = fittedToDesktop(size);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN |
                         (isDesktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height), flags));
    if (!window_)
        failWithoutOpenGl();
    SDL_Renderer* const renderer =
        SDL_CreateRenderer(window(), -1, isDesktop ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer)
        failWithoutOpenGl();
    renderer_.reset(renderer, SDL_DestroyRenderer);
    if (!isAccelerated(renderer)) // SDL's own software renderer has no custom blending
        failWithoutOpenGl();
}

} // namespace zindle
