#include "menus/announcements/popup_a.hpp"

#include "layouts/z__clsPopupA.hpp"
#include "social/achievement_board.hpp"

namespace zindle {
namespace {

// In layout units.
constexpr Size titleRoom{500, 100};
constexpr Size roomOfA{520, 150};
constexpr Size roomOfB{520, 80};

/// Nobody has tried the server's words on the panel: they wrap at its width, and shrink if that is not enough.
void confine(const LayoutGroup& panel, std::string_view key, Size room) {
    GlyphTextObject* const text = panel.text(key);
    if (!text)
        return;
    const double width = room.width * panel.mapScale;
    if (text->getProperty(&TextProps::wrapWidth) == 0)
        text->setProperty(&TextProps::wrapWidth, width / text->xScale);
    text->fitWidth(width);

    const double excess = text->scaledSize().height / (room.height * panel.mapScale);
    if (excess > 1)
        text->fitWidth(text->scaledSize().width / excess);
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
        if (button.action == PopupAction::close)
            close();
        core_.stats.logEvent("popup_tap_close");
    };
    content().buttonParamList["close"] = {.image = button.image, .onRelease = onRelease};
}

void clsPopupA::act(PopupAction action) {
    close();
    if (action == PopupAction::fbLogin) {
        core_.stats.logEvent("popup_tap_fbLogin");
        openPopup<clsAchievementBoard>(ui, core_, social_);
    } else if (action == PopupAction::updateNewVer) {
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
