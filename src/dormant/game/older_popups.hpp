// The older continue-or-new-game popup and the older in-game menu.
#pragma once

#include "menus/popups/reset_game.hpp"

namespace zindle {

class clsGameControl;

class clsPopupB final : public ContinuePopup {
public:
    clsPopupB(Ui& services, Core& appCore, const ResetGamePopupParams& params = {});

private:
    void playWithHint();
};

/// It pauses nothing, so its resume button only closes it.
class clsPopupPauseGame final : public PopupFrame {
public:
    clsPopupPauseGame(Ui& services, Core& core, clsGameControl& topBar, PopupParams params = {});

private:
    void defineButtons();
    void closeWithSound(std::string_view sound);
    void leaveGame();
    /// A button that opens another popup over this one.
    template <class Popup>
    ButtonParam opener(std::string image, std::string_view textKey);

    Core& core_;
    Handle<clsGameControl> topBar_;
};

} // namespace zindle
