// The two older popup frames.
#pragma once

#include "dormant/toolkit/load_object.hpp"
#include "toolkit/popup_frame.hpp"

namespace zindle {

/// Frames the older credits, which were drawn for the iPad alone: on other devices the frame is empty.
/// Closing removes nothing, so the frame is for its opener to remove.
class clsPopupBase final : public PopupFrame {
public:
    explicit clsPopupBase(Ui& services, ButtonList arrayButton = {}, const PopupParams& params = {});

protected:
    void onClose() override;

private:
    Millis closingTime_;
};

/// Frames any display object, which goes with the frame.
class popup final : public PopupFrame {
public:
    /// To change a few of the parameters, start from these.
    static PopupParams defaults() { return {.alpha = 0.5, .alphaTime = 0ms, .scaleTime = 500ms}; }

    popup(Ui& services, std::unique_ptr<Node> framed, const PopupParams& params = defaults());
};

} // namespace zindle
