// Sounds on 32 channels. They keep the same time with a sound card, without one, and in virtual time.
#pragma once

#include "platform/audio/sound.hpp"
#include "platform/console.hpp"
#include "platform/files.hpp"
#include "platform/owner.hpp"

#include <array>
#include <map>
#include <vector>

namespace zindle {

class Mixer;
enum class VoiceId : std::uint64_t;

/// Which of the player's two volume settings a play follows.
enum class SoundKind { music, effect };

struct PlayOptions {
    static constexpr int forever = -1;

    double volume = 1; ///< 0 to 1
    int loops = 0;     ///< repeats after the first time through
    Millis fadeIn{};
};

struct StartedSound {
    std::string file;
    double volume = 1; ///< as it is heard, the setting of its kind included
};

/// Steers one play. Once that has ended, or if it never began, every request is ignored.
class Playback {
public:
    /// `completed` is false for a play that was stopped or replaced; that is reported at once.
    using EndHandler = std::function<void(int channel, bool completed)>;

    Playback() = default;

    /// True until it ends; also while paused.
    [[nodiscard]] bool isPlaying() const { return channel() != 0; }
    /// 0 when it is not playing.
    [[nodiscard]] int channel() const;

    /// The channel is free again when the handler runs. A sound that the handler of a completed play starts
    /// follows that play without a gap.
    void onEnd(const Owner& owner, EndHandler handler);
    void stop();
    void pause();
    void resume();
    void setVolume(double volume);

private:
    friend class Audio;
    struct Play;

    explicit Playback(const std::shared_ptr<Play>& play) : play_(play) {}

    std::weak_ptr<Play> play_;
};

class Audio {
public:
    static constexpr int channelCount = 32;

    Audio(const Files& files, const Console& console, bool isVirtual);
    ~Audio();

    /// A sound of the application's files, shared by name; null when there is none. A name ending ".aac" is
    /// served by the WAV of the same base name.
    SoundRef load(std::string_view name);

    /// Plays on the highest free channel, scaled by the volume of its kind. Without a sound, or without a
    /// free channel, nothing plays.
    Playback play(const SoundRef& sound, SoundKind kind, const PlayOptions& options = {});
    /// Plays on that channel, from 1, in place of what it held. Without a kind the volume is not scaled.
    Playback playOn(int channel, const SoundRef& sound, const PlayOptions& options = {},
                    std::optional<SoundKind> kind = {});

    /// What a channel holds now, to stop, pause, resume or set the volume of.
    [[nodiscard]] Playback on(int channel) const;
    [[nodiscard]] bool isBusy(int channel) const { return on(channel).isPlaying(); }

    /// Scales every play of that kind, running ones too.
    void setVolume(SoundKind kind, double volume);

    /// The latest sounds that began since the previous call. Kept in virtual time only.
    std::vector<StartedSound> takeStarted();

    void frame(Millis elapsed);
    void setSuspended(bool isSuspended);

private:
    friend class Playback;
    using Play = Playback::Play;

    [[nodiscard]] double volumeOf(const Play& play) const;
    [[nodiscard]] double gain(const Play& play) const;
    [[nodiscard]] bool isOver(const Play& play) const;
    void noteStart(StartedSound sound);
    void steer(const Play& play);
    void end(Play& play, bool completed);

    const Files& files_;
    std::unique_ptr<Mixer> mixer_; // none in virtual time
    std::map<std::string, SoundRef, std::less<>> sounds_;
    std::array<std::shared_ptr<Play>, channelCount + 1> channels_; // by number, so the first stays empty
    std::map<SoundKind, double> volumes_{{SoundKind::music, 1}, {SoundKind::effect, 1}};
    std::vector<StartedSound> started_;
    std::optional<VoiceId> leader_; // of the completed play whose end handler is running
};

} // namespace zindle
