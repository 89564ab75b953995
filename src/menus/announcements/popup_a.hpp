// The announcement popup: up to three texts and three buttons, all as its body says.
#pragma once

#include "menus/announcements/popup_body.hpp"

namespace zindle {

struct Social;

class clsPopupA final : public PopupFrame {
public:
    /// `onClosing` runs as the closing begins.
    clsPopupA(Ui& services, Core& core, Social& social, const PopupBody& body = {}, Action onClosing = {});

protected:
    void onClose() override;

private:
    void defineText(const std::string& key, const PopupBody::Text& text);
    void defineButton(const std::string& key, const PopupBody::Button& button);
    void defineCloseButton(const PopupBody::Button& button);
    void act(PopupAction action);
    void openStorePage();

    Core& core_;
    Social& social_;
    Action onClosing_;
    bool hasInstantBackdrop_;
};

} // namespace zindle
