/*
 * Defines the particle types of the game and the field, and makes emitters that use them. Types
 * are registered by name and must be defined before an emitter attaches them, as burstStars does
 * with FairyDust2. Picture paths are formed by plain joining, so `path_image` has to end with its
 * separator.
 */
#include "game/effects/stars.hpp"

#include "core/config.hpp"
#include "platform/platform.hpp"

namespace zindle {

void defineGameParticles(Ui& ui) {
    Particles& particles = ui.platform.particles;
    const std::string& folder = ui.config.path_image;

    // Grows from nothing and shrinks back: at 5 per second the first 250 ms add 1.25, and the last
    // 250 ms take it off again, just as the life ends.
    const ParticleType fairyDust{.image = folder + "effects/colored_stars.png",
                                 .size = {50, 50},
                                 .directionSpread = 360,
                                 .speed = 250,
                                 .turnsWithMotion = true,
                                 .scale = 0,
                                 .scaleIn = 5,
                                 .maxScale = 5,
                                 .scaleOut = -5,
                                 .scaleOutDelay = 250ms,
                                 .isRemovedOffScreen = true,
                                 .life = 500ms};
    particles.defineType("FairyDust", fairyDust);
    particles.defineType("FairyDust2", fairyDust);

    // Starts invisible and is fully lit after 0.5 s. The fade from 1000 ms on takes another 0.5 s,
    // so a spark is dark by 1500 ms, before its life ends. Green and blue fall faster than red,
    // which shifts the colour towards red.
    const ParticleType sparks{.image = folder + "flame3.png",
                              .size = {8, 16},
                              .followsEmitterRotation = false,
                              .alpha = 0,
                              .fadeIn = 2,
                              .fadeOut = -2,
                              .fadeOutDelay = 1000ms,
                              .scale = 0.5,
                              .scaleVariation = 0.5,
                              .scaleIn = 0.1,
                              .scaleOut = -2,
                              .scaleOutDelay = 500ms,
                              .weight = 0.2,
                              .emission = Emission::line,
                              .emissionRadius = 20,
                              .isRemovedOffScreen = true,
                              .life = 2000ms,
                              .blend = Blend::add,
                              .colourChange = {-20, -75, -75}};
    particles.defineType("SparkParticles", sparks);
}

void defineFieldParticles(Ui& ui) {
    // A field therefore needs only this one call to have the shared types as well as its own.
    defineGameParticles(ui);
    const std::string& folder = ui.config.path_image;
    // Growth stops at a scale of 1.2. Shrinking by 5 per second over the last 200 ms takes off 1,
    // so a star is at about 0.2 when its life ends.
    const ParticleType fairyDustExplosion{.image = folder + "effects/blue_stars.png",
                                          .size = {20, 20},
                                          .directionSpread = 360,
                                          .speed = 150,
                                          .speedVariation = 30,
                                          .rotationSpread = 23,
                                          .turnsWithMotion = true,
                                          .scaleIn = 3,
                                          .maxScale = 1.2,
                                          .scaleOut = -5,
                                          .scaleOutDelay = 500ms,
                                          .isRemovedOffScreen = true,
                                          .life = 700ms};
    ui.platform.particles.defineType("FairyDustExplosion", fairyDustExplosion);
}

Emitter& createUniqueEmitter(Ui& ui, Group& parent, std::string_view prefix, const EmitterParams& params) {
    Platform& platform = ui.platform;
    std::string name;
    // The lookup, not the random number, makes the name unique. The parts are joined without a
    // separator, so 4 with 21000 and 42 with 1000 give the same digits; a name that is taken is
    // drawn again.
    do
        name = fmt::format("{}{}{}", prefix, platform.random.between(1, 1'000'000),
                           platform.clock.wallSeconds());
    while (platform.particles.emitter(name));
    return platform.particles.createEmitter(parent, name, params);
}

void burstStars(Ui& ui, Group& parent, Point at) {
    // The emitter deletes itself, so nothing here keeps it. It gets its particles and scale before
    // it is started.
    Emitter& burst = createUniqueEmitter(ui, parent, "explosion_", {.at = at, .deletesItself = true});
    burst.attach("FairyDust2", {.rate = 50, .duration = 100ms});
    burst.setScale(ui.config.mapScale);
    burst.start();
}

} // namespace zindle
