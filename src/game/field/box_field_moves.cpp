// The road of one move on the field: the slide, then either a clearing or new boxes, then the record.

#include "game/field/box_field.hpp"

#include "core/config.hpp"
#include "core/user_data.hpp"
#include "game/rules/luck.hpp"
#include "menus/announcements/announcements.hpp"
#include "social/facebook.hpp"
#include "social/game_network.hpp"

namespace zindle {
namespace {

constexpr int boxesPerMiss = 3;
constexpr int boxesPerRefill = 8;
constexpr auto rewardDelay = 4 * destroyTime;
constexpr auto gameOverDelay = 200ms;
constexpr auto fillCheckDelay = 1000ms;

} // namespace

void clsBoxField::boxMoveTo(Swipe swipe) {
    const Slide slide = planSlide(boxes_.board(), swipe);
    if (slide.isBlocked())
        return;
    boxes_.slide(slide);

    Move move{slide.run, slide.delta};
    for (Cell& cell : move.box)
        cell = cell + slide.delta;
    latestResolution_ = onThisBoard(timeOfMove, [this, move] { resolveMove(move); });
}

void clsBoxField::resolveMove(const Move& move) {
    const Clearing clearing = planClearing(boxes_.board(), game_.ui.config.allowFrequentBonus);
    if (clearing.groups.empty()) {
        game_.core.player.sound.play("boxStoped");
        addNewBoxes(boxesPerMiss);
        checkGameOver();
    } else {
        clearGroups(clearing);
        celebration_->showPraise(clearing);
        scoreClearing(clearing.count);
        celebration_->playChime(clearing);
        celebration_->dropPrize(clearing, links.stepBackCounter);
        gameAlgo(userData_, boxes_.board());
    }
    if (isClassic())
        records_.save(move);
    updateBoxRect();
    hints_->activeHelp();
}

void clsBoxField::clearGroups(const Clearing& clearing) {
    for (const ClearedGroup& group : clearing.groups) {
        if (group.reward) {
            const Cell centre = group.cells[findCenterBoxIndex(group.cells)];
            onThisBoard(rewardDelay, [this, centre, reward = *group.reward] { placeReward(centre, reward); });
        }
        for (const Cell cell : group.cells)
            demolition_.destroy(cell);
        celebration_->showGroup(group);
    }
}

void clsBoxField::scoreClearing(int count) {
    addPoints(getPoints(count));
    if (state_.score > state_.hScore) {
        state_.hScore = state_.score;
        game_.social.facebook.sendMyScore(state_.score, mode_);
    }
    if (isClassic())
        game_.announcements.checkShowPopup({PopupPoint::newScore});
    game_.social.gameNetwork.onSubmitScore();
}

void clsBoxField::addPoints(int points) {
    state_.score += points;
    if (links.scoreCounter)
        links.scoreCounter->set(state_.score);
}

void clsBoxField::placeReward(Cell wanted, Piece reward) {
    if (const auto cell = findRewardCell(boxes_.board(), wanted)) {
        boxes_.put(*cell, reward);
        amendRecord();
        checkGameOver(); // hasty moves can have left just this one cell
    }
}

void clsBoxField::addNewBoxes(int count) {
    for (int i = 0; i < count; ++i)
        initNewBox();
}

void clsBoxField::initNewBox() {
    if (const auto box = drawNewBox(boxes_.board(), userData_, platform_.random))
        boxes_.put(box->cell, {box->colour}).spinIn();
}

void clsBoxField::checkGameOver() {
    if (isGameOver() && links.onGameOver)
        onThisBoard(gameOverDelay, links.onGameOver);
}

void clsBoxField::scheduleFillCheck() {
    latestFillCheck_ = onThisBoard(fillCheckDelay, [this] {
        checkBoxFill();
        if (isClassic() && userData_.BoxFillPercent > userData_.sbShinePercent)
            tutorial_.shineStepBackButton();
    });
}

void clsBoxField::checkBoxFill() {
    if (culcFielFull() == 0) {
        addNewBoxes(boxesPerRefill);
        amendRecord();
        hints_->activeHelp();
    }
    userData_.BoxFillPercent = culcFielFull() * 100.0 / boxes_.extent().area();
}

/// An empty board takes no swipe, so one that a slow bonus box leaves, or a record gives, needs its own
/// check.
void clsBoxField::noticeEmptyBoard() {
    if (culcFielFull() == 0 && !latestFillCheck_.isPending())
        scheduleFillCheck();
}

void clsBoxField::amendRecord() {
    // A slide under way belongs to the next step, whose record will have the new boxes as well.
    if (isClassic() && !latestResolution_.isPending())
        records_.saveAgain();
    updateBoxRect();
}

} // namespace zindle
