/*
 * Plays each named effect from the first file of its list, through the bank shared with the music.
 * Started playbacks are kept, so that a volume change for all can reach sounds still running.
 */
#include "core/audio/sound_group.hpp"

namespace zindle {

SoundGroup::SoundGroup(SoundBank& bank) : bank_(bank) {
    setVolume(initialVolume);
}

void SoundGroup::setLists(const Theme::Lists& lists) {
    files_.clear();
    for (const auto& [name, items] : lists) {
        bank_.add(items);
        if (!items.empty())
            files_[name] = items.front();
    }
}

void SoundGroup::play(std::string_view name) {
    const auto file = files_.find(name);
    if (file == files_.end())
        return;
    // Ended playbacks go before each new one, so the list does not grow with every sound.
    std::erase_if(playing_, [](const Playback& playback) { return !playback.isPlaying(); });
    playing_.push_back(bank_.play(file->second, volume_));
}

void SoundGroup::setVolume(double volume, VolumeScope scope) {
    volume_ = volume;
    bank_.audio.setVolume(SoundKind::effect, volume);
    if (scope == VolumeScope::all)
        for (Playback& playback : playing_)
            playback.setVolume(volume);
}

} // namespace zindle
