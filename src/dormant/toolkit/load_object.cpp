/*
 * Builds the entries of an old layout into a group and returns handles to them by name.
 * Backgrounds come first, then images, objects, texts and buttons, which is also the order in
 * which they enter the group. Objects and texts are made by the makers in `ui.modules`, which must
 * be registered beforehand. An entry whose picture or module is not found is passed over and gets
 * no place in its list.
 */
#include "dormant/toolkit/load_object.hpp"

namespace zindle {
namespace {

// An entry's x and y are its centre, not its corner.
Rect boxOf(const LayoutItem& entry) {
    return Rect::around({entry.x, entry.y}, {entry.width, entry.height});
}

ByKey<Handle<Image>> buildPictures(Ui& ui, LayoutItems entries, Group& group, bool swallowsTouches) {
    ByKey<Handle<Image>> list;
    if (entries.size() == 0)
        return list;
    auto& layer = group.add<Group>();
    // Goes backwards, so the first entry is added last and lies in front. When a name occurs
    // twice, both pictures are built and the list keeps the earlier entry.
    for (auto entry = std::rbegin(entries); entry != std::rend(entries); ++entry) {
        const PictureRef picture = ui.platform.pictures.load(ui.config.path_image + entry->name + ".png");
        if (!picture)
            continue;
        auto& image = layer.add<Image>(picture);
        image.setPosition({entry->x, entry->y});
        image.scaleTo(boxOf(*entry).size());
        if (swallowsTouches)
            image.onTouch = [](const Touch&) { return true; };
        list[entry->name] = image;
    }
    return list;
}

void placeObject(Node& object, const Rect& box) {
    // An object that is no LayoutChild is placed by the default Placement.
    auto* const hooks = dynamic_cast<LayoutChild*>(&object);
    const Placement how = hooks ? hooks->placement() : Placement{};
    // The other hooks came with the newer format.
    placeChild(object,
               {.isSetX = how.isSetX,
                .isSetY = how.isSetY,
                .isScale = how.isScale,
                .setX = how.setX,
                .setY = how.setY},
               box);
}

// Texts are centred in their box and never scaled to it.
void placeText(Node& text, const Rect& box) {
    text.setPosition(box.centre());
}

ByKey<Handle<Node>> buildModules(Ui& ui, LayoutItems entries, Group& group,
                                 void (*place)(Node&, const Rect&)) {
    ByKey<Handle<Node>> list;
    for (const LayoutItem& entry : entries) {
        if (auto made = makeModule(ui, entry.name, {})) {
            // Placed before it enters the group, which then owns it; the list has just a handle.
            // Of two entries with one name, the later is listed.
            place(*made, boxOf(entry));
            list[entry.name] = group.insert(std::move(made));
        }
    }
    return list;
}

void placeButton(LayoutItems entries, Group& group, std::unique_ptr<UiButton> button) {
    const auto* const entry =
        std::ranges::find_if(entries, [&](const LayoutItem& place) { return place.isNamed(button->name); });
    if (entry == entries.end())
        return;
    button->setPosition({entry->x, entry->y});
    // The scale that the button already has is kept as a factor: a width of 100 at an xScale of
    // 0.5 gives 50.
    button->scaleTo({entry->width * button->xScale, entry->height * button->yScale});
    group.insert(std::move(button));
}

} // namespace

ItemLists loadObject(Ui& ui, const ItemLayout& layout, Group& group, ButtonList buttons) {
    // Members in braces are initialised in the order written, and that fixes the building order.
    ItemLists lists{.bgList = buildPictures(ui, layout.bg, group, true),
                    .imgList = buildPictures(ui, layout.img, group, false),
                    .objectList = buildModules(ui, layout.object, group, placeObject),
                    .glyphTextList = buildModules(ui, layout.glyphText, group, placeText)};
    for (auto& button : buttons)
        placeButton(layout.button, group, std::move(button));
    return lists;
}

std::unique_ptr<Node> makeModule(const Ui& ui, std::string_view module, const ObjectParams& params) {
    const auto maker = ui.modules.find(module);
    if (maker != ui.modules.end())
        return maker->second(params);
    ui.platform.console.print("... ERROR OBJECT: module {} not found", module);
    return nullptr;
}

std::unique_ptr<UiButton> namedButton(Ui& ui, const std::string& name, Action onRelease) {
    const std::string file = ui.config.path_image + name;
    return newButton(ui, {.onRelease = std::move(onRelease),
                          .name = name,
                          .defaultSrc = file + ".png",
                          .overSrc = file + "_press.png"});
}

} // namespace zindle
