// A picture in memory, with straight alpha, and its PNG file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace zindle::bake {

/// Values in rows, top row first.
template <typename Value>
class Grid {
public:
    Grid(int width, int height, Value fill = {})
        : width_(width), height_(height), values_(static_cast<std::size_t>(width * height), fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Value& at(int x, int y) { return values_[indexOf(x, y)]; }
    const Value& at(int x, int y) const { return values_[indexOf(x, y)]; }
    const std::vector<Value>& values() const { return values_; }

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<Value> values_;
};

struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
};

using Picture = Grid<Pixel>;

Picture readPng(const std::filesystem::path& file);
void writePng(const Picture& picture, const std::filesystem::path& file);

bool isBlank(const Picture& picture);

/// Copies `source` with its top left corner at (left, top); what falls outside `target` is dropped.
void paste(const Picture& source, Picture& target, int left, int top);

} // namespace zindle::bake
