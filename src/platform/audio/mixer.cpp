/*
 * Mixes the playing voices into the card's buffer on the audio thread, while the game steers them
 * by id. The first start() opens the card through open(), and from then on SDL calls mix()
 * whenever it wants another buffer. Both sides meet in voices_ and isSuspended_, which are touched
 * only under mutex_. A voice leaves the list by stop() or once samplesLeft() is 0, so an id may
 * outlive its voice and lookups must allow for that.
 */
#include "platform/audio/mixer.hpp"

#include "platform/audio/sound_library_errors.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace zindle {
namespace {

constexpr SDL_AudioFormat sampleFormat = AUDIO_S16SYS;
constexpr std::size_t samplesPerBuffer = 1024;
/// SDL converts to whatever the card wants, so the format here never varies.
constexpr int noFormatChanges = 0;

// SDL adds to what the output already holds and clips at the limits of 16 bits. Its volume is a
// whole number up to 128, so a gain of 0.5 becomes 64.
void addTo(std::span<Sample> output, std::span<const Sample> samples, double gain) {
    SDL_MixAudioFormat(
        reinterpret_cast<Uint8*>(output.data()), reinterpret_cast<const Uint8*>(samples.data()), sampleFormat,
        static_cast<Uint32>(samples.size_bytes()), static_cast<int>(std::lround(gain * SDL_MIX_MAXVOLUME)));
}

} // namespace

// Looping for ever counts as no repeats, which leaves just the current pass. With 1000 samples, 2
// loops and position 400, 2600 are left.
std::size_t Mixer::Voice::samplesLeft() const {
    return delay + stream.size() * (static_cast<std::size_t>(std::max(loops, 0)) + 1) - position;
}

void Mixer::Voice::mixInto(std::span<Sample> output) {
    const std::size_t waited = std::min(delay, output.size());
    delay -= waited;
    output = output.subspan(waited);

    std::array<Sample, samplesPerBuffer> buffer{};
    // The count is 0 once the output is full or the last pass has ended. A repeat goes on within
    // the same buffer, so loops join without a gap.
    while (const std::size_t count = std::min({output.size(), buffer.size(), stream.size() - position})) {
        if (const auto piece = std::span(buffer).first(count); stream.read(piece))
            addTo(output, piece, gain);
        // This also happens after a failed read: the piece stays silent, but the voice keeps its
        // timing and still ends.
        output = output.subspan(count);
        position += count;
        if (position == stream.size() && loops != 0) {
            stream.rewind();
            position = 0;
            loops -= loops > 0 ? 1 : 0;
        }
    }
}

Mixer::~Mixer() {
    if (card_.value_or(0) == 0)
        return;
    SDL_CloseAudioDevice(*card_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<VoiceId> Mixer::start(const Sound& sound, int loops, double gain,
                                    std::optional<VoiceId> leader) {
    auto stream = open() ? SoundStream::open(sound.file) : std::nullopt;
    if (!stream)
        return std::nullopt;
    // The file is opened before locking, so that a slow disk does not hold up the audio thread.
    const std::scoped_lock lock(mutex_);
    const Voice* const ahead = leader ? find(*leader) : nullptr;
    const VoiceId id{++voicesStarted_};
    // With 700 samples left in the leader, the new voice waits for 700. They are counted before
    // push_back, which may move the voices and leave `ahead` dangling.
    voices_.push_back({id, std::move(*stream), loops, gain, ahead ? ahead->samplesLeft() : 0});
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
    return voice ? timeOfSamples(voice->samplesLeft()) : 0ms;
}

void Mixer::setSuspended(bool isSuspended) {
    const std::scoped_lock lock(mutex_);
    isSuspended_ = isSuspended;
}

bool Mixer::open() {
    if (card_)
        return *card_ != 0;
    const auto fill = [](void* self, Uint8* output, int size) {
        static_cast<Mixer*>(self)->mix({reinterpret_cast<Sample*>(output), size / sizeof(Sample)});
    };
    const SDL_AudioSpec wanted{.freq = sampleRate,
                               .format = sampleFormat,
                               .channels = Sample::speakers,
                               .samples = samplesPerBuffer,
                               .callback = fill,
                               .userdata = this};
    // Without a card the library would print a page of its own, of which our one line says all.
    HeldSoundErrors heldErrors;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    card_ = hasDriver ? SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, noFormatChanges) : 0;
    if (*card_ == 0) {
        console_.print("Playing without sound: {}", SDL_GetError());
        if (hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    heldErrors.release(console_);
    SDL_PauseAudioDevice(*card_, SDL_FALSE);
    return true;
}

Mixer::Voice* Mixer::find(VoiceId id) {
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    return voice == voices_.end() ? nullptr : &*voice;
}

void Mixer::mix(std::span<Sample> output) {
    // SDL hands over the buffer uncleared, and addTo() only adds to it. Returning early when
    // suspended therefore gives silence, and the voices keep their places.
    std::ranges::fill(output, Sample{});
    const std::scoped_lock lock(mutex_);
    if (isSuspended_)
        return;
    for (Voice& voice : voices_)
        if (!voice.isPaused)
            voice.mixInto(output);
    std::erase_if(voices_, [](const Voice& voice) { return voice.samplesLeft() == 0; });
}

} // namespace zindle
