// The pictures in use, shared by file name.
#pragma once

#include "platform/display/picture.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace zindle {

class Pictures {
public:
    explicit Pictures(std::filesystem::path resources) : resources_(std::move(resources)) {}

    /// A PNG of the application's files; null when there is none.
    PictureRef load(std::string_view name);
    /// A PNG or JPEG from anywhere, whatever its name, read afresh. Null unless it is a sound picture of a
    /// sensible size.
    [[nodiscard]] static PictureRef loadFile(const std::filesystem::path& file);

    /// One that is in use but has no texture yet; null when there is none.
    [[nodiscard]] PictureRef findUndrawn() const;

    /// Lets go of the pictures that nothing has used since the previous call.
    void collectGarbage();

    [[nodiscard]] std::size_t liveCount() const { return cache_.size(); }

private:
    struct Entry {
        PictureRef picture;
        bool wasUsed = true;
    };

    std::filesystem::path resources_;
    std::map<std::string, Entry, std::less<>> cache_;
};

} // namespace zindle
