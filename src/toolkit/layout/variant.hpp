// Choosing the variant of a layout that suits the screen, and where its boxes land.
#pragma once

#include "core/settings/screen.hpp"
#include "layouts/layout_data.hpp"
#include "toolkit/ui.hpp"

#include <span>

namespace zindle {

/// A layout as the loader reads it, from a table or from a file. It owns none of the items.
struct LayoutView {
    using Items = std::span<const LayoutItem>;

    LayoutView() = default;
    LayoutView(const LayoutData& data);

    std::string_view root;
    Items param;
    std::map<ScreenType, std::map<ScreenFormat, Items>> variants;
};

struct ChosenVariant {
    LayoutView::Items param;
    LayoutView::Items items;
    ScreenFormat format = ScreenFormat::f133; ///< the one that it was drawn for
    Point origin;
    double scale = 1; ///< pixels per layout unit
    std::optional<Size> refSize;

    /// In pixels.
    [[nodiscard]] Rect box(const LayoutItem& item) const {
        return Rect::around((Point{item.x, item.y} - origin) * scale,
                            {item.width * scale, item.height * scale});
    }
};

/// Nothing when the layout has no variant for this screen, not even one to fall back on.
std::optional<ChosenVariant> chooseVariant(const Ui& ui, const LayoutView& layout);
/// The same for any screen, at that many pixels per layout unit, and without a word on the console.
std::optional<ChosenVariant> chooseVariant(const Screen& screen, double mapScale, const LayoutView& layout);

} // namespace zindle
