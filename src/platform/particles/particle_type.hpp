// How the particles of one type are born, move, change and end.
#pragma once

#include "platform/display/draw_list.hpp"
#include "platform/time/clock.hpp"

#include <optional>
#include <string>

namespace zindle {

/// Where particles are born: at the emitter, on a line across its direction, on a circle around it, or
/// anywhere inside that circle.
enum class Emission { point, line, circle, disc };

struct ColourChange {
    double red = 0;
    double green = 0;
    double blue = 0;
};

/// Speeds and changes are per second, angles in degrees. A variation is a random extra up to that much.
struct ParticleType {
    std::string image; ///< the full name of a picture of the application's files
    Size size;

    double directionSpread = 0; ///< centred on the emitter's direction, which is upwards at rotation 0
    double speed = 0;
    double speedVariation = 0;
    double speedChange = 0; ///< relative; negative slows

    double rotationSpread = 0;
    double rotationChange = 0;
    bool turnsWithMotion = false; ///< the top of the picture leads, whatever the other rotations say
    bool followsEmitterRotation = true;

    double alpha = 1;
    double alphaVariation = 0;
    double fadeIn = 0;
    double fadeOut = 0; ///< negative
    Millis fadeOutDelay = Millis::max();

    double scale = 1;
    double scaleVariation = 0;
    double scaleIn = 0;
    std::optional<double> maxScale;
    double scaleOut = 0; ///< negative
    Millis scaleOutDelay = Millis::max();

    double weight = 0; ///< its share of gravity
    Emission emission = Emission::point;
    double emissionRadius = 0;
    bool isRemovedOffScreen = false;
    Millis life = 1000ms;

    Blend blend = Blend::normal;
    Rgba startColour;
    ColourChange colourChange;
};

} // namespace zindle
