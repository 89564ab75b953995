// What music and sounds share: the theme's files and the 32 channels.
#pragma once

#include "platform/audio/audio.hpp"

namespace zindle {

enum class VolumeScope {
    next, ///< heard from the next file on
    all   ///< heard at once
};

constexpr double initialVolume = 0.5;

/// What an item of a list is. A frame is passed over.
enum class ItemType { file, command, frame };

ItemType getInfo(std::string_view item);

struct ListCommand {
    std::string_view word;
    std::string_view argument;
};

/// The two sides of a command's first colon.
ListCommand decodeCommand(std::string_view item);

class SoundBank {
public:
    explicit SoundBank(Audio& platformAudio) : audio(platformAudio) {}

    /// Starts over with the files in that folder.
    void reset(std::string path);
    /// Notes the files among the items that are not known yet.
    void add(const std::vector<std::string>& items);
    [[nodiscard]] const std::vector<std::string>& files() const { return files_; }

    /// The platform keeps one copy of each file. Null when it cannot be loaded.
    SoundRef load(const std::string& file) { return audio.load(path_ + file); }

    /// Plays on the lowest free channel. A file that the preloading has not reached is loaded now.
    /// Without the file, or with every channel taken, nothing plays.
    Playback play(const std::string& file, double volume);

    Audio& audio;
    /// The channel that the music keeps even while it is silent; 0 for none.
    int musicChannel = 0;

private:
    [[nodiscard]] int findFreeChannel() const;

    std::string path_;
    std::vector<std::string> files_;
};

} // namespace zindle
