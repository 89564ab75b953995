/*
 * Keeps particle types and emitters by name and moves the system on. `update` drops the handles of
 * objects that are gone, lets the emitters emit, advances the batches and only then announces the
 * deaths gathered on the way. So particles already move in the step that bears them, and listeners
 * run after the loops over emitters and batches. Display groups hold the emitters and batches; the
 * types live here, and emitters and particles keep plain pointers to them.
 */
#include "platform/particles/particles.hpp"

namespace zindle {

Particles::Particles(Pictures& pictures, Audio& audio, Random& random, const Console& console, Rect screen)
    : pictures_(pictures), audio_(audio), random_(random), console_(console), screen_(screen) {}

void Particles::defineType(std::string_view name, const ParticleType& type) {
    if (hasType(name)) {
        report(name, "is defined already");
        return;
    }
    const PictureRef picture = pictures_.load(type.image);
    if (!picture)
        report(type.image, "is missing");
    // Stored even without a picture: its particles move and die as usual, undrawn. Map entries do
    // not move, so pointers to a type survive later definitions.
    types_.emplace(name, DefinedParticleType{type, picture});
}

void Particles::setStartColour(std::string_view typeName, Rgba colour) {
    if (DefinedParticleType* type = findType(typeName))
        type->startColour = colour;
}

void Particles::onDeath(const Owner& owner, std::string_view typeName, std::function<void(Point)> handler) {
    if (DefinedParticleType* type = findType(typeName))
        (type->deaths ? *type->deaths : type->deaths.emplace()).listen(owner, std::move(handler));
}

Emitter& Particles::createEmitter(Group& parent, std::string_view name, const EmitterParams& params) {
    if (Emitter* existing = emitter(name)) {
        report(name, "exists already");
        return *existing;
    }
    auto& made = parent.add<Emitter>(*this, params);
    made.name = name;
    // Assigned, not emplaced: a removed emitter's null handle may still sit under this name until
    // the next `update`, and emplacing would keep it.
    emitters_[made.name] = made;
    return made;
}

Emitter* Particles::emitter(std::string_view name) const {
    const auto entry = emitters_.find(name);
    return entry == emitters_.end() ? nullptr : entry->second.get();
}

void Particles::frame(Millis elapsed) {
    if (isUpdating_)
        update(elapsed);
}

void Particles::update(Millis elapsed) {
    // An object removed during a step only turns its handle null. The entry goes here, at the
    // start of the next one, so the loops below are not disturbed.
    std::erase_if(emitters_, [](const auto& entry) { return !entry.second; });
    std::erase_if(batches_, [](const auto& batch) { return !batch; });
    for (const auto& [name, emitter] : emitters_)
        if (emitter)
            emitter->advance(elapsed);
    for (const auto& batch : batches_)
        if (batch)
            advance(*batch, elapsed);
    announceDeaths();
}

void Particles::advance(ParticleBatch& batch, Millis elapsed) {
    for (Particle& particle : batch.particles)
        particle.advance(elapsed);

    const Transform toScreen = batch.toScreen();
    std::erase_if(batch.particles, [&](const Particle& particle) {
        const DefinedParticleType& type = particle.type();
        // The screen test looks at the particle's position alone, whatever the size of its
        // picture.
        const bool isDead = particle.isSpent() ||
                            (type.isRemovedOffScreen && !screen_.contains(toScreen(particle.position())));
        // Records the place, since the particle itself is erased before the announcement.
        if (isDead && type.deaths)
            deaths_.push_back({&*type.deaths, particle.position()});
        return isDead;
    });
    if (batch.particles.empty())
        batch.remove();
}

void Particles::announceDeaths() {
    // Taken one at a time: a listener may clean the whole system up.
    while (!deaths_.empty()) {
        // Copied and popped before the call, as the listener may change `deaths_`. The last death
        // recorded is announced first.
        const Death death = deaths_.back();
        deaths_.pop_back();
        death.listeners->emit(death.at);
    }
}

void Particles::clear() {
    // The list is emptied before the walk, so nothing that a removal sets off can disturb the
    // loop.
    for (const auto& batch : std::exchange(batches_, {}))
        if (batch)
            batch->remove();
    // Deaths still waiting are dropped unannounced.
    deaths_.clear();
}

void Particles::cleanUp() {
    stopUpdates();
    clear();
    for (const auto& [name, emitter] : std::exchange(emitters_, {}))
        if (emitter)
            emitter->remove();
    // Types go last: the emitters, particles and waiting deaths removed above point into them.
    types_.clear();
}

std::size_t Particles::liveCount() const {
    std::size_t count = 0;
    for (const auto& batch : batches_)
        count += batch ? batch->particles.size() : 0;
    return count;
}

DefinedParticleType* Particles::findType(std::string_view name) {
    if (const auto entry = types_.find(name); entry != types_.end())
        return &entry->second;
    report(name, "is not defined");
    return nullptr;
}

void Particles::report(std::string_view name, std::string_view problem) const {
    if (printsMessages)
        console_.print("Particles: \"{}\" {}", name, problem);
}

} // namespace zindle
