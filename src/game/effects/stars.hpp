// The game's own particles: stars at the finger and over cleared boxes, and the sparks of bonus boxes.
#pragma once

#include "toolkit/ui.hpp"

#include <string>

namespace zindle {

class Emitter;
class Group;
struct EmitterParams;
struct Point;

/// Defines the game's own particle types, at start-up and for every field.
void defineGameParticles(Ui& ui);
/// Those, and the one that only the field uses.
void defineFieldParticles(Ui& ui);

/// An emitter under a name of its own that begins with `prefix`.
Emitter& createUniqueEmitter(Ui& ui, Group& parent, std::string_view prefix, const EmitterParams& params);

/// The burst over a cleared box.
void burstStars(Ui& ui, Group& parent, Point at);

} // namespace zindle
