/*
 * Registers a set of particle types by name and holds references to the pictures and sounds that
 * go with them. FireballBright is written out in full, and the other types are expanded from a
 * compact table by typeOf. Initialize has to run before an emitter can use these names, and
 * CleanUp drops the media references but leaves the types defined.
 */
#include "game/effects/fx_library.hpp"

#include <array>

namespace zindle {
namespace {

constexpr std::string_view folder = "img_final/Particle_Images/";

// Initialize loads this list, while typeOf builds its paths from the table. A picture new to the
// table must therefore be added here too if it is to be loaded in advance.
constexpr std::array pictureNames{"smoke1_light_dark.png",
                                  "fireball_medium.png",
                                  "fireball_bright.png",
                                  "smoke_whispery_bright.png",
                                  "fire.png",
                                  "smoke_heavy_bright.png",
                                  "smoke_heavy_dark.png",
                                  "water_spray.png",
                                  "water_fountain.png",
                                  "spark_with_trail.png",
                                  "flare.png",
                                  "electric_spark.png",
                                  "red_spark.png"};

// Named once because both the list below and AttachExplosionHighPerformance load it, and the two
// must mean the same file.
constexpr std::string_view blastSound = "sound/wizart3.wav";
constexpr std::array<std::string_view, 7> soundNames{
    blastSound,        "Sounds/sparks.aac",    "Sounds/explosion_long.aac",
    "Sounds/fire.aac", "Sounds/waterfall.aac", "Sounds/rain.aac",
    "Sounds/wind.aac"};

std::string pathOf(std::string_view picture) {
    return fmt::format("{}{}", folder, picture);
}

// Kept apart from the table because it sets things that typeOf does not, such as a fade-in, a
// variation of alpha and a slowing speed, and because it emits from a circle where typeOf uses a
// line.
ParticleType fireballBright() {
    return {.image = pathOf("fireball_bright.png"),
            .size = {64, 64},
            .directionSpread = 360,
            .speed = 75,
            .speedVariation = 15,
            .speedChange = -2,
            .rotationSpread = 360,
            .rotationChange = -20,
            .followsEmitterRotation = false,
            .alphaVariation = 0.15,
            .fadeIn = 2,
            .fadeOut = -3,
            .fadeOutDelay = 300ms,
            .scale = 0.1,
            .scaleVariation = 0.2,
            .scaleIn = 3,
            .scaleOut = -0.01,
            .scaleOutDelay = 500ms,
            .emission = Emission::circle,
            .emissionRadius = 30,
            .life = 2000ms};
}

/// The other types are all either a puff that swells and turns, or a streak that points along its way.
struct Preset {
    // Decides the spin, the growth and the starting scale in typeOf. A puff starts at any angle
    // and keeps turning; a streak has no spin of its own and turns with its motion.
    enum Form { puff, streak };

