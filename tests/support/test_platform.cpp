/*
 * Builds a platform on virtual time whose documents lie in a temporary folder, and lets tests pass
 * time, tap and search the console output.
 */
#include "support/test_platform.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace zindle {
namespace {

/// In memory where the system has such a folder: every save syncs, which on a busy disk takes long.
std::filesystem::path scratchSpace() {
    constexpr const char* memory = "/dev/shm";
    return access(memory, W_OK | X_OK) == 0 ? memory : std::filesystem::temp_directory_path();
}

} // namespace

TempFolder::TempFolder() {
    // mkdtemp replaces the six X in place, so the pattern afterwards holds the real path.
    std::string pattern = scratchSpace() / "zindle-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal is not thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path bakedAssets() {
    return ZINDLE_ASSET_DIR;
}

// completed() already uses scratch, and its console handler fills consoleLines; both are declared
// before platform and so exist by now and outlive it.
TestPlatform::TestPlatform(PlatformSetup setup) : platform(completed(std::move(setup))) {}

PlatformSetup TestPlatform::completed(PlatformSetup setup) {
    if (setup.resources.empty())
        setup.resources = bakedAssets();
    if (setup.documents.empty())
        setup.documents = scratch.path();
    // A fixed start time keeps runs repeatable unless the test chooses its own.
    setup.virtualWallStart = setup.virtualWallStart.value_or(1'700'000'000);
    setup.console = [this](std::string_view line) { consoleLines.emplace_back(line); };
    return setup;
}

void TestPlatform::wait(Millis time) {
    // Time passes in whole frames, so the last may run past the time asked for.
    for (Millis passed{}; !hasReached(passed, time); passed += frameTime)
        platform.frame(frameTime);
}

void TestPlatform::tap(Point at) {
    platform.touch({TouchPhase::began, at});
    platform.touch({TouchPhase::ended, at});
}

bool TestPlatform::hasPrinted(std::string_view text) const {
    return std::ranges::any_of(consoleLines,
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace zindle
