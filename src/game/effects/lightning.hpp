// Lightning bolts: jagged lines that take a new shape in every frame, and that all end together.
#pragma once

#include "platform/display/shapes.hpp"
#include "platform/random.hpp"
#include "platform/time/timers.hpp"

namespace zindle {

enum class GameStates { menu, pause, gameOver, levelSelection, lightning, inGame };

/// The strokes of one bolt. It keeps their storage from shape to shape, since a bolt changes in every frame.
class BoltShape {
public:
    /// A new shape, by midpoint displacement. `thickness` multiplies the widths of its strokes.
    void fork(Point from, Point to, double thickness, Random& random);

    [[nodiscard]] const std::vector<Stroke>& strokes() const { return strokes_; }

private:
    std::vector<Stroke> strokes_;
    std::vector<Stroke> halves_;
};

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
