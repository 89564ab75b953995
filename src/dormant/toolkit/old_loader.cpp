/*
 * Loads layouts by the older rules on top of LayoutGroup. loadObject checks the root's name and
 * hands over to the base, while the overrides of build and loadObjectByObjectMap replace the
 * variant's scale and choose which kinds of item get built. clean() later takes down the pictures
 * and goes on into child layouts.
 */
#include "dormant/toolkit/old_loader.hpp"

#include "dormant/toolkit/load_object.hpp"

namespace zindle {
namespace {

constexpr double mapWidth = 768;

void removeIfThere(Animated object) {
    if (object)
        object->remove();
}

} // namespace

clsLoader_old::clsLoader_old(Ui& services) : LayoutGroup(services, services.config.screen.width / mapWidth) {}

bool clsLoader_old::loadObject(std::string_view layoutName, const LayoutView& layout,
                               const LoadOptions& options) {
    if (layout.root != layoutName) {
        ui.platform.console.print(" ERROR .PSD map file, later {} not found", layoutName);
        return false;
    }
    // Kept for the error message about a missing picture, so it is set before the build.
    layoutName_ = layoutName;
    return LayoutGroup::loadObject(layout, options);
}

void clsLoader_old::build(const ChosenVariant& variant, const LoadOptions& options) {
    // Works on a copy, in which the group's own `mapScale` replaces the variant's scale.
    ChosenVariant unmarked = variant;
    unmarked.scale = mapScale;
    refSize.reset();
    LayoutGroup::build(unmarked, options);
}

void clsLoader_old::loadObjectByObjectMap(const Item& item) {
    if (std::string_view(item.data.name).find('_') == std::string_view::npos)
        return;
    // Kinds not named here, such as bodies and joints, build nothing.
    if (item.kind == ItemKind::image)
        buildImageOfWholeKey(item);
    else if (item.kind == ItemKind::object)
        buildPlainObject(item);
    else if (item.kind == ItemKind::glyphText || item.kind == ItemKind::button)
        LayoutGroup::loadObjectByObjectMap(item);
    if (UiButton* built = button(item.key))
        built->parentGroup = {};
}

void clsLoader_old::buildImageOfWholeKey(Item item) {
    // The picture is looked up under the whole key instead of the base name, hence the item by
    // value.
    item.base = item.key;
    LayoutGroup::loadObjectByObjectMap(item);
    if (!image(item.key))
        ui.platform.console.print("...ERROR: clsLoader, loading object {}, loading image from: {}.png",
                                  layoutName_, imagePath(item));
}

void clsLoader_old::buildPlainObject(const Item& item) {
    auto made = makeModule(ui, item.base, {.mapScale = item.scale, .parentGroup = this});
    if (!made)
        return;
    Placement how;
    if (auto* const hooks = dynamic_cast<LayoutChild*>(made.get())) {
        how = hooks->placement();
        hooks->parentGroup = this;
    }
    // Clears what the child's hooks may have asked for, so scale hook and reference size have no
    // effect here.
    how.setScale = {};
    how.refSize.reset();
    placeChild(*made, how, item.box);
    objectList[item.key] = insert(std::move(made));
}

void clsLoader_old::clean() {
    // The handles may be empty by now, and the lists keep their entries.
    for (const auto& [key, picture] : imgList)
        removeIfThere(picture);
    for (const auto& [key, built] : buttonList)
        if (built) {
            removeIfThere(built->defaultImage);
            removeIfThere(built->over);
        }
    for (const auto& [key, child] : objectList) {
        // An older layout would pass the second test as well, so it is tried first.
        if (auto* const older = object<clsLoader_old>(key))
            older->clean();
        else if (auto* const layout = object<LayoutGroup>(key))
            layout->clean();
    }
}

} // namespace zindle
