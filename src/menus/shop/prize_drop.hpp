// A prize on the board: it pops in, waits a few seconds for a touch, and fades away.
#pragma once

#include "core/core.hpp"
#include "menus/shop/inventory.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/anime/anime.hpp"

namespace zindle {

/// Centred on its origin. It removes itself.
class PrizeDrop final : public Group {
public:
    PrizeDrop(Ui& ui, Core& core, const ShopItem& prize, ShowStepBack showStepBack);

    const ShopItem& item;
    Image& image;
    clsAnime anime;

    /// Collects the prize. Only the first call counts.
    void getPrize();
    /// Lets the prize go. It can be collected for as long as it is there.
    void hidePrize();

private:
    void popIn();
    void flyAway();
    void credit();
    void removeAfter(Millis delay);

    Platform& platform_;
    Core& core_;
    ShowStepBack showStepBack_;
    bool isCollected_ = false;
};

/// Draws a prize by the profile's weights and puts it on top of `parent`, at its origin. Null when the draw
/// names nothing in the catalogue.
PrizeDrop* getSurprise(Ui& ui, Core& core, Group& parent, ShowStepBack showStepBack);

} // namespace zindle
