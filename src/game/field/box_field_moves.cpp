// The road of one move on the field: the slide, then either a clearing or new boxes, then the record.

#include "game/field/box_field.hpp"

#include "core/config.hpp"
#include "core/profile/value_ranges.hpp"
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
/// Scores stop where the profile stops reading them, so that a saved score always reads back.
constexpr auto highestScore = static_cast<std::int64_t>(sane::tally.high);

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
        const Demolition::Chain chain = Demolition::startChain();
        ++openChains_;
        clearGroups(clearing, chain);
        celebration_->showPraise(clearing);
        scoreClearing(clearing.count);
        celebration_->playChime(clearing);
        celebration_->dropPrize(clearing, links.stepBackCounter);
        gameAlgo(userData_, boxes_.board());
        demolition_.finish(chain);
    }
    if (isClassic())
        records_.save(move);
    updateBoxRect();
    hints_->activeHelp();
}

void clsBoxField::clearGroups(const Clearing& clearing, const Demolition::Chain& chain) {
    for (const ClearedGroup& group : clearing.groups) {
        if (const auto size = std::ssize(group.cells); !getBonusName(static_cast<int>(size)))
            platform_.console.print("WARNING: getBonusName: a group of {} earns no bonus box", size);
        if (group.reward)
            scheduleReward(group.cells, *group.reward);
        for (const Cell cell : group.cells)
            demolition_.destroy(cell, chain);
        celebration_->showGroup(group);
    }
}

void clsBoxField::scoreClearing(int count) {
    addPoints(getPoints(count));
    if (isClassic())
        game_.announcements.checkShowPopup({PopupPoint::newScore});
}

/// A bonus box adds its points after the clearing, and they count towards the best score all the same.
void clsBoxField::addPoints(int points) {
    state_.score = std::min(state_.score + points, highestScore);
    if (links.scoreCounter)
        links.scoreCounter->set(state_.score);
    if (state_.score > state_.hScore) {
        state_.hScore = state_.score;
        isBestUnreported_ = true;
    }
}

/// Once a move's chain is over, so that the services hear its whole total once and not each part of it.
void clsBoxField::reportScore() {
    if (std::exchange(isBestUnreported_, false))
        game_.social.facebook.sendMyScore(state_.hScore, mode_);
    game_.social.gameNetwork.onSubmitScore();
}

/// The blows of a replaced board never land, so its open chains are over at once.
void clsBoxField::reportCutChains() {
    if (std::exchange(openChains_, 0) > 0)
        reportScore();
}

/// A swipe can still push the shrinking boxes along, so the cell is chosen from where they last stood.
void clsBoxField::scheduleReward(const Cluster& cluster, Piece reward) {
    static_assert(rewardDelay < afterglowTime, "the cleared boxes must still be there to ask");
    std::vector<Handle<clsBox>> members;
    for (const Cell cell : cluster)
        members.emplace_back(boxes_.at(cell));

    onThisBoard(rewardDelay, [this, members, reward] {
        Cluster lastCells;
        for (const auto& box : members)
            lastCells.push_back(box->cell());
        placeReward(lastCells[findCenterBoxIndex(lastCells)], reward);
    });
}

void clsBoxField::placeReward(Cell wanted, Piece reward) {
    const auto cell = findRewardCell(boxes_.board(), wanted);
    if (!cell)
        return;
    boxes_.put(*cell, reward);
    amendRecord();
    // Hasty moves can have left just this one cell. That is the end only if nothing is about to make room.
    if (!latestResolution_.isPending() && !hasLeavingBox(boxes_.board()))
        checkGameOver();
}

void clsBoxField::addNewBoxes(int count) {
    while (count > 0 && initNewBox())
        --count;
}

bool clsBoxField::initNewBox() {
    const auto box = drawNewBox(boxes_.board(), userData_, platform_.random);
    if (box)
        boxes_.put(box->cell, {box->colour}).spinIn();
    return box.has_value();
}

void clsBoxField::checkGameOver() {
    if (isGameOver() && links.onGameOver)
        onThisBoard(gameOverDelay, links.onGameOver);
}

void clsBoxField::scheduleFillCheck() {
    latestFillCheck_ = onThisBoard(fillCheckDelay, [this] {
        const double percentFull = checkBoxFill();
        if (isClassic() && percentFull > userData_.sbShinePercent)
            tutorial_.shineStepBackButton();
    });
}

double clsBoxField::checkBoxFill() {
    if (culcFielFull() == 0) {
        addNewBoxes(boxesPerRefill);
        amendRecord();
        hints_->activeHelp();
    }
    userData_.BoxFillPercent = culcFielFull() * 100.0 / boxes_.extent().area();
    return userData_.BoxFillPercent;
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
