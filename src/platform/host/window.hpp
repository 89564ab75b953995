// The desktop window: it shows a platform's screen and feeds it input, real time and life-cycle events.
#pragma once

#include "platform/geometry.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace zindle {

class Platform;

struct WindowSetup {
    std::string title;
    Size screen;                ///< the device's
    std::filesystem::path icon; ///< a PNG
};

class Window {
public:
    /// Throws std::runtime_error, with one line for the player, when there is no display or no OpenGL.
    explicit Window(const WindowSetup& setup);
    ~Window();

    /// Runs after every frame, drawn or not.
    std::function<void(bool wasDrawn)> afterFrame;

    /// Runs the platform's frames until the window is closed or the process is told to end, and then gives
    /// it the exit event. The start event is the caller's to give.
    void run(Platform& platform);

private:
    class Loop;
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

} // namespace zindle
