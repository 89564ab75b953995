#include "game/field_extent.hpp"

#include "core/config.hpp"
#include "game/field/metrics.hpp"
#include "game/rules/step_record.hpp"
#include "layouts/z__clsGameControlBottom.hpp"
#include "layouts/z__clsMainScreen.hpp"
#include "toolkit/layout/variant.hpp"

namespace zindle {
namespace {

/// In pixels, as the layout's variant for this screen places the first of these items that it has.
std::optional<Rect> boxOf(const Screen& screen, double mapScale, const LayoutData& layout,
                          std::initializer_list<std::string_view> names) {
    const auto variant = chooseVariant(screen, mapScale, layout);
    if (!variant)
        return std::nullopt;
    for (const std::string_view name : names)
        for (const LayoutItem& item : variant->items)
            if (item.isNamed(name))
                return variant->box(item);
    return std::nullopt;
}

/// The board on a screen at that many pixels per layout unit.
Extent extentOn(const Screen& screen, double mapScale) {
    const auto field = boxOf(screen, mapScale, z__clsMainScreen, {"object_clsBoxField"});
    // The bar is as high as its background, which is the large one where the layout has it.
    const auto bar = boxOf(screen, mapScale, z__clsGameControlBottom,
                           {"image_game_control_large_bg", "image_game_control_normal_bg"});
    if (!field || !bar)
        return baseExtent(screen.type);
    return fittedExtent(screen.type, screen.height - bar->height() - gapAboveBottomBar - field->bottom);
}

} // namespace

Extent fieldExtent(const Ui& ui) {
    return extentOn(ui.config.screen, ui.config.mapScale);
}

std::optional<Size> screenOfRecord(const Ui& ui, const Json& record, std::optional<Size> hint) {
    const auto extent = extentOfRecord(record);
    if (!extent)
        return std::nullopt;
    Device device = ui.platform.device;
    const auto isOfExtent = [&](Size screen) {
        device.screen = screen;
        return extentOn(Screen(device), screen.width / ui.config.mapWidth) == *extent;
    };
    if (hint && isPortraitScreen(*hint) && isOfExtent(*hint))
        return hint;
    // The rows follow from the height, so a screen as wide as the hint's or this one is tried at each.
    for (const double width : {hint ? hint->width : device.screen.width, ui.config.screen.width}) {
        for (double height = std::max(width + 1, smallestScreen.height); height <= largestScreen.height;
             ++height)
            if (const Size screen{width, height}; isPortraitScreen(screen) && isOfExtent(screen))
                return screen;
    }
    return std::nullopt;
}

} // namespace zindle
