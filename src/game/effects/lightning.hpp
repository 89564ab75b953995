// Lightning bolts: jagged lines that take a new shape in every frame, and that all end together.
#pragma once

#include "platform/display/shapes.hpp"
#include "platform/random.hpp"
#include "platform/time/timers.hpp"

namespace zindle {

enum class GameStates { menu, pause, gameOver, levelSelection, lightning, inGame };

/// One shape of a bolt, by midpoint displacement. `thickness` multiplies the widths of its strokes.
std::vector<Stroke> forkBolt(Point from, Point to, double thickness, Random& random);

/// Holds the bolts that are on the screen. Its coordinates are the screen's.
class Lightning final : public Group {
public:
    Lightning(Timers& timers, double thickness) : timers_(timers), thickness_(thickness) {}

    /// True ends every bolt at its next frame.
    bool oneCycleDone = false;
    /// Bolts last only while it is `lightning`.
    GameStates currentState = GameStates::menu;

    /// The bolt shows from the next frame on.
    void newLightning(Point from, Point to);

private:
    Timers& timers_;
    double thickness_;
    Random flicker_{1}; // its own, so that the frame rate has no say in the game's luck
};

} // namespace zindle
