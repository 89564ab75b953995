/*
 * Swaps ALSA's process-wide error handler for one that stores the lines while a HeldSoundErrors
 * lives. The constructor installs keep(), release() prints the lines early, and the destructor
 * drops what is left. The list and the flag are shared between threads, so keptMutex guards them.
 */
#include "platform/audio/sound_library_errors.hpp"

#include <alsa/asoundlib.h>

#include <array>
#include <cassert>
#include <cstdarg>
#include <mutex>

namespace zindle {
namespace {

/// Far longer than any line of the library.
constexpr std::size_t longestLine = 1024;

// The library reports through one handler for the whole process, from whichever thread meets the error.
std::mutex keptMutex;
std::vector<std::string> kept;
bool isHolding = false;

[[gnu::format(printf, 5, 6)]] void keep(const char* file, int line, const char* function, int error,
                                        const char* format, ...) {
    std::array<char, longestLine> message{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message.data(), message.size(), format, arguments);
    va_end(arguments);
    std::string text = fmt::format("ALSA lib {}:{}:({}) {}", file, line, function, message.data());
    if (error != 0)
        text += fmt::format(": {}", snd_strerror(error));
    const std::scoped_lock lock(keptMutex);
    kept.push_back(std::move(text));
}

} // namespace

HeldSoundErrors::HeldSoundErrors() {
    const std::scoped_lock lock(keptMutex);
    assert(!isHolding);
    isHolding = true;
    snd_lib_error_set_handler(keep);
}

HeldSoundErrors::~HeldSoundErrors() {
    // A null handler brings back ALSA's own. It is set before clearing, so that new errors go
    // there and not into the list.
    snd_lib_error_set_handler(nullptr);
    const std::scoped_lock lock(keptMutex);
    kept.clear();
    isHolding = false;
}

void HeldSoundErrors::release(const Console& console) {
    snd_lib_error_set_handler(nullptr);
    std::vector<std::string> lines;
    {
        const std::scoped_lock lock(keptMutex);
        // Taking the lines out first lets the printing run without the lock, so a slow console
        // sink does not block keep().
        lines.swap(kept);
    }
    for (const std::string& line : lines)
        console.print("{}", line);
}

} // namespace zindle
