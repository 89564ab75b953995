// A platform for tests: virtual time, the baked assets, a documents folder of its own, a console to read.
#pragma once

#include "platform/platform.hpp"

#include <string>
#include <vector>

namespace zindle {

/// A fresh folder that is deleted with the object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::filesystem::path bakedAssets();

class TestPlatform {
public:
    /// Folders left out of `setup` become the baked assets and a fresh documents folder.
    explicit TestPlatform(PlatformSetup setup = {});

    /// Runs the frames of that much time.
    void wait(Millis time);
    void tap(Point at);
    [[nodiscard]] bool hasPrinted(std::string_view text) const;

    TempFolder scratch;
    std::vector<std::string> consoleLines;
    Platform platform;

private:
    PlatformSetup completed(PlatformSetup setup);
};

} // namespace zindle
