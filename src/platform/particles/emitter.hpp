// A display object that gives off particles into its parent group.
#pragma once

#include "platform/audio/audio.hpp"
#include "platform/particles/particle.hpp"

namespace zindle {

class Particles;

struct EmitterParams {
    Point at;
    double rotation = 0;
    bool showsMarker = false;
    bool loops = false;
    bool deletesItself = false; ///< when its emission has run out
};

struct EmissionPlan {
    double rate = 1; ///< particles a second, the first at once; also the number that `fire` gives
    Millis duration{};
    Millis delay{};
};

/// Played, as an effect, each time the emitter starts or is fired.
struct EmitterSound {
    SoundRef sound;
    Millis delay{};
    bool stopsWithEmitter = false;
    std::optional<int> channel; ///< none: any free one
    PlayOptions options;
};

/// `setScale` multiplies the size, speed and emission radius of the particles to come. `remove` deletes the
/// emitter; its particles play out.
class Emitter final : public Node {
public:
    Emitter(Particles& system, const EmitterParams& params);

    /// Refuses a type that is not defined or is attached already.
    void attach(std::string_view typeName, const EmissionPlan& plan);
    void setSound(EmitterSound sound) { sound_ = std::move(sound); }

    /// Emits by its plans, from their beginning.
    void start();
    /// Its particles play out.
    void stop();
    /// One burst of every attached type, now.
    void fire();
    [[nodiscard]] bool isEmitting() const { return runningFor_.has_value(); }

    [[nodiscard]] Rect bounds() const override { return {}; }
    [[nodiscard]] bool covers(Point /*point*/) const override { return false; }

protected:
    void paint(DrawList& list, const Paint& paint) const override;
    void onRemove() override { stop(); }

private:
    friend class Particles;

    struct Attachment {
        const DefinedParticleType* type;
        EmissionPlan plan;
        int born = 0;
    };

    void advance(Millis elapsed);
    void rewind();
    void finishRun();
    void emit(const DefinedParticleType& type, int count);
    void raiseBatch();
    void playSoundIfDue();
    void playSound();

    Particles& system_;
    EmitterParams params_;
    std::vector<Attachment> attachments_;
    std::optional<Millis> runningFor_;
    Handle<ParticleBatch> batch_;
    EmitterSound sound_;
    bool hasSounded_ = false;
    Playback playback_;
};

} // namespace zindle
