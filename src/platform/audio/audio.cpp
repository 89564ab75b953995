/*
 * Plays sounds on numbered channels, each holding at most one play. The channel table owns the
 * plays, while a Playback only refers to one and does nothing once it is gone. Volume, pause and
 * fade changes reach the mixer through steer, and each play finishes through end, whether it ran
 * out, was stopped or was replaced. frame moves the plays on and finds those that are over. A
 * virtual Audio has no mixer: it logs what was started and times the plays by the frames alone.
 */
#include "platform/audio/audio.hpp"

#include "platform/audio/mixer.hpp"

#include <algorithm>
#include <utility>

namespace zindle {
namespace {

/// An audible play counts as ended this long before it falls silent. Its end handler can then queue the next
/// piece of music in time, even after a slow frame.
constexpr Millis endLead = 150ms;
constexpr std::size_t startedLogSize = 1000;

double validVolume(double volume) {
    // NaN fails the comparison and so becomes 0, as negative volumes do.
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

bool isChannel(int number) {
    return number >= 1 && number <= Audio::channelCount;
}

} // namespace

// playOn fills the first five members by position, so a new one must go after `length`.
struct Playback::Play {
    Audio& audio;
    // Set to 0 once the play has ended, which marks it as finished for anyone still holding it.
    int channel;
    PlayOptions options;
    std::optional<SoundKind> kind;
    Millis length;
    // Counts all passes of a looping sound together, but no paused time.
    Millis played{};
    bool isPaused = false;
    std::optional<VoiceId> voice; ///< none while nothing can be heard
    Lease lease;
    EndHandler onEnd;
};

int Playback::channel() const {
    const auto play = play_.lock();
    return play ? play->channel : 0;
}

void Playback::onEnd(const Owner& owner, EndHandler handler) {
    if (const auto play = play_.lock()) {
        play->lease = Lease(owner);
        play->onEnd = std::move(handler);
    }
}

void Playback::stop() {
    if (const auto play = play_.lock())
        play->audio.end(*play, false);
}

void Playback::pause() {
    if (const auto play = play_.lock()) {
        play->isPaused = true;
        play->audio.steer(*play);
    }
}

void Playback::resume() {
    if (const auto play = play_.lock()) {
        play->isPaused = false;
        play->audio.steer(*play);
    }
}

void Playback::setVolume(double volume) {
    if (const auto play = play_.lock()) {
        play->options.volume = volume;
        play->audio.steer(*play);
    }
}

Audio::Audio(const Files& files, const Console& console, bool isVirtual)
    : files_(files), mixer_(isVirtual ? nullptr : std::make_unique<Mixer>(console)) {}

Audio::~Audio() = default;

SoundRef Audio::load(std::string_view name) {
    // Sounds are kept under the name asked for, even where a .wav stands in for an .aac. A failed
    // load is not kept, so the next call tries again.
    if (const auto known = sounds_.find(name); known != sounds_.end())
        return known->second;
    auto file = files_.path(Folder::resources, name);
    if (file && file->extension() == ".aac")
        file->replace_extension(".wav");
    const auto stream = file ? SoundStream::open(*file) : std::nullopt;
    if (!stream)
        return nullptr;
    return sounds_[std::string(name)] =
               std::make_shared<Sound>(Sound{std::string(name), *file, timeOfSamples(stream->size())});
}

Playback Audio::play(const SoundRef& sound, SoundKind kind, const PlayOptions& options) {
    // The search starts at the top, which leaves the low channels free longest for callers of
    // playOn. If all are busy it comes down to 0, and playOn answers that with an empty Playback.
    int channel = channelCount;
    while (isBusy(channel))
        --channel;
    return playOn(channel, sound, options, kind);
}

Playback Audio::playOn(int channel, const SoundRef& sound, const PlayOptions& options,
                       std::optional<SoundKind> kind) {
    if (!sound || !isChannel(channel))
        return {};
    const auto play = std::make_shared<Play>(Play{*this, channel, options, kind, sound->length});
    // The log takes the volume without the fade, since the gain of a sound that fades in is still
    // 0 here.
    if (mixer_)
        play->voice = mixer_->start(*sound, options.loops, gain(*play), leader_);
    else
        noteStart({sound->name, volumeOf(*play)});
    // The new play takes the channel before the old one ends, because the old one's handler may
    // look for a free channel and must not find this one.
    if (const auto replaced = std::exchange(channels_[channel], play))
        end(*replaced, false);
    return Playback(play);
}

Playback Audio::on(int channel) const {
    return isChannel(channel) ? Playback(channels_[channel]) : Playback();
}

void Audio::setVolume(SoundKind kind, double volume) {
    volumes_[kind] = validVolume(volume);
    for (const auto& play : channels_)
        if (play)
            steer(*play);
}

std::vector<StartedSound> Audio::takeStarted() {
    return std::exchange(started_, {});
}

void Audio::frame(Millis elapsed) {
    // A copy: end handlers start and stop plays, and what they start has not played yet.
    for (const auto running = channels_; const auto& play : running) {
        // A handler that ran earlier in this loop may have ended this play. The copy still holds
        // it, but its channel is 0 by then.
        if (!play || play->isPaused || !isChannel(play->channel))
            continue;
        // Noted before the time is added, so that the frame which completes the fade still sends
        // the full gain. With a fade of 1000 ms, a step from 990 to 1006 does so.
        const bool isFading = play->played < play->options.fadeIn;
        play->played += elapsed;
        if (isFading)
            steer(*play);
        if (isOver(*play)) {
            // Set only while the end handler runs, so that a play started there is handed to the
            // mixer together with the voice it follows.
            leader_ = play->voice;
            end(*play, true);
            leader_.reset();
        }
    }
}

void Audio::setSuspended(bool isSuspended) {
    if (mixer_)
        mixer_->setSuspended(isSuspended);
}

double Audio::volumeOf(const Play& play) const {
    return validVolume(play.options.volume) * (play.kind ? volumes_.at(*play.kind) : 1);
}

double Audio::gain(const Play& play) const {
    // A quarter of the way through its fade, a play has a quarter of its volume. Without a fade
    // the division is never reached.
    return volumeOf(play) * (play.played < play.options.fadeIn ? play.played / play.options.fadeIn : 1);
}

bool Audio::isOver(const Play& play) const {
    if (play.options.loops < 0)
        return false;
    // The sound card has a clock of its own, from which the game's would drift.
    if (play.voice)
        return mixer_->timeLeft(*play.voice) <= endLead;
    // `loops` counts the repeats after the first pass, so a sound of 2000 ms with 2 loops is over
    // at 6000 ms.
    return hasReached(play.played, play.length * (play.options.loops + 1.0));
}

void Audio::noteStart(StartedSound sound) {
    if (started_.size() == startedLogSize)
        started_.erase(started_.begin());
    started_.push_back(std::move(sound));
}

void Audio::steer(const Play& play) {
    if (play.voice)
        mixer_->steer(*play.voice, gain(play), play.isPaused);
}

void Audio::end(Play& play, bool completed) {
    // Clearing the channel first makes a second call return at once, such as when the end handler
    // stops the same play. The caller must hold a shared pointer to the play throughout, since the
    // reset below may drop the table's.
    const int channel = std::exchange(play.channel, 0);
    if (!isChannel(channel))
        return;
    // When playOn replaces a play, the channel already belongs to the new one and must keep it.
    if (channels_[channel].get() == &play)
        channels_[channel].reset();
    // A completed voice is left to sound out its last moments, which the early end in isOver
    // relies on.
    if (const auto voice = std::exchange(play.voice, std::nullopt); voice && !completed)
        mixer_->stop(*voice);
    // Runs last, when the channel is free again, so the handler can start the next play on it.
    if (const auto handler = std::move(play.onEnd); handler && play.lease)
        handler(channel, completed);
}

} // namespace zindle
