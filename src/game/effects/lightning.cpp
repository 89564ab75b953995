/*
 * Draws bolts that are forked anew in every frame until a shared flag or state ends them. The
 * caller sets `currentState` to `lightning`, or a new bolt is removed at its first frame without a
 * shape.
 */
#include "game/effects/lightning.hpp"

namespace zindle {
namespace {

constexpr int generations = 4;
constexpr int firstDisplacement = 100;
constexpr int splitsPerBranch = 3;
constexpr double branchLength = 0.7;
constexpr Rgba ice{173, 255, 255};
constexpr Rgba white{255, 255, 255};
constexpr Rgba faintIce{173, 255, 255, 127};

Point unitNormal(Point vector) {
    // Equal ends have no normal; returning the zero vector avoids a division by zero.
    return vector == Point{} ? vector : Point{vector.y, -vector.x} * (1 / length(vector));
}

class Bolt final : public Node {
public:
    BoltShape shape;

    [[nodiscard]] Rect bounds() const override { return {}; }

protected:
    void paint(DrawList& list, const Paint& paint) const override {
        for (const Stroke& stroke : shape.strokes())
            stroke.draw(list, paint);
    }
};

} // namespace

void BoltShape::fork(Point from, Point to, double thickness, Random& random) {
    strokes_.assign({Stroke{from, to}});
    for (int generation = 0; generation < generations; ++generation) {
        // The sideways shift halves each time: 100, 50, 25, 12.
        const int bound = firstDisplacement >> generation;
        halves_.clear();
        for (const Stroke& stroke : strokes_) {
            const Point middle = (stroke.from + stroke.to) * 0.5 +
                                 unitNormal(stroke.to - stroke.from) * random.between(-bound, bound);
            halves_.push_back({stroke.from, middle, 8 * thickness, ice});
            halves_.push_back({middle, stroke.to, 4 * thickness, white});
            // About one stroke in three also grows a branch. Each stroke becomes two or three, so
            // four generations give 16 to 81.
            if (random.between(1, splitsPerBranch) == 1)
                halves_.push_back(
                    {middle, middle + (middle - stroke.from) * branchLength, 3 * thickness, faintIce});
        }
        std::swap(strokes_, halves_);
    }
}

void Lightning::newLightning(Point from, Point to) {
    oneCycleDone = false;
    Bolt& bolt = add<Bolt>();
    timers_.everyFrame(bolt, [this, &bolt, from, to] {
        if (!oneCycleDone && currentState == GameStates::lightning) {
            bolt.shape.fork(from, to, thickness_, flicker_);
            return;
        }
        // Leaving the `lightning` state makes the other bolts end as well when their turn comes.
        currentState = GameStates::inGame;
        bolt.remove();
    });
}

} // namespace zindle
