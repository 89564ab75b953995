/*
 * Puts a prize picture on the board with glows and a bounce, credits it to the profile when
 * touched, and takes it away again. A touch leads to getPrize, which starts the flight and credits
 * the prize; without a touch, a timer calls hidePrize. Both paths end in removeAfter, with a delay
 * longer than the animation it follows. getSurprise draws the prize and builds the object.
 */
#include "menus/shop/prize_drop.hpp"

#include "menus/shop/shop_row.hpp"

#include <utility>

namespace zindle {
namespace {

constexpr Size pictureSize{85, 85};
constexpr Millis stayTime = 4000ms;
constexpr int prizeSounds = 7;
constexpr int maxSpin = 300; // degrees

} // namespace

// The prize is kept by reference and must outlive the drop. Catalogue entries do, as they have
// static storage.
PrizeDrop::PrizeDrop(Ui& ui, Core& core, const ShopItem& prize, ShowStepBack showStepBack)
    : item(prize),
      image(add<Image>(ui.config.loadImg(shopFolder(ui.config) + std::string(prize.img)), pictureSize)),
      anime(ui), platform_(ui.platform), core_(core), showStepBack_(std::move(showStepBack)) {
    popIn();
    onTouch = [this](const Touch&) {
        getPrize();
        return false; // the touch may be a swipe on the board beneath
    };
    platform_.timers.after(*this, stayTime, [this] { hidePrize(); });
}

void PrizeDrop::getPrize() {
    // The picture can still be touched while it flies or fades, so the flag is set before anything
    // else and a second touch credits nothing.
    if (std::exchange(isCollected_, true))
        return;
    flyAway();
    core_.player.sound.play(fmt::format("getPrize{}", platform_.random.between(1, prizeSounds)));
    credit();
}

void PrizeDrop::hidePrize() {
    platform_.tweens.to(image, {.time = 1000ms, .alpha = 0});
    removeAfter(1200ms);
}

void PrizeDrop::popIn() {
    // A glow takes its size from the picture, so both start before that shrinks.
    anime.shine(image, {.time = 1200ms, .scale = 2, .order = ShineOrder::front});
    anime.shine(image, {.time = 1000ms, .scale = 1, .order = ShineOrder::back});
    anime.jump().moveFrom(image, {.time = 700ms, .xScale = 0.1, .yScale = 0.1});
    anime.jump().macJump(image, {.height = 70, .time = 500ms});
    image.toFront();
}

void PrizeDrop::flyAway() {
    platform_.tweens.to(image, {.time = 1200ms, .alpha = 0});
    const int spin = platform_.random.between(-maxSpin, maxSpin);
    anime.jump().moveTo(image, {.time = 1500ms, .y = -100, .rotation = spin});
    removeAfter(1800ms);
}

void PrizeDrop::credit() {
    Inventory inventory(core_.userData);
    // win reads the live step-back field in any case. This call brings the inventory's entry level
    // with that field even when the prize is something else.
    inventory.copyStepBack();
    inventory.win(item);
    if (item.name == stepBackKey && showStepBack_)
        showStepBack_(inventory.count(stepBackKey));
    core_.saves.saveOnExit();
}

void PrizeDrop::removeAfter(Millis delay) {
    platform_.timers.after(*this, delay, [this] { remove(); });
}

PrizeDrop* getSurprise(Ui& ui, Core& core, Group& parent, ShowStepBack showStepBack) {
    const ShopItem* item = getPrizParamByTitle(getPrizeFromUserData(core.userData, ui.platform.random));
    return item ? &parent.add<PrizeDrop>(ui, core, *item, std::move(showStepBack)) : nullptr;
}

} // namespace zindle
