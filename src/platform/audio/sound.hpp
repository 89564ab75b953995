// A sound file: its length at once, its samples only when the mixer plays it.
#pragma once

#include "platform/time/clock.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace zindle {

struct Sound {
    std::string name; ///< as the game asked for it
    std::filesystem::path file;
    Millis length;
};

using SoundRef = std::shared_ptr<const Sound>;

/// The length that the head of a WAV or MP3 file tells; nothing for a file that is neither.
std::optional<Millis> readSoundLength(const std::filesystem::path& file);

} // namespace zindle
