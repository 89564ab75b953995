// The panel for tuning, during a game, the luck that places new boxes.
#pragma once

#include "core/core.hpp"
#include "toolkit/popup_frame.hpp"

namespace zindle {

class clsBoxField;

/// A slider writes its field of the profile when it is let go. The read-outs stay as they were at the
/// opening.
class clsPopupAlgo final : public PopupFrame {
public:
    clsPopupAlgo(Ui& services, Core& core, clsBoxField& field, PopupParams params = {});

private:
    void defineReadOuts();
    void setUpSliders();
    void coupleTriggers();

    Core& core_;
};

} // namespace zindle
