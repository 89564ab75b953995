/*
 * Checks on every frame how long the player has been idle, and after a long enough wait moves a
 * hand along a swipe that `findHint` proposes. `checkIdle` goes through `activeHelp` to
 * `showHandSlash`, and counts its tries. Once the limit is reached nothing more is shown by itself
 * until `wake` resets the count.
 */
#include "game/field/hints.hpp"

#include "core/config.hpp"
#include "core/user_data.hpp"
#include "platform/platform.hpp"

namespace zindle {
namespace {

constexpr int idleSeconds = 8;
constexpr int tryLimit = 11;
constexpr auto gestureTime = 1000ms;

struct HandPose {
    double rotation;
    Point shift;
};

/// The hand reaches in from a side where it stays on the screen.
HandPose poseFor(Hint hint, Extent extent) {
    // Equal columns mean a vertical swipe. On a board 7 wide, columns 6 and 7 take the first pose
    // and columns 1 to 5 the second.
    if (hint.from.xPos == hint.to.xPos)
        return hint.from.xPos >= extent.xDim - 1 ? HandPose{90, {-120, -30}} : HandPose{-90, {30, -60}};
    return hint.from.yPos == extent.yDim ? HandPose{180, {-45, -120}} : HandPose{0, {-22.5, 30}};
}

} // namespace

Hints::Hints(GameServices& game, const BoxGrid& boxes)
    : ui_(game.ui), userData_(game.core.userData), boxes_(boxes) {
    // Without this the clock would count from 0, and the first check could take the player for
    // long idle.
    restartClock();
    restoreHint();
}

void Hints::activeHelp() {
    if (!userData_.gameSetting.showHowToPlay || !boxes_)
        return;
    if (const auto hint = findHint(boxes_->board()))
        showHandSlash(*hint);
}

void Hints::showHandSlash(Hint hint) {
    removeChildren();
    toFront();
    const Transform board = boxes_->toScreen();
    // Taking over the board's origin and scale lets the hand be placed in field units, 90 to a
    // cell.
    setPosition(board.origin);
    xScale = board.xAxis.x;
    yScale = board.yAxis.y;

    auto& hand = add<Image>(ui_.platform.pictures.load(ui_.config.path_image + "hand.png"));
    const HandPose pose = poseFor(hint, boxes_->extent());
    hand.rotation = pose.rotation;
    // Subtracting the first cell's corner removes the margin: cell {3, 2} adds {184, 94} - {4, 4}
    // = {180, 90}.
    const Point start =
        hand.bounds().size().centre() + pose.shift + cellCorner(hint.from) - cellCorner({1, 1});
    // A difference, not a place: one cell to the right gives {90, 0}.
    const Point way = cellCorner(hint.to) - cellCorner(hint.from);
    clsAnime(ui_).jump().moveFromTo(hand, {.xFrom = start.x,
                                           .yFrom = start.y,
                                           .xTo = way.x,
                                           .yTo = way.y,
                                           .time = gestureTime,
                                           .onComplete = [&hand] { hand.remove(); }});
}

void Hints::restartClock() {
    moveBoxEndTime_ = ui_.platform.clock.wallSeconds();
}

void Hints::wake() {
    restartClock();
    tries_ = 0;
}

void Hints::cancelHint() {
    idleCheck_.cancel();
    removeChildren();
}

void Hints::restoreHint() {
    // A second call while the check is pending must not replace it.
    if (!idleCheck_.isPending())
        idleCheck_ = ui_.platform.timers.everyFrame(*this, [this] { checkIdle(); });
}

void Hints::checkIdle() {
    // The limit is exclusive: a difference of 8 seconds still waits, and 9 goes on.
    if (tries_ == tryLimit || ui_.platform.clock.wallSeconds() - moveBoxEndTime_ <= idleSeconds)
        return;
    if (userData_.isHintOn == 1 && userData_.isHintAvailable == 1) {
        // `activeHelp` does nothing while this is off, so it is raised for the one call and is
        // false afterwards, whatever it was before.
        userData_.gameSetting.showHowToPlay = true;
        activeHelp();
        userData_.gameSetting.showHowToPlay = false;
    }
    // The wait and the try count even if hints are off or no swipe was found.
    restartClock();
    ++tries_;
}

} // namespace zindle
