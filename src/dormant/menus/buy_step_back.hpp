// The popup that grants step-back charges, without any payment.
#pragma once

#include "toolkit/popup_frame.hpp"

namespace zindle {

class clsGameControl;

class clsPopupBuyStepBack final : public PopupFrame {
public:
    clsPopupBuyStepBack(Ui& services, clsGameControl& topBar, PopupParams params = {});

private:
    void dismiss();
    void grant(int charges);

    Handle<clsGameControl> clsGameControl_;
};

} // namespace zindle
