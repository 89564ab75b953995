/*
 * Turns what the screen shows into the drive's text commands, one deed at a time. nextCommand
 * refills plan_ only when it is empty: planDeed adds the commands of one deed that is possible
 * now, planPause may add a wait, and they then leave from the front one by one. A deed is planned
 * from the platform as it stands at that moment, so each command must be carried out before the
 * next is asked for. Besides chance, only the mood and the held button live on from deed to deed.
 */
#include "programs/drive/monkey.hpp"

#include "menus/shop/prize_drop.hpp"
#include "programs/drive/invariants.hpp"
#include "programs/drive/monkey_moves.hpp"
#include "programs/drive/screen_view.hpp"

namespace zindle {
namespace {

constexpr int longestMood = 150;  // deeds
constexpr int deedsPerRest = 600; // on average
constexpr Millis mostOfABlitz = 55s;
// anyFinger draws 0 or 1 and planPrize uses 0, so no drag, stray touch or prize moves or lifts the
// finger on the held button.
constexpr int holdingFinger = 2;

constexpr auto switchScreen = R"(server callSelf clsOptionScreen {"functionName": "switchScreen"})";
constexpr std::array serverCommands{
    "server ping all",
    "server get userData",
    switchScreen,
    R"(server callGlobal userData {"functionName": "openPopup", "param": "fbLogin"})",
    R"(server callGlobal userData {"functionName": "openPopup", "param": "updateNewVer"})",
    R"(server set userData {"userData": {"popup": {"updateNewVer": {"isShow": true}}}})",
    R"(server set userData {"userData": {"popup": {"fbLogin": {"isShow": 1, "showTime": 5}}}})",
    R"(server set userData {"userData": {"currluck": 100, "pPrize": 100}})",
    R"(server set userData {"userData": {"currluck": 100, "isShowFacebook": 1}})",
    R"(server set userData {"userData": {"currluck": -100, "isShowFacebook": 0}})",
    R"(server set userData {"userData": {"isForceShowFacebookBalloon": 1, "BalloonTouchable": 0}})",
    R"(server set userData {"userData": {"sbShinePercent": 20, "BalloonTouchable": 1}})",
    R"(server friendScoreList facebook {"scoreType": "blitz", "friendScoreList": [{"id": 7}]})",
    "prizes on",
};

/// Those of the topmost popup, or else of the scene.
std::vector<UiButton*> buttonsInReach(const Platform& platform) {
    const auto popups = openPopups(platform);
    auto buttons = visibleIn<UiButton>(popups.empty() ? platform.stage.root() : *popups.back());
    std::erase_if(buttons, [](const UiButton* button) { return !button->isInPlay(); });
    return buttons;
}

} // namespace

std::string Monkey::nextCommand() {
    if (plan_.empty()) {
        planDeed();
        planPause();
    }
    // planDeed does not return without a command in the plan, so front() has one to give even when
    // planPause adds none.
    std::string command = std::move(plan_.front());
    plan_.pop_front();
    return command;
}

void Monkey::planDeed() {
    constexpr std::array moods{Mood{.tries = 40, .movePercent = 97, .longestPause = 500}, // keen
                               Mood{.tries = 12, .movePercent = 90, .longestPause = 120}, // hasty
                               Mood{.tries = 1, .movePercent = 95, .longestPause = 60},   // careless
                               Mood{.tries = 1, .movePercent = 20, .longestPause = 150},  // curious
                               Mood{.tries = 1, .movePercent = 20, .longestPause = 20}};  // frantic
    using Deed = bool (Monkey::*)();
    // A deed is drawn evenly from these and then kept with its percent. The percents sum to 100,
    // so while none is refused 40 of 100 such deeds are taps. A refused one leads to a new draw,
    // and its share falls to the others.
    constexpr std::array<std::pair<Deed, int>, 8> deedsByPercent{{{&Monkey::planTap, 40},
                                                                  {&Monkey::planHeldButton, 8},
                                                                  {&Monkey::planPrize, 15},
                                                                  {&Monkey::planDrag, 12},
                                                                  {&Monkey::planStrayTouch, 17},
                                                                  {&Monkey::planSuspension, 2},
                                                                  {&Monkey::planNetwork, 3},
                                                                  {&Monkey::planServerCommand, 3}}};
    // The count starts at 0, so the first deed draws a mood. A draw of 3 covers this deed and the
    // next three, which find 3, 2 and 1 here; the one after finds 0 and draws again.
    if (deedsLeftInMood_-- == 0) {
        mood_ = random_.pick(moods);
        deedsLeftInMood_ = random_.between(1, longestMood);
    }
    if (platform_.alerts.current() && chance(50)) {
        plan_.emplace_back("alert 1");
        return;
    }
    // A move is tried once, and first; outside a game or with a popup open planMove fails and the
    // table decides. The loop ends because planDrag and planStrayTouch need nothing on the screen
    // and cannot fail.
    for (bool isPlanned = chance(mood_.movePercent) && planMove(); !isPlanned;) {
        const auto& [deed, percent] = random_.pick(deedsByPercent);
        isPlanned = chance(percent) && (this->*deed)();
    }
}

void Monkey::planPause() {
    // About one deed in 600 is followed by a long wait, mostly restTime. Of the others, 15 in 100
    // get no wait at all, so the next deed follows at once.
    if (random_.between(1, deedsPerRest) == 1)
        plan_.push_back(fmt::format("wait {}", (chance(85) ? restTime : mostOfABlitz).count()));
    else if (chance(85))
        plan_.push_back(fmt::format("wait {}", random_.between(1, mood_.longestPause)));
}

bool Monkey::planMove() {
    const clsBoxField* const field = fieldOnScreen(platform_);
    if (!field || !openPopups(platform_).empty())
        return false;
    const auto swipe = chooseSwipe(field->boxes().board(), mood_.tries, random_);
    if (!swipe)
        return false;
    const Cell from = swipe->start;
    const Cell to = from + swipe->direction;
    plan_.push_back(fmt::format("swipe {} {} {} {}", from.xPos, from.yPos, to.xPos, to.yPos));
    return true;
}

bool Monkey::planTap() {
    const auto buttons = buttonsInReach(platform_);
    if (buttons.empty())
        return false;
    UiButton* const button = random_.pick(buttons);
    // The command gives the key and the place among the buttons with that key, counted from 1 down
    // the screen: the second of three ends in 2. A button without a name cannot be addressed this
    // way.
    const auto namesakes = findButtons(platform_, button->name);
    const auto place = std::ranges::find(namesakes, button);
    if (button->name.empty() || place == namesakes.end())
        return false;
    // Tapped as often as the others, the ways out would leave no game time to ripen.
    if ((button->name == "menu" || button->name == "mainmenu") && chance(70))
        return false;
    plan_.push_back(fmt::format("tap {} {}", button->name, place - namesakes.begin() + 1));
    return true;
}

bool Monkey::planHeldButton() {
    // The deed alternates: one call presses, the next releases at the same point, whatever the
    // screen shows by then. The exchange empties heldButton_, so the call after that presses
    // again.
    if (heldButton_) {
        planTouch(TouchPhase::ended, *std::exchange(heldButton_, std::nullopt), holdingFinger);
        return true;
    }
    const auto buttons = buttonsInReach(platform_);
    if (buttons.empty())
        return false;
    heldButton_ = random_.pick(buttons)->screenBounds().centre();
    planTouch(TouchPhase::began, *heldButton_, holdingFinger);
    return true;
}

bool Monkey::planPrize() {
    const auto prizes = visibleIn<PrizeDrop>(platform_.stage.root());
    if (prizes.empty())
        return false;
    const Point centre = random_.pick(prizes)->image.screenBounds().centre();
    planTouch(TouchPhase::began, centre, 0);
    planTouch(TouchPhase::ended, centre, 0);
    return true;
}

bool Monkey::planDrag() {
    const int finger = anyFinger();
    Point at = anyPoint();
    planTouch(TouchPhase::began, at, finger);
    // A quarter of the way to a second point, so three steps at most cover three quarters of it.
    // From x 100 towards 500 the step is 100 and the furthest place 400.
    const Point step = (anyPoint() - at) * 0.25;
    for (int steps = random_.between(0, 3); steps > 0; --steps) {
        plan_.push_back(fmt::format("wait {}", random_.between(1, 50)));
        at = at + step;
        planTouch(TouchPhase::moved, at, finger);
    }
    planTouch(chance(80) ? TouchPhase::ended : TouchPhase::cancelled, at, finger);
    return true;
}

bool Monkey::planStrayTouch() {
    constexpr std::array phases{TouchPhase::began, TouchPhase::moved, TouchPhase::ended,
                                TouchPhase::cancelled};
    // Drawn without regard to earlier touches: an end may come without a beginning, and a
    // beginning may stay without an end.
    const TouchPhase phase = random_.pick(phases);
    const Point at = anyPoint();
    planTouch(phase, at, anyFinger());
    return true;
}

bool Monkey::planSuspension() {
    plan_.emplace_back("life suspend");
    if (chance(50))
        planStrayTouch();
    plan_.push_back(fmt::format("wait {}", random_.between(1, 2000)));
    plan_.emplace_back("life resume");
    return true;
}

bool Monkey::planNetwork() {
    const bool isUp = platform_.http.isReachable();
    if (isUp && chance(80))
        return false;
    plan_.emplace_back(isUp ? "network down" : "network up");
    return true;
}

bool Monkey::planServerCommand() {
    const Group* const scene = platform_.scenes.current();
    const bool isMenuSlidAway = scene && scene->y != 0; // only the server can bring it back
    plan_.emplace_back(isMenuSlidAway && chance(30) ? switchScreen : random_.pick(serverCommands));
    return true;
}

void Monkey::planTouch(TouchPhase phase, Point at, int finger) {
    // Indexed by the value of the phase, so the words must keep the order of TouchPhase.
    constexpr std::array names{"began", "moved", "ended", "cancelled"};
    plan_.push_back(
        fmt::format("touch {} {:.0f} {:.0f} {}", names[static_cast<std::size_t>(phase)], at.x, at.y, finger));
}

/// On the screen, or a little beside it.
Point Monkey::anyPoint() {
    const Size screen = platform_.stage.size();
    // A fraction of 0 gives -0.1 of the side and one of 1 gives 1.1: on a side of 640 that is from
    // -64 to 704.
    const auto along = [this](double side) { return side * (random_.fraction() * 1.2 - 0.1); };
    return {along(screen.width), along(screen.height)};
}

} // namespace zindle
