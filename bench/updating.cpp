// The work of a frame without its drawing: timers, tweens, particles, rules and the list of quads.

#include "bench/allocations.hpp"
#include "bench/figure.hpp"
#include "bench/staged_game.hpp"
#include "programs/drive/screen_view.hpp"

#include <numeric>

namespace zindle {
namespace {

constexpr Size screenOf9Rows{768, 1024};
constexpr Size screenOf17Rows{1080, 2160};
constexpr Size screenOf34Rows{660, 3072};
constexpr int replayCount = 15;
constexpr std::size_t framesOfMove = 300;

void update(Platform& platform, DrawList& list) {
    platform.frame(frameTime);
    platform.stage.draw(list);
}

struct MoveCost {
    double atRest;
    double busiestFrame;
    double perObject; ///< in a frame, over the whole move
};

/// The move plays out alike each time, so each of its frames has a median of its own.
MoveCost measureBusiestMove(Size screen) {
    std::vector<std::vector<double>> samples(framesOfMove);
    std::vector<double> atRest;
    std::size_t objects = 0;
    for (int replay = 0; replay < replayCount; ++replay) {
        StagedGame game(screen);
        game.enter(Position::busiest);
        DrawList list;
        const auto timeFrame = [&] { return millisOf([&] { update(game.platform, list); }); };
        timeFrame();
        atRest.push_back(timeFrame());
        game.run(clearingSwipe);
        for (auto& frame : samples) {
            frame.push_back(timeFrame());
            objects += game.platform.stage.liveCount() + game.platform.particles.liveCount();
        }
    }
    std::vector<double> frames(framesOfMove);
    std::ranges::transform(samples, frames.begin(), median);
    return {median(atRest), std::ranges::max(frames),
            std::reduce(frames.begin(), frames.end()) * replayCount / static_cast<double>(objects)};
}

Figure measureBusiestFrame() {
    const MoveCost cost = measureBusiestMove(screenOf17Rows);
    return {cost.busiestFrame, cost.atRest, 1, "ms"};
}

Figure measureGrowth() {
    constexpr double nanosPerMilli = 1e6;
    constexpr double noise = 1.25;
    const double few = measureBusiestMove(screenOf9Rows).perObject * nanosPerMilli;
    return {measureBusiestMove(screenOf34Rows).perObject * nanosPerMilli, few, few * noise, "ns"};
}

Figure measureAllocations() {
    StagedGame game(phoneScreen);
    game.enter(Position::plain);
    for (Node* box : visibleIn<clsBox>(game.platform.stage.root()))
        game.platform.tweens.to(*box, {.time = 10s, .rotation = 360});

    DrawList list;
    std::vector<double> counts(framesOfMove);
    for (double& count : counts) {
        const std::size_t before = allocationCount();
        update(game.platform, list);
        count = static_cast<double>(allocationCount() - before);
    }
    return {median(counts), 0, 0, "calls"};
}

} // namespace

void addUpdatingFigures() {
    addFigure("updating the busiest frame, 8 x 17 board (floor: at rest)", measureBusiestFrame);
    addFigure("updating one object, 8 x 34 board (floor: 8 x 9)", measureGrowth);
    addFigure("allocating in a frame of running tweens and still texts", measureAllocations);
}

} // namespace zindle
