// The options popup: the two volumes and the switch of the idle hints.
#pragma once

#include "core/core.hpp"
#include "toolkit/popup_frame.hpp"

namespace zindle {

class clsPopupSoundControl final : public PopupFrame {
public:
    clsPopupSoundControl(Ui& services, Core& core, PopupParams params = {});

private:
    void toggleHint();
    [[nodiscard]] std::string hintLabel() const;

    Core& core_;
    bool offersHints_; ///< what the label promises, even if the server has switched the hints since
};

} // namespace zindle
