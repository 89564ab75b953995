/*
 * Adjusts the opener's parameters before PopupFrame receives them, then fills the frame's content.
 */
#include "dormant/toolkit/old_popups.hpp"

#include "layouts/dormant/z__clsPopupAboutIPad.hpp"

namespace zindle {
namespace {

// Takes a copy, so these settings override the opener's without changing them.
PopupParams removingNothing(PopupParams params) {
    params.contentEnd = ContentEnd::kept;
    params.isRemovedOnClose = false;
    return params;
}

PopupParams fadingOutInFull(PopupParams params) {
    params.contentEnd = ContentEnd::kept;
    params.backdropCloseTime = params.alphaTime;
    return params;
}

} // namespace

// The closing time is the longer of the scaling and half the fading: 500 ms and 800 ms give 500
// ms.
clsPopupBase::clsPopupBase(Ui& services, ButtonList arrayButton, const PopupParams& params)
    : PopupFrame(services, "clsPopupBase", removingNothing(params)),
      closingTime_(std::max(params.scaleTime, params.alphaTime / 2)) {
    // Elsewhere nothing is loaded, and the buttons passed in are destroyed with the argument.
    if (ui.platform.device.model == "iPad")
        loadObject(ui, z__clsPopupAboutIPad, content(), std::move(arrayButton));
}

void clsPopupBase::onClose() {
    // The frame stays, and would otherwise go on swallowing every touch.
    ui.platform.timers.after(*this, closingTime_, [this] { isVisible = false; });
}

popup::popup(Ui& services, std::unique_ptr<Node> framed, const PopupParams& params)
    : PopupFrame(services, "popup", fadingOutInFull(params)) {
    content().insert(std::move(framed));
}

} // namespace zindle
