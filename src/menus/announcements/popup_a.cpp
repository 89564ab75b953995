/*
 * Turns a PopupBody into a popup and carries out its taps. The constructor lists the enabled texts
 * and buttons, loads the layout, and only then confines the texts, which are looked up by key in
 * the loaded panel. A tap on "a" or "b" plays its sound and goes through act(), while the close
 * button calls close() itself.
 */
#include "menus/announcements/popup_a.hpp"

#include "layouts/z__clsPopupA.hpp"
#include "social/achievement_board.hpp"

namespace zindle {
namespace {

// In layout units.
constexpr Size titleRoom{500, 110};
constexpr Size roomOfA{510, 150};
constexpr Size roomOfB{510, 66};

/// Breaks the lines so that the block is no taller than the room once it has shrunk to the room's width.
void wrapToShape(GlyphTextObject& text, Size room) {
    constexpr double widening = 1.2; // a line that is a little too long looks better shrunk than broken
    constexpr int attempts = 12;
    // In the text's own units, before scaling: a room 500 wide at xScale 0.5 starts from 1000.
    double wrapWidth = room.width / text.xScale;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        wrapWidth *= widening;
        text.setProperty(&TextProps::wrapWidth, wrapWidth);
        // Compares shapes, height per width, because confine shrinks the block afterwards. The
        // title's room gives 110 / 500 = 0.22: a block 150 high at wrap width 600 gives 0.25 and
        // is widened to 720; 140 high there gives 0.19 and is kept.
        if (text.layout().totalHeight / wrapWidth <= room.height / room.width)
            return;
    }
}

/// Nobody has tried the server's words on the panel, so they are made to fit.
void confine(const LayoutGroup& panel, std::string_view key, Size roomInUnits) {
    GlyphTextObject* const text = panel.text(key);
    if (!text)
        return;
    const Size room{roomInUnits.width * panel.mapScale, roomInUnits.height * panel.mapScale};
    // A wrap width that the body has set is kept; only 0 lets one be chosen here.
    if (text->getProperty(&TextProps::wrapWidth) == 0)
        wrapToShape(*text, room);
    const Size size = text->scaledSize();
    // The 1.0 keeps small text from being enlarged. One factor for both axes keeps the letters'
    // proportions: 612 by 99 in a room of 510 by 66 gives 1.5, hence 408 by 66.
    const double excess = std::max({1.0, size.width / room.width, size.height / room.height});
    text->xScale /= excess;
    text->yScale /= excess;
}

} // namespace

clsPopupA::clsPopupA(Ui& services, Core& core, Social& social, const PopupBody& body, Action onClosing)
    : PopupFrame(services, "clsPopupA", body.frame.closingBriskly()), core_(core), social_(social),
      onClosing_(std::move(onClosing)), hasInstantBackdrop_(body.frame.alphaTime == 0ms) {
    core.stats.logEvent("popup_open_" + body.name);
    defineText("title", body.text.title);
    defineText("a", body.text.a);
    defineText("b", body.text.b);
    defineButton("a", body.button.a);
    defineButton("b", body.button.b);
    defineCloseButton(body.button.close);

    LayoutGroup& panel = content();
    panel.loadObject(z__clsPopupA);
    panel.show("popupBg", body.popupBg);
    confine(panel, "title", titleRoom);
    confine(panel, "a", roomOfA);
    confine(panel, "b", roomOfB);
}

void clsPopupA::onClose() {
    if (hasInstantBackdrop_)
        backdrop().isVisible = false;
    if (onClosing_)
        onClosing_();
}

void clsPopupA::defineText(const std::string& key, const PopupBody::Text& text) {
    if (text.isEnable)
        content().glyphTextParamList[key] = text.props;
}

void clsPopupA::defineButton(const std::string& key, const PopupBody::Button& button) {
    if (!button.isEnable)
        return;
    // The button is captured by value, since the body is only a reference that may be gone by the
    // time of the tap.
    const auto onRelease = [this, button] {
        core_.player.sound.play(button.tapSound);
        act(button.action);
    };
    content().buttonParamList[key] = {button.image, label(button.text, {.charSpacing = -4}), onRelease};
}

void clsPopupA::defineCloseButton(const PopupBody::Button& button) {
    if (!button.isEnable)
        return;
    const auto onRelease = [this, button] {
        core_.player.sound.play(button.tapSound);
        // With another action the tap is heard and logged but the popup stays open; ensureWayOut
        // relies on this line when "a" and "b" are both off.
        if (button.action == PopupAction::close)
            close();
        core_.stats.logEvent("popup_tap_close");
    };
    content().buttonParamList["close"] = {.image = button.image, .onRelease = onRelease};
}

// Every action closes the popup, `other` included, so either of the buttons "a" and "b" is a way
// out.
void clsPopupA::act(PopupAction action) {
    // The board opens before this closes; the store page, after.
    if (action == PopupAction::fbLogin) {
        core_.stats.logEvent("popup_tap_fbLogin");
        openPopup<clsAchievementBoard>(ui, core_, social_);
    }
    close();
    if (action == PopupAction::updateNewVer) {
        core_.stats.logEvent("popup_tap_updateNewVer");
        openStorePage();
    }
}

void clsPopupA::openStorePage() {
    const Config& config = ui.config;
    const bool isAndroid = config.getPlatformName() == "Android";
    ui.platform.system.openURL(isAndroid ? config.androidStoreUrl : config.appStoreUrl);
}

} // namespace zindle
