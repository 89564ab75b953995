/*
 * Turns touches on a background group into aiming and shooting. clsShooter puts itself in front of
 * the group's touch handler, moves a target mark and passes its place to clsGun. The gun converts
 * that screen point into its own coordinates, turns the barrel, and sends off a picture by a chain
 * of tweens: flight, burst, removal.
 */
#include "dormant/game/shooter.hpp"

#include "dormant/direct_assets.hpp"

namespace zindle {
namespace {

constexpr Point breech{0, 60}; // in the barrel's picture
constexpr Point muzzle{0, -90};
constexpr Size shotSize{56, 56};
constexpr auto flightTime = 300ms;
constexpr auto burstTime = 150ms;
constexpr double burstScale = 2;

constexpr Point gunMount{130, 105};
// Keeps the mark clear of the finger: a touch at (300, 400) aims at (230, 330).
constexpr Point besideFinger{-70, -70};

void burst(Tweens& tweens, Node& shot) {
    tweens.to(
        shot,
        {.time = burstTime, .xScale = burstScale, .yScale = burstScale, .alpha = 0, .onComplete = [&shot] {
             shot.remove();
         }});
}

} // namespace

clsGun::clsGun(Ui& ui) : ui_(ui), barrel_(add<Image>(plainPicture(ui, "clsGun"))) {
    barrel_.pivot = breech;
}

void clsGun::aim(Point target) {
    const Point way = fromScreen(target);
    // The arguments are x and minus y, so that 0 degrees points up the screen and angles grow
    // clockwise: a target straight to the right, at (10, 0), gives 90.
    barrel_.rotation = degrees(std::atan2(way.x, -way.y));
}

void clsGun::shoot(Point target) {
    // Aiming comes first because the shot starts at the muzzle, whose place toParent works out
    // from the barrel's present rotation.
    aim(target);
    auto& shot = add<Image>(plainPicture(ui_, "red_box"), shotSize);
    shot.setPosition(barrel_.toParent()(muzzle));
    // Behind the barrel, the shot seems to come out of it.
    shot.toBack();

    const Point end = fromScreen(target);
    Tweens& tweens = ui_.platform.tweens;
    tweens.to(shot, {.time = flightTime,
                     .easing = Easing::outQuad,
                     .x = end.x,
                     .y = end.y,
                     .onComplete = [&tweens, &shot] { burst(tweens, shot); }});
}

clsShooter::clsShooter(Ui& ui, Group& bgGroup)
    : target_(ui.platform.stage.root().add<Image>(ui.platform.pictures.load(ui.config.img.level.target))) {
    target_->isVisible = false;
    addAtOrigin(*this, plainPicture(ui, "clsShooter"));
    gun_ = add<clsGun>(ui);
    gun_->setPosition(gunMount);

    // The group's former handler moves into the new one, which returns its answer, or false if
    // there was none. The closure stays on the group after the shooter is gone, hence the handle
    // and its test.
    bgGroup.onTouch = [shooter = Handle(*this), own = std::move(bgGroup.onTouch)](const Touch& touch) {
        if (shooter)
            shooter->follow(touch);
        return own && own(touch);
    };
}

void clsShooter::follow(const Touch& touch) {
    const Point mark = touch.at + besideFinger;
    target_->setPosition(mark);
    if (touch.phase == TouchPhase::began) {
        target_->isVisible = true;
    } else if (touch.isOver()) {
        gun_->shoot(mark);
        target_->isVisible = false;
    } else {
        gun_->aim(mark);
    }
}

// The mark hangs on the stage's root and not in this group, so it has to be removed separately.
void clsShooter::onRemove() {
    if (target_)
        target_->remove();
}

} // namespace zindle
