// The named sounds: short files, any number at once.
#pragma once

#include "core/audio/play_list.hpp"
#include "core/audio/sound_bank.hpp"

namespace zindle {

class SoundGroup {
public:
    explicit SoundGroup(SoundBank& bank);

    void setLists(const Theme::Lists& lists);

    [[nodiscard]] bool has(std::string_view name) const { return files_.contains(name); }
    /// An unknown name plays nothing.
    void play(std::string_view name);
    // Accepted, and without effect: a sound always plays to its end.
    void stop(std::string_view /*name*/) {}
    void pause(std::string_view /*name*/) {}

    /// Sounds that the screens play directly on the platform follow this volume too.
    void setVolume(double volume, VolumeScope scope = VolumeScope::next);
    [[nodiscard]] double getVolume() const { return volume_; }

private:
    SoundBank& bank_;
    std::map<std::string, std::string, std::less<>> files_; // by the sound's name
    std::vector<Playback> playing_;
    double volume_ = initialVolume;
};

} // namespace zindle
