/*
 * Builds the bar from its layout and keeps its two counters in step with the numbers in userData.
 * The constructor fills the control parameters, loads the layout with the counter makers, and then
 * ties the counters to the loaded button and text. A tap is logged first and then acts on the
 * field, a panel, the shop or the scene. Code here that changes a number also hands the new value
 * to its counter.
 */
#include "game/bars/top_bar.hpp"

#include "core/config.hpp"
#include "core/save_files.hpp"
#include "core/stats.hpp"
#include "core/user_data.hpp"
#include "game/field/box_field.hpp"
#include "layouts/z__clsGameControl.hpp"
#include "menus/shop/shop.hpp"

namespace zindle {
namespace {

constexpr double scoreWidth = 350; // the room between the buttons, in layout units
constexpr double twoLineLabelSize = 0.42;

} // namespace

// The keys must equal the names that the counter getters look up. The makers hold `game` by
// reference, so it has to outlive them.
ObjectMakers counterModules(GameServices& game) {
    const auto score = [&game](const ObjectParams&) {
        return std::make_unique<clsGameControlGameScore>(game.ui, game.core.player.sound,
                                                         game.core.userData.gameSetting.normal.score);
    };
    const auto charges = [&game](const ObjectParams&) {
        return std::make_unique<clsGameControlStepBack>(game.ui, game.core.userData.stepBack);
    };
    return {{"clsGameControlGameScore", score}, {"clsGameControlStepBack", charges}};
}

clsGameControl::clsGameControl(GameServices& services, GameMode gameMode) : GameBar(services, gameMode) {
    // Fills the parameter lists, keyed by control name, before the layout that has those controls
    // is loaded.
    defineControls();
    loadObject(z__clsGameControl, {.paramObject = counterModules(game)});
    hide({"clsGameControlStepBack", "clsGameControlGameScore", "music1"});
    // Step back belongs to the normal game, so blitz hides its button.
    show("stbk", mode == GameMode::normal);
    chooseBackground(0);

    stepBackCounter().setButton(button("stbk"));
    if (GlyphTextObject* score = text("score")) {
        // The limit is in layout units and needs the map scale: at a scale of 2 the text gets 700.
        score->fitWidth(scoreWidth * mapScale);
        scoreCounter().glyphText = score;
    }
    GameSetting& setting = game.core.userData.gameSetting;
    // Reset before the counter reads it, so blitz opens at 0 while a normal game opens at its
    // stored score.
    setting.blitz.score = 0;
    scoreCounter().setInstant(setting.of(mode).score);
}

void clsGameControl::defineControls() {
    const TextTable& txt = ui.config.txt;
    const LabelStyle menuStyle{.charSpacing = -5, .yOffSet = -2, .xScale = 0.85, .yScale = 0.85};
    const LabelStyle stepBackStyle{
        .charSpacing = -7, .lineSpacing = -20, .xOffSet = 2, .xScale = 0.75, .yScale = 0.8};
    buttonParamList["menu"] = {.glyphText =
                                   label(txt.get(mode == GameMode::blitz ? "blzPause" : "Menu"), menuStyle),
                               .onRelease = [this] { tapMenu(); }};
    buttonParamList["stbk"] = {.glyphText = label("", stepBackStyle), .onRelease = [this] { tapStepBack(); }};
    buttonParamList["stbk"].glyphText->refSize = twoLineLabelSize;
    buttonParamList["music1"] = {.onRelease = [this] { tapTuning(); }};
    glyphTextParamList["score"] = {.fontName = "zkk4", .charSpacing = -3, .textFlow = TextFlow::centre};
}

// Dereferences the lookup unchecked, so it may be called only once loadObject has made the
// counter. The same holds for stepBackCounter.
clsGameControlGameScore& clsGameControl::scoreCounter() const {
    return *object<clsGameControlGameScore>("clsGameControlGameScore");
}

clsGameControlStepBack& clsGameControl::stepBackCounter() const {
    return *object<clsGameControlStepBack>("clsGameControlStepBack");
}

void clsGameControl::tapMenu() {
    announce("tapButtonOptionGameControl", "clsGameControl_tap_menu");
    if (field)
        field->hints().cancelHint();
    // Blitz without an onPause handler goes to the option screen, as a normal game does.
    if (mode == GameMode::blitz && onPause)
        onPause();
    else
        gotoOptionScreen();
}

void clsGameControl::tapStepBack() {
    announce("tapButtonStepBackGameControl", "clsGameControl_tap_stepBack");
    if (field)
        field->removeBalloon();
    stepBack();
}

void clsGameControl::tapTuning() const {
    game.core.stats.logEvent("clsGameControl_tap_soundControll");
    if (game.openTuningPanel)
        game.openTuningPanel();
}

void clsGameControl::stepBack() {
    int& charges = game.core.userData.stepBack;
    // With no charges the field is left alone. Otherwise a charge is spent only when the field
    // reports that it stepped back: 3 becomes 2, but stays 3 if there is no field or it returns
    // false.
    if (charges <= 0) {
        game.core.player.sound.play("tapButtonStepBackGameControl");
        openShop();
    } else if (field && field->stepBack()) {
        stepBackCounter().setInstant(--charges);
    }
}

void clsGameControl::addStepBack(int count) {
    int& charges = game.core.userData.stepBack;
    charges += count;
    // Saved after the addition, so that the profile holds the new total.
    game.core.saves.saveProfile();
    stepBackCounter().setInstant(charges);
}

void clsGameControl::openShop() {
    // The callback holds a handle to the counter, not a reference, so a call after the counter has
    // gone does nothing.
    const auto showStepBack = [counter = Handle(stepBackCounter())](int count) {
        if (counter)
            counter->setInstant(count);
    };
    openPopup<clsShop>(ui, game.core, ShopParams{.showStepBack = showStepBack, .scene = this});
}

void clsGameControl::startBlitz() {
    game.core.userData.gameSetting.blitz.score = 0;
    scoreCounter().setInstant(0);
}

void clsGameControl::gotoOptionScreen() const {
    ui.platform.scenes.change("clsOptionScreen", {}, ui.config.defaultDirectorEffect);
}

} // namespace zindle
