// The shop popup: coins buy step-backs, and bonus items sell for coins.
#pragma once

#include "core/core.hpp"
#include "menus/shop/inventory.hpp"
#include "toolkit/popup_frame.hpp"

namespace zindle {

class ShopRow;

struct ShopParams {
    ShowStepBack showStepBack;
    Handle<Group> scene; ///< the shop closes when it goes
    PopupParams frame;
};

class clsShop final : public PopupFrame {
public:
    clsShop(Ui& services, Core& core, ShopParams params = {});

    void buy(const ShopItem& item, int n);
    void sell(const ShopItem& item, int n);
    /// The profile is on disk a moment later, even if the shop has closed by then.
    void saveExist();
    void updateCoinsCounter();

private:
    void addList();
    void addRow(Group& holder, const ShopItem& item);
    void addTopBar();

    Core& core_;
    Inventory inventory_;
    ShowStepBack showStepBack_;
    std::map<std::string_view, Handle<ShopRow>> rows_; // by title
};

} // namespace zindle
