#include "platform/display/pictures.hpp"

#include <array>
#include <fstream>
#include <optional>
#include <utility>

namespace zindle {
namespace {

/// A PNG states its size in its first 24 bytes, so laying a screen out decodes nothing.
std::optional<Size> readPngSize(const std::filesystem::path& file) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    std::array<char, 24> header{};
    if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size()) ||
        std::string_view(header.data(), signature.size()) != signature)
        return std::nullopt;
    const auto bigEndianAt = [&](std::size_t offset) {
        double value = 0;
        for (std::size_t i = offset; i < offset + 4; ++i)
            value = value * 256 + static_cast<unsigned char>(header[i]);
        return value;
    };
    return Size{bigEndianAt(16), bigEndianAt(20)};
}

} // namespace

PictureRef Pictures::load(std::string_view name) {
    if (const auto found = cache_.find(name); found != cache_.end()) {
        found->second.wasUsed = true;
        return found->second.picture;
    }
    const auto size = readPngSize(resources_ / name);
    if (!size)
        return nullptr;
    auto picture = std::make_shared<const Picture>(Picture{.size = *size});
    cache_.emplace(name, Entry{picture});
    return picture;
}

void Pictures::collectGarbage() {
    for (auto entry = cache_.begin(); entry != cache_.end();) {
        const bool isHeld = entry->second.picture.use_count() > 1;
        const bool wasUsed = std::exchange(entry->second.wasUsed, isHeld);
        entry = isHeld || wasUsed ? std::next(entry) : cache_.erase(entry);
    }
}

} // namespace zindle
