/*
 * Tells files from commands in a list, keeps each file name once and plays a file on the first
 * free platform channel.
 */
#include "core/audio/sound_bank.hpp"

#include <algorithm>

namespace zindle {

ItemType getInfo(std::string_view item) {
    constexpr std::array extensions{"mp3", "mp4", "aac", "wav"};
    // Looked for before the colon, and anywhere after the first character, so an item with both
    // counts as a file.
    if (std::ranges::any_of(extensions, [&](const char* each) { return item.find(each, 1) != item.npos; }))
        return ItemType::file;
    return item.find(':') == item.npos ? ItemType::frame : ItemType::command;
}

ListCommand decodeCommand(std::string_view item) {
    const std::size_t colon = item.find(':');
    return {item.substr(0, colon), item.substr(colon + 1)};
}

void SoundBank::reset(std::string path) {
    path_ = std::move(path);
    files_.clear();
}

void SoundBank::add(const std::vector<std::string>& items) {
    for (const std::string& item : items)
        if (getInfo(item) == ItemType::file && std::ranges::find(files_, item) == files_.end())
            files_.push_back(item);
}

Playback SoundBank::play(const std::string& file, double volume) {
    const int channel = findFreeChannel();
    // With every channel taken, the caller gets an empty playback and has to cope with the
    // silence.
    return channel == 0 ? Playback() : audio.playOn(channel, load(file), {.volume = volume});
}

// Passes over the music's channel even while that is silent, as in a pause between files. The
// result 0 means that none is free.
int SoundBank::findFreeChannel() const {
    // The platform knows every channel that sounds, those of the screens' direct plays too.
    for (int channel = 1; channel <= Audio::channelCount; ++channel)
        if (channel != musicChannel && !audio.isBusy(channel))
            return channel;
    return 0;
}

} // namespace zindle
