/*
 * Sets out boards, turns touches into moves and steps back through the classic game. A touch goes
 * through the swipe input and the rules to boxMoveTo(), and the follow-up work is timed from
 * there. New, loaded and restored boards pass through replaceBoard(), which settles what the old
 * board left open. maximaze() belongs before init(), because it leaves an empty board of the
 * extent that init() then fills.
 */
#include "game/field/box_field.hpp"

#include "core/config.hpp"
#include "core/user_data.hpp"
#include "game/effects/fx_library.hpp"
#include "game/effects/stars.hpp"
#include "game/rules/luck.hpp"
#include "game/rules/opening.hpp"

namespace zindle {
namespace {

constexpr auto balloonDelay = 400ms;

/// Leaving blitz forgets every particle type, so each field defines them anew before it makes an emitter.
FingerTrail& startEffects(GameServices& game, Group& overlay) {
    game.fxLibrary.Initialize();
    defineFieldParticles(game.ui);
    game.ui.platform.particles.startUpdates();
    return overlay.add<FingerTrail>(game.ui, game.core.player.sound);
}

} // namespace

// Members are built in the header's order. The lines, tints and boxes are added in turn, so the
// boxes lie on top, and startEffects() runs before init() makes the first box.
clsBoxField::clsBoxField(GameServices& game, GameMode mode, Group& overlay)
    : game_(game), platform_(game.ui.platform), userData_(game.core.userData), mode_(mode),
      state_(userData_.gameSetting.of(mode)), setka_(add<GridLines>(game.ui)),
      tints_(add<CellTints>(game.ui)), boxes_(add<BoxGrid>(game, baseExtent(game.ui.config.screen.type))),
      lightning_(overlay.add<Lightning>(platform_.timers, game.ui.config.mapScale)),
      celebration_(overlay.add<Celebration>(game, mode, *this)), hints_(overlay.add<Hints>(game, boxes_)),
      input_(*this, setka_, startEffects(game, overlay)),
      demolition_(game, boxes_, *lightning_,
                  {.onPoints = [this](int points) { addPoints(points); },
                   .onCellEmptied =
                       [this] {
                           updateBoxRect();
                           noticeEmptyBoard();
                       },
                   .onChainEnd =
                       [this] {
                           // Balances the increment in resolveMove(). Whatever is still counted
                           // when the board goes is settled by reportCutChains().
                           --openChains_;
                           reportScore();
                       }}),
      records_(game.core, boxes_), tutorial_(game, *this, overlay, links) {
    fixedBounds = Rect::at({}, referenceSize(game.ui.config.screen.type));
    onTouch = [this](const Touch& event) {
        // Boxes return false from their own handlers so that the touch gets here, where it ends.
        touch(event);
        return true;
    };
}

void clsBoxField::onRemove() {
    reportCutChains();
    platform_.particles.stopUpdates();
    platform_.particles.clear();
}

void clsBoxField::maximaze(double reserve) {
    const Screen& screen = game_.ui.config.screen;
    const double room = screen.height - reserve - y;
    const Extent base = baseExtent(screen.type);
    // Needs the old yScale, so it must come before the assignment below.
    const Extent extent = fittedExtent(screen.type, room - height() * yScale);

    // The vertical lines span the field's own height and the rows added to it, and one row more on a large
    // screen, whose base rows reach past that height.
    const int linedRows = extent.yDim - base.yDim + (screen.type == ScreenType::large ? 1 : 0);
    const double lineLength = height() + linedRows * cellPitch;
    // Stretches the rows to fill the room exactly. With a screen height of 1000, a reserve of 80
    // and y at 120, the room is 800; eight rows then get 100 pixels each.
    yScale = room / (extent.yDim * cellPitch);
    boxes_.replace(Board(extent));
    setka_.layOut(extent, {width(), lineLength});
}

// A classic game at step 0 starts anew, and at a later step it loads its record. If that fails,
// the board is left empty, and the check set off by replaceBoard() adds boxes a second later.
void clsBoxField::init() {
    if (!isClassic())
        resetArrayBoxField();
    else if (state_.step == 0)
        startClassicGame();
    else if (!load(state_.step))
        replaceBoard(Board(boxes_.extent()));

    if (isClassic())
        hints_->activeHelp();
    hints_->restartClock();
}

void clsBoxField::initNewGame() {
    reportCutChains(); // while the score is that of the game they belong to
    // Step 0 is what makes init() start a new classic game instead of loading a record.
    state_.step = 0;
    state_.score = 0;
    init();
}

void clsBoxField::resetArrayBoxField() {
    replaceBoard(Board(boxes_.extent())); // puts the tints out, or they would keep the old board's colours
    dealBoard(randomBoard(boxes_.extent(), platform_.random));
}

void clsBoxField::startClassicGame() {
    if (userData_.gameSetting.isFirstStart == 1) {
        const Lesson lesson = firstStartBoard(boxes_.extent());
        dealBoard(lesson.board);
        tutorial_.showFirstMove(lesson.balloonBox);
    } else {
        dealBoard(randomBoard(boxes_.extent(), platform_.random));
    }
    records_.save({});
    if (links.scoreCounter)
        links.scoreCounter->setInstant(0);
}

// Dealt boxes pop up from a speck, while those of a loaded board simply stand there.
void clsBoxField::dealBoard(const Board& board) {
    replaceBoard(board);
    for (const Cell cell : board.cells())
        if (clsBox* box = boxes_.at(cell))
            box->appear();
}

// The order matters. Open chains are reported first, since boxes_.replace() drops the work that
// would have ended them. The tints and the check for emptiness come last, because they read the
// new board.
void clsBoxField::replaceBoard(const Board& board) {
    reportCutChains();
    lightning_->removeChildren();
    boxes_.replace(board);
    updateBoxRect();
    noticeEmptyBoard();
}

bool clsBoxField::load(int step) {
    const auto record = records_.load(step);
    if (record)
        replaceBoard(record->board);
    return record.has_value();
}

// At step 5 this loads record 4, marks 5 as undone and leaves the step at 4. At step 1 or below it
// returns false.
bool clsBoxField::stepBack() {
    restoreLuckShift(userData_);
    gameAlgo(userData_, boxes_.board());
    if (!isClassic() || state_.step <= 1 || !load(state_.step - 1))
        return false;
    records_.showUndone(state_.step);
    --state_.step;
    return true;
}

void clsBoxField::updateBoxRect() {
    tints_.update(boxes_.board());
}

void clsBoxField::removeBalloon() {
    tutorial_.removeBalloon(userData_.gameSetting.normal.step, ballonRemoveTime);
}

void clsBoxField::touch(const Touch& touch) {
    const auto way = input_.touch(touch);
    // Stands before the early return, so that hints wake even when the touch made no swipe.
    if (touch.isOver())
        hints_->wake();
    if (!way || !isInPlay()) // the game may have ended under the finger
        return;
    if (const auto swipe = correcrBeganPos(boxes_.board(), way->began, way->ended)) {
        boxMoveTo(*swipe);
        afterSwipe();
    }
}

void clsBoxField::afterSwipe() {
    removeBalloon();
    if (isClassic() && tutorial_.isOn())
        platform_.timers.after(*this, balloonDelay, [this] { tutorial_.checkBalloon(); });
    scheduleFillCheck();
}

// The work belongs to the board, so a slide still under way when the board is replaced never
// resolves on the next one.
Timer clsBoxField::onThisBoard(Millis delay, Action action) {
    return platform_.timers.after(boxes_.work(), delay, std::move(action));
}

} // namespace zindle
