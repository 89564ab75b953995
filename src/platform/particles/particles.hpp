// The particle system: types and emitters by name, and the update that moves them on.
#pragma once

#include "platform/display/pictures.hpp"
#include "platform/particles/emitter.hpp"

namespace zindle {

class Particles {
public:
    Particles(Pictures& pictures, Audio& audio, Random& random, const Console& console, Rect screen);

    /// Whether refusals are told on the console.
    bool printsMessages = true;

    /// A name in use is refused, and the first definition stays.
    void defineType(std::string_view name, const ParticleType& type);
    [[nodiscard]] bool hasType(std::string_view name) const { return types_.contains(name); }
    /// For the particles still to be born.
    void setStartColour(std::string_view typeName, Rgba colour);
    /// Tells where, in its group, each particle of the type ends by itself.
    void onDeath(const Owner& owner, std::string_view typeName, std::function<void(Point)> handler);

    /// A name in use is refused: the emitter that has it is returned as it is.
    Emitter& createEmitter(Group& parent, std::string_view name, const EmitterParams& params = {});
    /// Null when there is none, or it has been removed.
    [[nodiscard]] Emitter* emitter(std::string_view name) const;

    /// Switches the update in every frame on and off. It is off at first.
    void startUpdates() { isUpdating_ = true; }
    void stopUpdates() { isUpdating_ = false; }
    [[nodiscard]] bool isUpdating() const { return isUpdating_; }
    /// Moves everything on, for a caller that drives the system itself.
    void update(Millis elapsed = frameTime);

    /// Removes every live particle.
    void clear();
    /// Removes every particle, emitter and type, and stops the updates.
    void cleanUp();

    [[nodiscard]] std::size_t liveCount() const;

    void frame(Millis elapsed);

private:
    friend class Emitter;

    struct Death {
        const Signal<Point>* listeners;
        Point at;
    };

    DefinedParticleType* findType(std::string_view name);
    void report(std::string_view name, std::string_view problem) const;
    void advance(ParticleBatch& batch, Millis elapsed);
    void announceDeaths();

    Pictures& pictures_;
    Audio& audio_;
    Random& random_;
    const Console& console_;
    Rect screen_;
    std::map<std::string, DefinedParticleType, std::less<>> types_;
    std::map<std::string, Handle<Emitter>, std::less<>> emitters_;
    std::vector<Handle<ParticleBatch>> batches_;
    std::vector<Death> deaths_;
    bool isUpdating_ = false;
};

} // namespace zindle
