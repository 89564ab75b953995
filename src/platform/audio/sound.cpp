/*
 * Reads sound files through libsndfile, in frames of one left and one right value.
 */
#include "platform/audio/sound.hpp"

#include <sndfile.h>

namespace zindle {

std::optional<SoundStream> SoundStream::open(const std::filesystem::path& file) {
    SF_INFO format{};
    File opened(sf_open(file.c_str(), SFM_READ, &format), sf_close);
    if (!opened || format.frames <= 0 || format.samplerate != sampleRate ||
        format.channels != Sample::speakers)
        return std::nullopt;
    return SoundStream(std::move(opened), static_cast<std::size_t>(format.frames));
}

bool SoundStream::read(std::span<Sample> buffer) {
    // The library fills left and right in turn from this first address, and counts frames rather
    // than single values.
    return sf_readf_short(file_.get(), &buffer.data()->left, std::ssize(buffer)) == std::ssize(buffer);
}

void SoundStream::rewind() {
    sf_seek(file_.get(), 0, SEEK_SET);
}

} // namespace zindle
