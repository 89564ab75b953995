// The presets of the particle library that the game has no use for. `FXLibrary::Initialize` defines their
// types.
#pragma once

#include "platform/particles/emitter.hpp"

namespace zindle {

/// Sparks, flash and smoke as well as the fireball.
void AttachExplosionLowPerformance(Audio& audio, Emitter& emitter);

// These go on, and sound, until the emitter is stopped.
void AttachExplosionEndless(Audio& audio, Emitter& emitter);
void AttachSparks(Audio& audio, Emitter& emitter);
void AttachFire(Audio& audio, Emitter& emitter);
void AttachHeavySmokeBright(Audio& audio, Emitter& emitter);
void AttachWaterFountain(Audio& audio, Emitter& emitter);
void AttachFog(Audio& audio, Emitter& emitter);

// These also turn the emitter downwards.
void AttachWaterfall(Audio& audio, Emitter& emitter);
void AttachRain(Audio& audio, Emitter& emitter);

} // namespace zindle
