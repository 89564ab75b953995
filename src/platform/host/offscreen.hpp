// Drawing without a window or a display, for screenshots and tests.
#pragma once

#include "platform/display/draw_list.hpp"

#include <filesystem>

namespace zindle {

class Stage;

class Offscreen {
public:
    /// Throws std::runtime_error, with one line for the user, when there is no OpenGL.
    explicit Offscreen(Size screen);
    ~Offscreen();

    [[nodiscard]] Bitmap draw(const DrawList& list);
    [[nodiscard]] Bitmap draw(const Stage& stage);

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

/// False when the file could not be written whole.
[[nodiscard]] bool writePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace zindle
