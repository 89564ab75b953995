#include "game/field_extent.hpp"

#include "core/config.hpp"
#include "game/field/metrics.hpp"
#include "layouts/z__clsGameControlBottom.hpp"
#include "layouts/z__clsMainScreen.hpp"
#include "toolkit/layout/variant.hpp"

namespace zindle {
namespace {

/// In pixels, as the layout's variant for this screen places the first of these items that it has.
std::optional<Rect> boxOf(const Ui& ui, const LayoutData& layout,
                          std::initializer_list<std::string_view> names) {
    const auto variant = chooseVariant(ui, layout);
    if (!variant)
        return std::nullopt;
    for (const std::string_view name : names)
        for (const LayoutItem& item : variant->items)
            if (item.isNamed(name))
                return variant->box(item);
    return std::nullopt;
}

} // namespace

Extent fieldExtent(const Ui& ui) {
    const Screen& screen = ui.config.screen;
    const auto field = boxOf(ui, z__clsMainScreen, {"object_clsBoxField"});
    // The bar is as high as its background, which is the large one where the layout has it.
    const auto bar =
        boxOf(ui, z__clsGameControlBottom, {"image_game_control_large_bg", "image_game_control_normal_bg"});
    if (!field || !bar)
        return baseExtent(screen.type);
    return fittedExtent(screen.type, screen.height - bar->height() - gapAboveBottomBar - field->bottom);
}

} // namespace zindle
