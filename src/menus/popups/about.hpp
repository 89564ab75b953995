// The credits popup.
#pragma once

#include "core/core.hpp"
#include "toolkit/popup_frame.hpp"

namespace zindle {

class clsPopupAbout final : public PopupFrame {
public:
    clsPopupAbout(Ui& services, Core& core, const PopupParams& params = {});

private:
    // Measures the texts, so the layout must be loaded first.
    void stackCredits();
    // Call after stackCredits, whose positions it animates towards.
    void rollCredits();
};

} // namespace zindle
