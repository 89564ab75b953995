// Loading a layout, and working with what it built. The items are built in layout_items.cpp.
#include "toolkit/layout/layout_group.hpp"

#include <algorithm>
#include <utility>

namespace zindle {

LayoutGroup::LayoutGroup(Ui& services) : LayoutGroup(services, services.config.mapScale) {}

LayoutGroup::LayoutGroup(Ui& services, double scale) : ui(services), mapScale(scale) {}

bool LayoutGroup::loadObject(const LayoutView& layout, const LoadOptions& options) {
    const auto variant = chooseVariant(ui, layout);
    if (!variant)
        return false;
    // From here on the results of an earlier load are replaced. A load that finds no variant has
    // returned before this and leaves them as they were.
    refSize = variant->refSize;
    imgList.clear();
    maskList.clear();
    buttonList.clear();
    objectList.clear();
    glyphTextList.clear();
    build(*variant, options);

    const Screen& screen = ui.config.screen;
    // A screen 100 wide and 200 high with a format value of 1.5 gives (200 - 150) / 2 = 25. The
    // shift is stored even when `isCentred` is false, so `centreVariant` can be called later.
    offCentre_ = (screen.height - screen.width * valueOf(variant->format)) / 2;
    if (isCentred)
        centreVariant();
    return true;
}

void LayoutGroup::build(const ChosenVariant& variant, const LoadOptions& options) {
    // The list is walked from its end, so the first item is added last and lies on top.
    for (auto data = variant.items.rbegin(); data != variant.items.rend(); ++data)
        loadObjectByObjectMap({ItemName(data->name), *data, variant.box(*data), variant.scale, options});
    // A picture may be built before its mask, so the two are joined only when both lists are
    // complete.
    applyMasks();
}

void LayoutGroup::applyMasks() const {
    for (const auto& [key, picture] : imgList)
        if (const auto maskName = ItemName::parameter(key, "mask"); picture && maskName)
            if (const auto mask = maskList.find(*maskName); mask != maskList.end())
                picture->mask.picture = mask->second;
}

Node* LayoutGroup::item(std::string_view key) const {
    for (Node* found : std::initializer_list<Node*>{button(key), text(key), image(key)})
        if (found)
            return found;
    return object(key);
}

void LayoutGroup::show(Animated object, bool isOn) {
    if (object)
        object->isVisible = isOn;
}

void LayoutGroup::hide(std::initializer_list<std::string_view> keys) const {
    for (const std::string_view key : keys)
        show(key, false);
}

void LayoutGroup::setText(std::string_view key, std::string_view words) const {
    if (GlyphTextObject* found = text(key))
        found->setText(words);
}

void LayoutGroup::centreVariant() {
    // Leaving 0 behind makes a second call harmless, as the children move only once for each load.
    const double shift = std::exchange(offCentre_, 0);
    for (const auto& child : children())
        child->y += shift;
}

void LayoutGroup::coverScreen(std::string_view key) const {
    Image* const picture = image(key);
    if (!picture)
        return;
    const Size screen = ui.platform.stage.size();
    const Size own = picture->scaledSize();
    // The 1.0 keeps a picture that is large enough from shrinking. On a 320 by 480 stage a 300 by
    // 400 picture grows by 480 / 400 = 1.2 to 360 by 480.
    const double growth = std::max({1.0, screen.width / own.width, screen.height / own.height});
    picture->xScale *= growth;
    picture->yScale *= growth;

    const auto covering = [](double centre, double length, double screenLength) {
        // The centre may stray from the middle by half of what sticks out: 360 on 320 gives 20, so
        // 140 to 180. The floor of 0 keeps rounding from crossing the two limits, which
        // `std::clamp` does not allow.
        const double slack = std::max(0.0, (length - screenLength) / 2);
        return std::clamp(centre, screenLength / 2 - slack, screenLength / 2 + slack);
    };
    picture->x = covering(picture->x, own.width * growth, screen.width);
    picture->y = covering(picture->y, own.height * growth, screen.height);
}

} // namespace zindle
