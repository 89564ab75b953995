// A sound file: its length at once, its samples piece by piece while it plays.
#pragma once

#include "platform/time/clock.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct sf_private_tag;

namespace zindle {

struct Sound {
    std::string name; ///< as the game asked for it
    std::filesystem::path file;
    Millis length;
};

using SoundRef = std::shared_ptr<const Sound>;

/// Every sound is baked in stereo at this rate, so nothing needs converting.
constexpr int sampleRate = 44100;

struct Sample {
    static constexpr int speakers = 2;

    std::int16_t left;
    std::int16_t right;
};

constexpr Millis timeOfSamples(std::size_t count) {
    return 1000.0ms * static_cast<double>(count) / sampleRate;
}

/// An open WAV or MP3 file. Only what is read gets decoded, so a long one costs no more than a short one.
class SoundStream {
public:
    /// Nothing unless the file holds sound in the baked format.
    static std::optional<SoundStream> open(const std::filesystem::path& file);

    /// The number of samples that the file's head promises.
    [[nodiscard]] std::size_t size() const { return size_; }
    /// Fills the buffer with the next samples. False when a damaged file has too few.
    [[nodiscard]] bool read(std::span<Sample> buffer);
    void rewind();

private:
    using File = std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)>;

    SoundStream(File file, std::size_t size) : file_(std::move(file)), size_(size) {}

    File file_;
    std::size_t size_;
};

} // namespace zindle
