/*
 * Shows up to three tutorial balloons and decides when each may go. `checkBalloon` picks one by
 * the classic step or by a forced flag, and `removeBalloon` makes the matching choice for fading
 * out. The first balloon lives in the field, the others in the overlay above. The flags for the
 * first start and the forced balloon are kept in the user data, while the guards against repeats
 * and early removal live in this object.
 */
#include "game/field/tutorial.hpp"

#include "core/config.hpp"
#include "core/stats.hpp"
#include "game/field/balloon.hpp"
#include "platform/platform.hpp"
#include "toolkit/anime/anime.hpp"

#include <utility>

namespace zindle {
namespace {

constexpr BalloonLook firstMoveLook{"baloon1.png", {-145, -190}, 1.2, 1000ms};
constexpr BalloonLook stepBackLook{"baloon2.png", {-200, 250}, 1.5, 1000ms};
constexpr BalloonLook socialLook{"baloon31.png", {150, -200}, 0.8, 3000ms};
constexpr auto socialStayTime = 6000ms;
constexpr auto firstMoveRaisedAgain = 500ms;
constexpr auto topBalloonRaisedAgain = 300ms;

bool isShowing(const Handle<Balloon>& balloon) {
    // A balloon that is on its way out counts as gone, so a new one may take its place.
    return balloon && !balloon->isLeaving();
}

/// Above what is there now, and above what comes soon after.
void keepInFront(Platform& platform, Balloon& balloon, Millis later) {
    balloon.toFront();
    // The timer is tied to the balloon, which the callback uses by reference.
    platform.timers.after(balloon, later, [&balloon] { balloon.toFront(); });
}

} // namespace

void Tutorial::showFirstMove(Cell balloonBox) {
    if (isShowing(firstMove_))
        return;
    firstMove_ = field_.add<Balloon>(game_.ui, firstMoveLook, cellCorner(balloonBox), 1);
    firstMove_->yieldToTouch(game_.core.userData);
    firstMove_->fadeIn(field_);
    keepInFront(game_.ui.platform, *firstMove_, firstMoveRaisedAgain);
}

bool Tutorial::isOn() const {
    const UserData& userData = game_.core.userData;
    return userData.gameSetting.isFirstStart == 1 || userData.isForceShowFacebookBalloon == 1;
}

void Tutorial::checkBalloon() {
    UserData& userData = game_.core.userData;
    const int step = userData.gameSetting.normal.step;
    // The order decides ties: if both step numbers were equal, the step back balloon would win.
    // The forced balloon is considered only at other steps.
    if (step == userData.stbkBalloonStep) {
        showStepBack();
    } else if (step == userData.facebookBalloonStep) {
        if (userData.isShowFacebook != 1)
            return;
        showSocial();
        // Clearing this makes `isOn` false unless the forced flag is set; a nonzero `isDebug`
        // keeps the tutorial on.
        if (userData.isDebug == 0)
            userData.gameSetting.isFirstStart = 0;
    } else if (userData.isForceShowFacebookBalloon == 1) {
        // Cleared before showing, so the force is spent on one attempt even if `showSocial`
        // returns early.
        userData.isForceShowFacebookBalloon = 0;
        showSocial();
    }
}

void Tutorial::showStepBack() {
    // The button is tested first: without one, the exchange is skipped and the balloon can still
    // be shown later. After that it comes once for this object.
    if (!links_.stepBackButton || std::exchange(hasShownStepBack_, true))
        return;
    // The overlay balloons are placed by screen bounds and scaled by `mapScale`, where the first
    // one uses a field cell and scale 1.
    const Point button = links_.stepBackButton->screenBounds().centre();
    stepBack_ = overlay_->add<Balloon>(game_.ui, stepBackLook, button, game_.ui.config.mapScale);
    stepBack_->fadeIn(field_, [this] {
        logShown("clsBoxField_baloonStapback", "tutorial");
        shineStepBackButton();
        stepBack_->yieldToTouch(game_.core.userData);
    });
    keepInFront(game_.ui.platform, *stepBack_, topBalloonRaisedAgain);
}

void Tutorial::showSocial() {
    if (!links_.socialButton || isShowing(social_))
        return;
    const Point button = links_.socialButton->screenBounds().centre();
    social_ = overlay_->add<Balloon>(game_.ui, socialLook, button, game_.ui.config.mapScale);
    // Locks the new balloon against `removeBalloon`. The lock opens 6000 ms after `fadeIn` calls
    // back, not after this line.
    isSocialRemovable_ = false;
    social_->fadeIn(field_, [this] {
        logShown("clsBoxField_baloonFacebook", "remote");
        social_->yieldToTouch(game_.core.userData);
        game_.ui.platform.timers.after(field_, socialStayTime, [this] { isSocialRemovable_ = true; });
    });
    keepInFront(game_.ui.platform, *social_, topBalloonRaisedAgain);
}

void Tutorial::logShown(std::string_view event, std::string_view when) const {
    game_.core.stats.logEvent(event, JsonValue::record({{"when", when}, {"img", "baloon31"}}));
}

void Tutorial::removeBalloon(int step, Millis fadeTime) {
    Handle<Balloon> balloon;
    if (step == 1)
        balloon = firstMove_;
    else if (step == game_.core.userData.stbkBalloonStep)
        balloon = stepBack_;
    else if (std::exchange(isSocialRemovable_, false))
        balloon = social_;
    if (balloon)
        balloon->fadeOut(fadeTime);
}

void Tutorial::shineStepBackButton() const {
    if (game_.ui.config.currGameMode == GameMode::blitz)
        return; // which has no step back
    const UserData& userData = game_.core.userData;
    // The scale is a factor on top of the map's: 1.5 at a `mapScale` of 2 gives 3.
    clsAnime(game_.ui).shine(links_.stepBackButton,
                             {.time = Millis(userData.sbShineTime),
                              .scale = userData.sbShineScale * game_.ui.config.mapScale,
                              .order = ShineOrder::back});
}

} // namespace zindle
