/*
 * Runs a fireworks display on the platform's shared particle system. The constructor defines three
 * particle types, places a launcher at the foot of the screen and two explosion emitters in the
 * sky, and hooks up two callbacks. From then on, step runs each frame and now and then launches a
 * rocket, and the death of a rocket calls explode at the place where it died. Types and emitters
 * are found by name, so a second display takes over the names of the first.
 */
#include "dormant/menus/fireworks.hpp"

#include "core/config.hpp"

namespace zindle {
namespace {

// At 60 frames a second, one launch in 90 frames is one every 1.5 seconds on average.
constexpr int framesPerLaunch = 90; // on average
// Which number is chosen makes no difference, as long as it lies within 1 to framesPerLaunch;
// outside that, nothing would be launched.
constexpr int launchDraw = 10;      // the one of those draws that launches
constexpr int widestTilt = 15;
constexpr double launchVolume = 0.3;
constexpr double bangVolume = 0.1;
constexpr int bangChannel = 30;
constexpr ColourChange dimming{-100, -100, -100};

/// What the three types share: they fade in from next to nothing and add their light to the sky.
ParticleType glowing(const Config& config, ParticleType type) {
    // The types below name their pictures relative to the image path, which is put in front here.
    // The fields set here overwrite whatever a type brought along.
    type.image = config.path_image + type.image;
    type.alpha = 0;
    type.alphaVariation = 0.25;
    type.fadeIn = 2;
    type.isRemovedOffScreen = true;
    type.blend = Blend::add;
    return type;
}

ParticleType rocket() {
    // The orange start colour is a default only: launch paints the type anew before each rocket.
    return {.image = "fireworks/rocket.png",
            .size = {16, 128},
            .directionSpread = 15,
            .speed = 472.5,
            .speedVariation = 50,
            .fadeOut = -3,
            .fadeOutDelay = 1000ms,
            .scale = 0.01,
            .scaleVariation = 0.25,
            .scaleIn = 0.75,
            .life = 2000ms,
            .startColour = {255, 128, 0}};
}

ParticleType starsAndSmoke() {
    return {.image = "fireworks/stars.png",
            .size = {768, 768},
            .directionSpread = 360,
            .speed = 20,
            .speedVariation = 20,
            .rotationSpread = 360,
            .fadeOut = -0.75,
            .fadeOutDelay = 1500ms,
            .scale = 0.45,
            .scaleVariation = 0.15,
            .scaleIn = 0.1,
            .weight = 0.01,
            .life = 3000ms,
            .colourChange = dimming};
}

ParticleType explosion() {
    return {.image = "fireworks/explosion.png",
            .size = {256, 256},
            .directionSpread = 330,
            .speed = 65,
            .speedVariation = 185,
            .speedChange = -1,
            .rotationSpread = 360,
            .turnsWithMotion = true,
            .fadeOut = -0.85,
            .fadeOutDelay = 500ms,
            .scale = 0.01,
            .scaleVariation = 0.2,
            .scaleIn = 0.5,
            .emission = Emission::disc,
            .emissionRadius = 30,
            .life = 4000ms,
            .colourChange = dimming};
}

} // namespace

// The sound is loaded through platform_, so that member must be declared before bang_ in the
// class.
clsFireworks::clsFireworks(Ui& ui)
    : platform_(ui.platform), bang_(platform_.audio.load("sound/fireworks/fireworks_explode.aac")) {
    Particles& particles = platform_.particles;
    particles.defineType("Rocket", glowing(ui.config, rocket()));
    particles.defineType("StarsAndSmoke", glowing(ui.config, starsAndSmoke()));
    particles.defineType("Explosion", glowing(ui.config, explosion()));

    const Size screen = platform_.stage.size();
    launcher_ = addEmitter("Launcher", {.at = {screen.width / 2, screen.height}});
    launcher_->attach("Rocket", {.rate = 1});
    launcher_->setSound({.sound = platform_.audio.load("sound/fireworks/fireworks_launch.aac"),
                         .options = {.volume = launchVolume}});

    // The centre is only a first position, since explode moves an emitter to the dead rocket's
    // place before it fires.
    const EmitterParams inTheSky{.at = screen.centre(), .rotation = 180};
    explosions_ = {addEmitter("Explosion1", inTheSky), addEmitter("Explosion2", inTheSky)};
    for (const Handle<Emitter>& emitter : explosions_) {
        emitter->attach("StarsAndSmoke", {.rate = 3});
        emitter->attach("Explosion", {.rate = 25});
    }

    // Without its launcher, which a clean-up or a later display takes, this display is over.
    particles.onDeath(*launcher_, "Rocket", [this](Point at) { explode(at); });
    frames_ = platform_.timers.everyFrame(*launcher_, [this] { step(); });
}

Emitter& clsFireworks::addEmitter(std::string_view emitterName, const EmitterParams& params) {
    // The name must be free before it is used again. Removing an earlier display's launcher here
    // also ends that display.
    if (Emitter* earlier = platform_.particles.emitter(emitterName))
        earlier->remove();
    return platform_.particles.createEmitter(*this, emitterName, params);
}

void clsFireworks::step() {
    // The draw is made anew in each frame, so launches come at uneven intervals, and two can
    // follow closely.
    if (platform_.random.between(1, framesPerLaunch) == launchDraw)
        launch();
    // A running game has the updates switched on, and a second one would double the pace of its particles.
    if (!platform_.particles.isUpdating())
        platform_.particles.update();
}

void clsFireworks::launch() {
    // The colour belongs to the type and not to one rocket, so it is set just before the firing
    // that is to use it.
    paintLightly("Rocket");
    // Tilts the launcher by up to 15 degrees to either side; the rocket type's own directionSpread
    // comes on top of that.
    launcher_->rotation = platform_.random.between(-widestTilt, widestTilt);
    launcher_->fire();
}

void clsFireworks::explode(Point at) {
    // The bang has a fixed channel, unlike the launch sound, which belongs to the launcher.
    platform_.audio.playOn(bangChannel, bang_, {.volume = bangVolume}, SoundKind::effect);
    paintLightly("StarsAndSmoke");
    paintLightly("Explosion");
    explosions_.front()->setPosition(at);
    explosions_.front()->fire();
    // The emitters take turns, so the next explosion does not move the one that has just fired.
    // Two rockets that die close together burst in two places; a third uses the first emitter
    // again.
    std::swap(explosions_.front(), explosions_.back());
}

void clsFireworks::paintLightly(std::string_view type) const {
    // Each channel is drawn separately from the upper half of the range, which gives pale, bright
    // colours: a fraction of 0.5 makes 128 + 64 = 192.
    const auto light = [this] { return 128 + 128 * platform_.random.fraction(); };
    platform_.particles.setStartColour(type, {light(), light(), light()});
}

} // namespace zindle
