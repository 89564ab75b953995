// The sound card, and the voices that its thread decodes and mixes.
#pragma once

#include "platform/audio/sound.hpp"
#include "platform/console.hpp"

#include <mutex>
#include <vector>

namespace zindle {

enum class VoiceId : std::uint64_t {};

class Mixer {
public:
    /// The card is opened by the first play that needs it.
    explicit Mixer(const Console& console) : console_(console) {}
    ~Mixer();

    /// Begins at once, or at the very sample where `leader` ends. Nothing when it cannot be heard.
    std::optional<VoiceId> start(const Sound& sound, int loops, double gain, std::optional<VoiceId> leader);
    void steer(VoiceId id, double gain, bool isPaused);
    void stop(VoiceId id);
    /// Of a voice that does not loop for ever.
    [[nodiscard]] Millis timeLeft(VoiceId id);

    void setSuspended(bool isSuspended);

private:
    struct Voice {
        VoiceId id;
        SoundStream stream;
        int loops;
        double gain;
        std::size_t delay; ///< in samples, as is the position
        std::size_t position = 0;
        bool isPaused = false;

        [[nodiscard]] std::size_t samplesLeft() const;
        void mixInto(std::span<Sample> output);
    };

    bool open();
    Voice* find(VoiceId id);
    void mix(std::span<Sample> output);

    const Console& console_;
    std::optional<std::uint32_t> card_; // none until it is tried; 0 when there is none
    std::uint64_t voicesStarted_ = 0;

    std::mutex mutex_; // guards what follows, which the audio thread shares
    std::vector<Voice> voices_;
    bool isSuspended_ = false;
};

} // namespace zindle
