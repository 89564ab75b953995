// The popup that offers to continue the classic game under way or to start a new one.
#pragma once

#include "core/core.hpp"
#include "toolkit/popup_frame.hpp"

namespace zindle {

struct Social;

struct ResetGamePopupParams {
    Handle<Group> clsOptionScreen; ///< the menu that opens it; the popup closes when that goes
    PopupParams frame;
};

/// What every continue-or-new-game popup has: the brisk closing and the ways into the game.
/// The deriving popup defines its buttons and loads the layout.
class ContinuePopup : public PopupFrame {
protected:
    ContinuePopup(Ui& services, Core& appCore, std::string moduleName, const ResetGamePopupParams& params);

    /// A wide button that pulses before it acts.
    static ButtonParam choice(ButtonLabel words, Action onRelease, std::string image = "orange1");

    /// Ends the menu's music, enters the game without the move hint and closes.
    void startGame(GameAs gameAs);
    /// The first half of `startGame`: the menu's music ends, and the tap sounds.
    void leaveMenu();
    /// The second half.
    void enterGame(GameAs gameAs);
    /// Closes and changes nothing.
    void dismiss();

    Core& core;
};

class clsPopupResetGame final : public ContinuePopup {
public:
    clsPopupResetGame(Ui& services, Core& appCore, Social& social, const ResetGamePopupParams& params = {});

private:
    void defineButtons();
    void openBoard();
    void logTap(std::string_view control);

    Social& social_;
};

} // namespace zindle
