/*
 * Builds a popup with a button for each of four amounts and one to close it. A grant plays the tap
 * and closes the popup by way of dismiss, and then adds the charges to the top bar.
 */
#include "dormant/menus/buy_step_back.hpp"

#include "dormant/direct_assets.hpp"
#include "dormant/toolkit/load_object.hpp"
#include "game/bars/top_bar.hpp"
#include "layouts/dormant/older_shop_layouts.hpp"

namespace zindle {

clsPopupBuyStepBack::clsPopupBuyStepBack(Ui& services, clsGameControl& topBar, PopupParams params)
    : PopupFrame(services, "clsPopupBuyStepBack", std::move(params)), clsGameControl_(topBar) {
    ButtonList buttons;
    // The button's name comes from the amount, so 200 gives button_get_200_sb. The amount is
    // captured by value, so each button keeps its own.
    for (const int charges : {100, 200, 500, 1000})
        buttons.push_back(
            namedButton(ui, fmt::format("button_get_{}_sb", charges), [this, charges] { grant(charges); }));
    buttons.push_back(namedButton(ui, "button_close", [this] { dismiss(); }));

    loadObject(ui, z__clsPopupBuyStepBack, content(), std::move(buttons));
    // The centre is known only after loading, as the bounds come from the loaded objects.
    content().pivot = content().bounds().centre();
    closeWith(topBar);
}

void clsPopupBuyStepBack::dismiss() {
    playTapFile(ui);
    close();
}

void clsPopupBuyStepBack::grant(int charges) {
    dismiss();
    clsGameControl_->addStepBack(charges);
}

} // namespace zindle
