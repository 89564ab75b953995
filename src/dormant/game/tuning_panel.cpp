/*
 * Lets the luck fields of the profile be changed by sliders during a game, next to a set of
 * read-outs. The constructor enters the close button and the texts, loads the layout, and only
 * then sets up the sliders, which it finds by the keys in the knobs table. While a slider moves,
 * its onChange can carry the other trigger along; when it is let go, its onRelease writes the
 * value into the profile.
 */
#include "dormant/game/tuning_panel.hpp"

#include "dormant/direct_assets.hpp"
#include "dormant/toolkit/cls_slider.hpp"
#include "game/field/box_field.hpp"
#include "layouts/dormant/z__clsPopupAlgo.hpp"
#include "menus/menu_text.hpp"

namespace zindle {
namespace {

// One row ties a slider's key in the layout to the profile field that it edits, by a pointer to
// member. A new slider thus needs a row here and an object with the same key in the layout. The
// defaults mean whole numbers and no saving at release.
struct Knob {
    std::string_view key;
    double min;
    double max;
    double LuckFields::*field;
    const char* title;
    int decimals = 0;
    bool savesAtOnce = false;
};

/// Labels are scaled with their slider, so they follow the resolution of its pictures. This scale is for the
/// finest, which is that of the glyphs.
constexpr double labelScale = 0.7;
// A track of 440, half the finest, gives a font scale of 0.7 * 440 / 880 = 0.35.
constexpr double finestTrackWidth = 880;

// These two keys have names because coupleTriggers looks the sliders up again after the table has
// set them up.
constexpr std::string_view upperTrigger = "clsSlider:1";
constexpr std::string_view lowerTrigger = "clsSlider:2";

// clang-format off
constexpr std::array<Knob, 8> knobs{{
    {"clsSlider:0",                      -100, 100, &LuckFields::currluck,               "Base Luck"},
    {upperTrigger,                       0,    100, &LuckFields::upperFull,              "Trigger to Easier Mode"},
    {lowerTrigger,                       0,    100, &LuckFields::lowerFull,              "Trigger to Harder Mode"},
    {"clsSlider:3",                      -100, 100, &LuckFields::upperluck,              "Complexity at Trigger to Easier Mode"},
    {"clsSlider:4",                      -100, 100, &LuckFields::lowerluck,              "Complexity at Trigger to Harder Mode"},
    {"clsSlider:fartShift",              -100, 100, &LuckFields::luckShift,              "Luck Shift"},
    {"clsSlider:fartShiftDeltaStep",     -0.5, 0,   &LuckFields::luckShiftDeltaStep,     "Luck Shift -DeltaStep", 3, true},
    {"clsSlider:fartShiftDeltaStepBack", 0,    50,  &LuckFields::luckShiftDeltaStepBack, "Luck Shift +Delta StepBack", 1},
}};
// clang-format on

void setUp(clsSlider& slider, const Knob& knob, Core& core) {
    slider.setMinMaxValue(knob.min, knob.max);
    slider.thRound = knob.decimals;
    slider.setValue(core.userData.*knob.field);
    slider.initLabel({.labelTitle = knob.title,
                      .labelOrigin = LabelOrigin::top,
                      .titleShift = 0.15,
                      .fontName = std::string(bodyFont),
                      .fontScale = labelScale * slider.track.width() / finestTrackWidth});
    // The knob is copied into the handler, but the core is held by reference and must outlive the
    // slider. Except where savesAtOnce is set, the release changes the profile in memory only and
    // does not ask for a save.
    slider.onRelease = [&core, knob](clsSlider&, double value) {
        core.userData.*knob.field = value;
        if (knob.savesAtOnce)
            core.saves.saveProfile();
    };
}

/// Takes the follower along as soon as `passes` holds between the moved value and its own.
clsSlider::Handler pushing(const Handle<clsSlider>& follower, auto passes) {
    // The handle is tested at each move, so a follower that has been removed is left alone.
    return [follower, passes](clsSlider&, double value) {
        if (follower && passes(value, follower->getValue()))
            follower->setValue(value);
    };
}

} // namespace

clsPopupAlgo::clsPopupAlgo(Ui& services, Core& core, clsBoxField& field, PopupParams params)
    : PopupFrame(services, "clsPopupAlgo", std::move(params)), core_(core) {
    content().buttonParamList["close"].onRelease = [this] {
        playTapFile(ui);
        close();
    };
    defineReadOuts();
    content().loadObject(z__clsPopupAlgo);
    // The sliders exist only once the layout is loaded, so this step and the next must follow
    // loadObject.
    setUpSliders();
    coupleTriggers();
    closeWith(field);
}

void clsPopupAlgo::defineReadOuts() {
    const UserData& luck = core_.userData;
    // Step and score come from the normal mode's state, whatever mode is being played.
    const ModeState& classic = luck.gameSetting.normal;
    // Fourteen significant digits hide the noise of binary fractions, and the format drops
    // trailing zeros: 0.1 + 0.2 reads 0.3, and 12.50 reads 12.5.
    const auto number = [](double value) { return fmt::format("{:.14g}", value); };
    const auto rounded = [&](double value) { return number(clsSlider::round(value, 2)); };
    content().glyphTextParamList = {
        {"currFieldFull", centredText("Fill Factor: " + number(luck.currFull) + "%")},
        {"step", centredText(fmt::format("GameStep: {}", classic.step))},
        {"score", centredText(fmt::format("GameScore: {}", classic.score))},
        {"fartDir", centredText(fmt::format("Luck Direction: {}", nameOf(luck.luckDir)))},
        {"fartFazaWav", centredText("Output Luck at 1st Game Phase: " + number(luck.luckFazaWav))},
        {"currFartShift", centredText("Current Luck Shift: " + rounded(luck.currluckShift))},
        {"outFart", centredText("Output Luck at 2st Game Phase: " + rounded(luck.outluck))},
    };
}

void clsPopupAlgo::setUpSliders() {
    for (const Knob& knob : knobs)
        if (auto* const slider = content().object<clsSlider>(knob.key))
            setUp(*slider, knob, core_);
}

void clsPopupAlgo::coupleTriggers() {
    auto* const upper = content().object<clsSlider>(upperTrigger);
    auto* const lower = content().object<clsSlider>(lowerTrigger);
    if (!upper || !lower)
        return;
    // Keeps the lower trigger from standing above the upper one. If the upper slider moves to 30
    // while the lower is at 45, then 30 < 45 holds and the lower goes to 30; moving the lower one
    // above the upper pushes that up in the same way. Both tests are strict, so equal values push
    // nothing.
    upper->onChange = pushing(lower, std::less());
    lower->onChange = pushing(upper, std::greater());
}

} // namespace zindle
