// Private to the platform: an SDL window with its OpenGL renderer, on the desktop or off it.
#pragma once

#include "platform/geometry.hpp"

#include <SDL.h>

#include <memory>
#include <string>

namespace zindle {

class Video {
public:
    enum class Kind { desktop, offscreen };

    /// The window starts hidden, and no larger than the desktop.
    /// Throws std::runtime_error when there is no display or no OpenGL.
    Video(Kind kind, Size size, const std::string& title = {});

    [[nodiscard]] SDL_Window* window() const { return window_.get(); }
    /// Textures keep a weak pointer to it, by which they know whether it has freed them already.
    [[nodiscard]] const std::shared_ptr<SDL_Renderer>& renderer() const { return renderer_; }

private:
    struct Subsystem {
        explicit Subsystem(Kind kind);
        Subsystem(const Subsystem&) = delete;
        Subsystem& operator=(const Subsystem&) = delete;
        ~Subsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Subsystem subsystem_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::shared_ptr<SDL_Renderer> renderer_;
};

} // namespace zindle
