#include "platform/audio/mixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace zindle {
namespace {

constexpr int sampleRate = 44100;
constexpr SDL_AudioFormat sampleFormat = AUDIO_S16SYS;
constexpr int speakers = 2;
constexpr int samplesPerBuffer = 1024;
constexpr double bytesPerSecond = sampleRate * speakers * sizeof(Sint16);
/// SDL converts to whatever the card wants, so the format here never varies.
constexpr int noFormatChanges = 0;

} // namespace

std::size_t Mixer::Voice::bytesLeft() const {
    return delay + samples.size() * (static_cast<std::size_t>(std::max(loops, 0)) + 1) - position;
}

void Mixer::Voice::mixInto(std::span<std::uint8_t> output) {
    const std::size_t waited = std::min(delay, output.size());
    delay -= waited;
    output = output.subspan(waited);

    const auto volume = static_cast<int>(std::lround(gain * SDL_MIX_MAXVOLUME));
    while (const std::size_t count = std::min(output.size(), samples.size() - position)) {
        SDL_MixAudioFormat(output.data(), &samples[position], sampleFormat, static_cast<Uint32>(count),
                           volume);
        output = output.subspan(count);
        position += count;
        if (position == samples.size() && loops != 0) {
            position = 0;
            loops -= loops > 0 ? 1 : 0;
        }
    }
}

Mixer::~Mixer() {
    if (card_ != Card::open)
        return;
    Mix_HookMusic(nullptr, nullptr);
    for (const auto& [file, chunk] : chunks_)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<VoiceId> Mixer::start(const Sound& sound, int loops, double gain,
                                    std::optional<VoiceId> leader) {
    const Mix_Chunk* const chunk = open() ? decoded(sound) : nullptr;
    if (!chunk)
        return std::nullopt;
    const std::scoped_lock lock(mutex_);
    const Voice* const ahead = leader ? find(*leader) : nullptr;
    const VoiceId id{++voicesStarted_};
    voices_.push_back({id, {chunk->abuf, chunk->alen}, loops, gain, ahead ? ahead->bytesLeft() : 0});
    return id;
}

void Mixer::steer(VoiceId id, double gain, bool isPaused) {
    const std::scoped_lock lock(mutex_);
    if (Voice* voice = find(id)) {
        voice->gain = gain;
        voice->isPaused = isPaused;
    }
}

void Mixer::stop(VoiceId id) {
    const std::scoped_lock lock(mutex_);
    std::erase_if(voices_, [id](const Voice& voice) { return voice.id == id; });
}

Millis Mixer::timeLeft(VoiceId id) {
    const std::scoped_lock lock(mutex_);
    const Voice* const voice = find(id);
    return voice ? 1000.0ms * static_cast<double>(voice->bytesLeft()) / bytesPerSecond : 0ms;
}

void Mixer::setSuspended(bool isSuspended) {
    const std::scoped_lock lock(mutex_);
    isSuspended_ = isSuspended;
}

bool Mixer::open() {
    if (card_ != Card::untried)
        return card_ == Card::open;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudioDevice(sampleRate, sampleFormat, speakers, samplesPerBuffer, nullptr,
                                          noFormatChanges) != 0) {
        console_.print("Playing without sound: {}", SDL_GetError());
        if (hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        card_ = Card::absent;
        return false;
    }
    const auto fill = [](void* self, Uint8* output, int size) {
        static_cast<Mixer*>(self)->mix({output, static_cast<std::size_t>(size)});
    };
    Mix_HookMusic(fill, this);
    card_ = Card::open;
    return true;
}

const Mix_Chunk* Mixer::decoded(const Sound& sound) {
    const auto [entry, isNew] = chunks_.try_emplace(sound.file);
    if (isNew) {
        entry->second = Mix_LoadWAV(sound.file.c_str());
        if (!entry->second)
            console_.print("ERROR: cannot decode {}: {}", sound.name, SDL_GetError());
    }
    return entry->second;
}

Mixer::Voice* Mixer::find(VoiceId id) {
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    return voice == voices_.end() ? nullptr : &*voice;
}

void Mixer::mix(std::span<std::uint8_t> output) {
    const std::scoped_lock lock(mutex_);
    if (isSuspended_)
        return;
    for (Voice& voice : voices_)
        if (!voice.isPaused)
            voice.mixInto(output);
    std::erase_if(voices_, [](const Voice& voice) { return voice.bytesLeft() == 0; });
}

} // namespace zindle