    std::string_view name;
    std::string_view picture;
    Form form;
    Size size;
    double spread;
    double speed;
    double weight;
    double lineRadius;
    Millis life;
    // The table fills the fields by position, so their order must match its columns. These last
    // two have defaults and most rows leave them out; a row that sets `haze` must also spell out
    // its blend, as Fog does.
    Blend blend = Blend::normal;
    double haze = 1; ///< so many times as large, and as faint
};

// clang-format off
constexpr std::array<Preset, 15> presets{{
    {"ExplosionSmoke",    "smoke1_light_dark.png",     Preset::puff,   {64, 64},   360, 50,  0,   0,   1800ms},
    {"ExplosionSparks",   "spark_with_trail.png",      Preset::streak, {8, 32},    360, 320, 0.5, 0,   900ms, Blend::add},
    {"ExplosionFlash",    "flare.png",                 Preset::puff,   {128, 128}, 360, 0,   0,   0,   300ms, Blend::add},
    {"ElectricSparks",    "electric_spark.png",        Preset::streak, {8, 32},    120, 260, 1,   0,   800ms, Blend::add},
    {"LightSmoke",        "smoke_whispery_bright.png", Preset::puff,   {64, 64},   30,  50,  0,   0,   2500ms},
    {"Fire",              "fire.png",                  Preset::puff,   {64, 64},   20,  110, 0,   20,  900ms, Blend::add},
    {"FireSparks",        "red_spark.png",             Preset::streak, {8, 32},    40,  170, 0,   20,  1200ms, Blend::add},
    {"HeavySmokeBright",  "smoke_heavy_bright.png",    Preset::puff,   {64, 64},   25,  70,  0,   10,  3000ms},
    {"HeavySmokeDark",    "smoke_heavy_dark.png",      Preset::puff,   {64, 64},   25,  60,  0,   10,  3000ms},
    {"WaterFountain",     "water_fountain.png",        Preset::puff,   {64, 64},   15,  300, 1,   0,   1800ms},
    {"WaterSpray",        "water_spray.png",           Preset::puff,   {64, 64},   45,  220, 1,   0,   1400ms},
    {"WaterfallFountain", "water_fountain.png",        Preset::puff,   {64, 64},   5,   20,  1,   60,  1800ms},
    {"WaterfallSpray",    "water_spray.png",           Preset::puff,   {64, 64},   60,  40,  0.6, 60,  1800ms},
    {"Rain",              "electric_spark.png",        Preset::streak, {8, 32},    2,   700, 0.3, 400, 1600ms},
    {"Fog",               "smoke_whispery_bright.png", Preset::puff,   {64, 64},   360, 12,  0,   300, 5000ms, Blend::normal, 3},
}};
// clang-format on

ParticleType typeOf(const Preset& preset) {
    const bool isPuff = preset.form == Preset::puff;
    // The fraction must survive this division: 900 ms is 0.9. Cut to a whole number it would be 0,
    // and the rates below would be infinite.
    const double seconds = preset.life / 1s;
    // Rates are derived from the life so that each effect ends with the particle. A life of 1800
    // ms gives a fadeOut of -1.11 per second from 900 ms on, which takes alpha from 1 to 0 in the
    // 0.9 s left. Fog, with a haze of 3 and a life of 5 s, starts at an alpha of 0.33 and loses
    // 0.133 per second over 2.5 s, which also ends at 0. A puff's scaleIn adds up to 1.5 over a
    // whole life, whatever its length.
    return {.image = pathOf(preset.picture),
            .size = preset.size,
            .directionSpread = preset.spread,
            .speed = preset.speed,
            .speedVariation = preset.speed / 4,
            .rotationSpread = isPuff ? 360.0 : 0,
            .rotationChange = isPuff ? 20.0 : 0,
            .turnsWithMotion = !isPuff,
            .alpha = 1 / preset.haze,
            .fadeOut = -2 / seconds / preset.haze,
            .fadeOutDelay = preset.life / 2,
            .scale = (isPuff ? 0.5 : 1) * preset.haze,
            .scaleVariation = 0.25,
            .scaleIn = isPuff ? 1.5 / seconds : 0,
            .weight = preset.weight,
            .emission = Emission::line,
            .emissionRadius = preset.lineRadius,
            .life = preset.life,
            .blend = preset.blend};
}

} // namespace

void FXLibrary::Initialize() {
    // An empty picture list stands for both lists, so a second call loads nothing again, but a
    // call after CleanUp does. The types below are passed on in every call.
    if (pictures_.empty()) {
        for (const std::string_view name : pictureNames)
            pictures_.push_back(platform_.pictures.load(pathOf(name)));
        for (const std::string_view name : soundNames)
            sounds_.push_back(platform_.audio.load(name));
    }
    platform_.particles.defineType("FireballBright", fireballBright());
    for (const Preset& preset : presets)
        platform_.particles.defineType(preset.name, typeOf(preset));
}

void FXLibrary::CleanUp() {
    pictures_.clear();
    sounds_.clear();
}

void FXLibrary::AttachExplosionHighPerformance(Emitter& emitter) const {
    // The type name must match the one given in Initialize. The sound is loaded by its path and
    // not taken from `sounds_`, so CleanUp does not matter to it. Starting the emitter is left to
    // the caller.
    emitter.attach("FireballBright", {.rate = 30, .duration = 400ms});
    emitter.setSound({.sound = platform_.audio.load(blastSound)});
}

} // namespace zindle
