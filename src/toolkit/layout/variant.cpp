/*
 * Picks one table of items out of a layout and works out how its units turn into pixels.
 * `chooseVariant` refuses a layout that has no entry for the screen's type, `findVariant` then
 * looks for a format, and `readMarkers` comes last, setting the origin, scale and reference size
 * on which `ChosenVariant::box` and the loader rely.
 */
#include "toolkit/layout/variant.hpp"

#include "core/config.hpp"

#include <algorithm>

namespace zindle {
namespace {

/// The editor draws its marker boxes with a rim.
constexpr double markerRim = 2;

Size referenceSize(const LayoutItem& marker) {
    return {marker.width - markerRim, marker.height - markerRim};
}

std::optional<ChosenVariant> findVariant(const LayoutView& layout, const Screen& screen) {
    const auto firstOf = [&](ScreenType type, const auto& formats) -> std::optional<ChosenVariant> {
        if (const auto table = layout.variants.find(type); table != layout.variants.end())
            for (const ScreenFormat format : formats)
                if (const auto found = table->second.find(format); found != table->second.end())
                    return ChosenVariant{.param = layout.param, .items = found->second, .format = format};
        return std::nullopt;
    };
    // The screen's exact format in its own type goes first. After that the formats of `comp()` are
    // tried in their order, for the own type before the others.
    auto variant = firstOf(screen.type, std::array{screen.formatName});
    for (const ScreenType type : {screen.type, ScreenType::normal, ScreenType::large})
        if (!variant)
            variant = firstOf(type, screen.comp());
    return variant;
}

void readMarkers(ChosenVariant& variant, double screenWidth) {
    for (const LayoutItem& marker : variant.param) {
        if (marker.isNamed("refPoint")) {
            // A marker's x and y are its centre, so half the size leads to the corner and the rim
            // to the inside: x 50 and width 20 give 50 - 10 + 2 = 42.
            variant.origin = {marker.x - marker.width / 2 + markerRim,
                              marker.y - marker.height / 2 + markerRim};
        } else if (marker.isNamed("refSize") && marker.width > markerRim) {
            // A marker 322 wide stands for 320 units, so a screen 640 wide gives the scale 2. The
            // check on the width keeps the divisor above 0.
            variant.refSize = referenceSize(marker);
            variant.scale = screenWidth / variant.refSize->width;
        }
    }
    // This marker is among the items and has the last word on `refSize`, but leaves `scale` alone.
    const auto refScreen =
        std::ranges::find_if(variant.items, [](const LayoutItem& item) { return item.isNamed("refScreen"); });
    if (refScreen != variant.items.end())
        variant.refSize = referenceSize(*refScreen);
}

} // namespace

LayoutView::LayoutView(const LayoutData& data) : root(data.root), param(data.param) {
    for (const LayoutVariant& variant : data.variants)
        variants[variant.type][variant.format] = variant.items;
}

std::optional<ChosenVariant> chooseVariant(const Ui& ui, const LayoutView& layout) {
    const Screen& screen = ui.config.screen;
    if (!layout.variants.contains(screen.type)) {
        ui.platform.console.print("... ERROR OBJECT_MAP: {}, type: {} not found", layout.root,
                                  nameOf(screen.type));
        return std::nullopt;
    }
    return chooseVariant(screen, ui.config.mapScale, layout);
}

std::optional<ChosenVariant> chooseVariant(const Screen& screen, double mapScale, const LayoutView& layout) {
    if (!layout.variants.contains(screen.type))
        return std::nullopt;
    auto variant = findVariant(layout, screen);
    if (variant) {
        // This has to come before `readMarkers`, where a `refSize` marker puts its own scale in
        // its place.
        variant->scale = mapScale;
        readMarkers(*variant, screen.width);
    }
    return variant;
}

} // namespace zindle
