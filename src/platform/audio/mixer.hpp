// The sound card. SDL_mixer opens it and decodes; the voices are kept here, because its channels can neither
// tell how much is left to play nor queue one sound behind another.
#pragma once

#include "platform/audio/sound.hpp"
#include "platform/console.hpp"

#include <map>
#include <mutex>
#include <span>
#include <vector>

struct Mix_Chunk;

namespace zindle {

enum class VoiceId : std::uint64_t {};

class Mixer {
public:
    /// The card is opened, and a file decoded, by the first play that needs it.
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
        std::span<const std::uint8_t> samples;
        int loops;
        double gain;
        std::size_t delay; ///< in bytes, as is the position
        std::size_t position = 0;
        bool isPaused = false;

        [[nodiscard]] std::size_t bytesLeft() const;
        void mixInto(std::span<std::uint8_t> output);
    };

    enum class Card { untried, open, absent };

    bool open();
    const Mix_Chunk* decoded(const Sound& sound);
    Voice* find(VoiceId id);
    void mix(std::span<std::uint8_t> output);

    const Console& console_;
    Card card_ = Card::untried;
    std::map<std::filesystem::path, Mix_Chunk*> chunks_;
    std::uint64_t voicesStarted_ = 0;

    std::mutex mutex_; // guards what follows, which the audio thread shares
    std::vector<Voice> voices_;
    bool isSuspended_ = false;
};

} // namespace zindle
