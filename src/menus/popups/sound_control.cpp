/*
 * Fills a popup with a close button, two volume captions and a hint button whose caption offers
 * the opposite of the current setting. The constructor sets the button and text parameters first
 * and then loads the layout. A tap on the hint button runs toggleHint, which flips offersHints_,
 * writes the new setting to the profile and takes a fresh caption from hintLabel.
 */
#include "menus/popups/sound_control.hpp"

#include "layouts/z__clsPopupSoundControl.hpp"
#include "menus/menu_text.hpp"

#include <utility>

namespace zindle {
namespace {

constexpr std::string_view hintKey = "orange1_hint";

TextProps sliderLabel(std::string words) {
    TextProps props = centredText(std::move(words));
    props.lineSpacing = -25;
    return props;
}

} // namespace

clsPopupSoundControl::clsPopupSoundControl(Ui& services, Core& core, PopupParams params)
    : PopupFrame(services, "clsPopupSoundControl", std::move(params)), core_(core),
      offersHints_(core.userData.isHintOn == 0) {
    LayoutGroup& panel = content();
    panel.buttonParamList["close"].onRelease = [this] {
        core_.stats.logEvent("clsSoundControl_tap_close");
        core_.player.sound.play("tapSound");
        close();
    };
    panel.buttonParamList[std::string(hintKey)] = {.image = "orange1",
                                                   .glyphText =
                                                       label(hintLabel(), {.charSpacing = -4, .xOffSet = 10}),
                                                   .onRelease = [this] { toggleHint(); }};
    panel.glyphTextParamList = {{"musicVolum", sliderLabel(ui.config.txt.get("LabelMusic"))},
                                {"soundVolum", sliderLabel(ui.config.txt.get("LabelSound"))}};
    panel.loadObject(z__clsPopupSoundControl);
    panel.show(hintKey, core.userData.isHintAvailable != 0);
}

void clsPopupSoundControl::toggleHint() {
    core_.player.sound.play("tapSound");
    // The old value is the offer that the player has just accepted. With isHintOn at 0 the popup
    // opens with offersHints_ true, so the first tap writes 1 and the caption changes to
    // "osHintOff".
    const bool turnsOn = std::exchange(offersHints_, !offersHints_);
    core_.userData.isHintOn = turnsOn ? 1 : 0;
    content().button(hintKey)->setLabel(hintLabel());
    core_.stats.logEvent(turnsOn ? "clsSoundControl_tap_hintOn" : "clsSoundControl_tap_hintOff");
}

/// The label names what a tap does, not how things are.
std::string clsPopupSoundControl::hintLabel() const {
    return ui.config.txt.get(offersHints_ ? "osHintOn" : "osHintOff");
}

} // namespace zindle
