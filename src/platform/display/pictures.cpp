/*
 * Makes pictures whose pixels are decoded only when their stored function is called. Those of the
 * application's files are cached by name after a look at the header alone, while foreign files are
 * decoded once up front as a check and are not cached. The cache holds one reference itself, so a
 * use count above one means that somebody else holds the picture.
 */
#include "platform/display/pictures.hpp"

#include "platform/display/picture_file.hpp"

#include <fstream>
#include <utility>

namespace zindle {
namespace {

constexpr std::uintmax_t mostBytes = 32 << 20;
/// A small file can claim any size, and would be given the memory for it.
constexpr double longestForeignSide = 2048;

/// At most `limit` bytes from the start of a file; none when it cannot be read.
std::string readStart(const std::filesystem::path& file, std::uintmax_t limit) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return {};
    std::string bytes(std::min(size, limit), '\0');
    std::ifstream in(file, std::ios::binary);
    // A read that falls short of the measured size, as when the file shrinks in between, counts as
    // a failure.
    return in.read(bytes.data(), std::ssize(bytes)) ? bytes : std::string();
}

} // namespace

PictureRef Pictures::load(std::string_view name) {
    if (const auto found = cache_.find(name); found != cache_.end()) {
        found->second.wasUsed = true;
        return found->second.picture;
    }
    const std::filesystem::path file = resources_ / name;
    const auto size = statedSize(readStart(file, pngHeaderLength));
    if (!size)
        return nullptr;
    auto picture = std::make_shared<const Picture>(
        Picture{*size, [file] { return decodePicture(readStart(file, mostBytes)); }});
    cache_.emplace(name, Entry{picture});
    return picture;
}

PictureRef Pictures::loadFile(const std::filesystem::path& file) {
    std::string bytes = readStart(file, mostBytes);
    const auto size = statedSize(bytes);
    if (!size || std::max(size->width, size->height) > longestForeignSide ||
        decodePicture(bytes).bytes.empty())
        return nullptr;
    // The encoded bytes stay with the picture, so later decoding does not depend on the file.
    return std::make_shared<const Picture>(
        Picture{*size, [bytes = std::move(bytes)] { return decodePicture(bytes); }});
}

PictureRef Pictures::findUndrawn() const {
    for (const auto& [name, entry] : cache_)
        if (!entry.picture->texture && entry.picture.use_count() > 1)
            return entry.picture;
    return nullptr;
}

void Pictures::collectGarbage() {
    for (auto entry = cache_.begin(); entry != cache_.end();) {
        const bool isHeld = entry->second.picture.use_count() > 1;
        // The flag gives one call of grace: a picture last held at one call survives the next,
        // which clears the flag, and goes at the one after unless it is used again.
        const bool wasUsed = std::exchange(entry->second.wasUsed, isHeld);
        entry = isHeld || wasUsed ? std::next(entry) : cache_.erase(entry);
    }
}

} // namespace zindle
