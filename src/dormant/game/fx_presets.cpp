/*
 * Dresses an emitter that the caller made with a mix of particle streams and a sound to match. The
 * first explosion gives its streams short durations of their own. The other presets share
 * attachEndless, which differs from call to call only in the sound file and the list of types and
 * rates. Two of them also set the emitter's rotation before that.
 */
#include "dormant/game/fx_presets.hpp"

namespace zindle {
namespace {

constexpr double downwards = 180;
constexpr std::string_view longBlast = "Sounds/explosion_long.aac";

struct Stream {
    std::string_view type;
    double rate;
};

// Attaches each listed stream with the longest duration there is, and one looping sound for them
// all. As the loop has no end of its own, stopsWithEmitter is what silences it.
void attachEndless(Audio& audio, Emitter& emitter, std::string_view sound,
                   std::initializer_list<Stream> streams) {
    for (const auto& [type, rate] : streams)
        emitter.attach(type, {.rate = rate, .duration = Millis::max()});
    emitter.setSound({.sound = audio.load(sound),
                      .stopsWithEmitter = true,
                      .options = {.loops = PlayOptions::forever, .fadeIn = 500ms}});
}

} // namespace

void AttachExplosionLowPerformance(Audio& audio, Emitter& emitter) {
    // The smoke waits 200 ms and then streams for 500 ms, so it is given off until 700 ms, after
    // the flash (100 ms), the sparks (200 ms) and the fireball (400 ms) have stopped.
    emitter.attach("ExplosionSmoke", {.rate = 20, .duration = 500ms, .delay = 200ms});
    emitter.attach("FireballBright", {.rate = 60, .duration = 400ms});
    emitter.attach("ExplosionSparks", {.rate = 150, .duration = 200ms});
    emitter.attach("ExplosionFlash", {.rate = 20, .duration = 100ms});
    emitter.setSound({.sound = audio.load(longBlast)});
}

void AttachExplosionEndless(Audio& audio, Emitter& emitter) {
    attachEndless(audio, emitter, longBlast,
                  {{"ExplosionSmoke", 4}, {"FireballBright", 20}, {"ExplosionSparks", 20}});
}

void AttachSparks(Audio& audio, Emitter& emitter) {
    attachEndless(audio, emitter, "Sounds/sparks.aac", {{"ElectricSparks", 50}});
}

void AttachFire(Audio& audio, Emitter& emitter) {
    attachEndless(audio, emitter, "Sounds/fire.aac", {{"LightSmoke", 2}, {"Fire", 25}, {"FireSparks", 6}});
}

void AttachHeavySmokeBright(Audio& audio, Emitter& emitter) {
    attachEndless(audio, emitter, "Sounds/wind.aac", {{"HeavySmokeDark", 2}, {"HeavySmokeBright", 6}});
}

void AttachWaterFountain(Audio& audio, Emitter& emitter) {
    attachEndless(audio, emitter, "Sounds/waterfall.aac", {{"WaterFountain", 20}, {"WaterSpray", 12}});
}

void AttachFog(Audio& audio, Emitter& emitter) {
    attachEndless(audio, emitter, "Sounds/wind.aac", {{"Fog", 8}});
}

void AttachWaterfall(Audio& audio, Emitter& emitter) {
    // Replaces whatever rotation the emitter had, so a caller that wants another direction must
    // set it after this call.
    emitter.rotation = downwards;
    attachEndless(audio, emitter, "Sounds/waterfall.aac",
                  {{"WaterfallFountain", 30}, {"WaterfallSpray", 12}});
}

void AttachRain(Audio& audio, Emitter& emitter) {
    emitter.rotation = downwards;
    attachEndless(audio, emitter, "Sounds/rain.aac", {{"Rain", 60}});
}

} // namespace zindle
