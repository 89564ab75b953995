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
    double perObject; ///< in a frame, over the whole move; a node of the scene or a quad that it draws
};

/// The move plays out alike each time, so each of its frames has a median of its own.
class BusiestMove {
public:
    explicit BusiestMove(Size screen) : screen_(screen), frames_(framesOfMove) {}

    void replay() {
        StagedGame game(screen_);
        game.enter(Position::busiest);
        DrawList list;
        const auto timeFrame = [&] { return millisOf([&] { update(game.platform, list); }); };
        timeFrame();
        atRest_.push_back(timeFrame());
        game.run(clearingSwipe);
        for (auto& frame : frames_) {
            frame.push_back(timeFrame());
            objects_ += game.platform.stage.liveCount() + list.size();
        }
    }

    [[nodiscard]] MoveCost cost() const {
        std::vector<double> frames(framesOfMove);
        std::ranges::transform(frames_, frames.begin(), median);
        const auto replays = static_cast<double>(atRest_.size());
        return {median(atRest_), std::ranges::max(frames),
                std::reduce(frames.begin(), frames.end()) * replays / static_cast<double>(objects_)};
    }

private:
    Size screen_;
    std::vector<std::vector<double>> frames_;
    std::vector<double> atRest_;
    std::size_t objects_ = 0;
};

Figure measureBusiestFrame() {
    BusiestMove move(screenOf17Rows);
    for (int replay = 0; replay < replayCount; ++replay)
        move.replay();
    const MoveCost cost = move.cost();
    return {cost.busiestFrame, cost.atRest, 1, "ms"};
}

/// The two boards take turns, so that whatever else the machine does weighs on both alike.
Figure measureGrowth() {
    constexpr double nanosPerMilli = 1e6;
    constexpr double noise = 1.25;
    BusiestMove few(screenOf9Rows);
    BusiestMove many(screenOf34Rows);
    for (int replay = 0; replay < replayCount; ++replay) {
        few.replay();
        many.replay();
    }
    const double floor = few.cost().perObject * nanosPerMilli;
    return {many.cost().perObject * nanosPerMilli, floor, floor * noise, "ns"};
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
