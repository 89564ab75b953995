// The builder of the layouts in the old item format.
#pragma once

#include "layouts/item_layout.hpp"
#include "toolkit/layout/layout_group.hpp"

namespace zindle {

/// What was built, by name.
struct ItemLists {
    ByKey<Handle<Image>> bgList;
    ByKey<Handle<Image>> imgList;
    ByKey<Handle<Node>> objectList;
    ByKey<Handle<Node>> glyphTextList;
};

using ButtonList = std::vector<std::unique_ptr<UiButton>>;

/// Builds the layout into the group. Child objects and texts come from `ui.modules`. Each button goes to the
/// entry of its name, and is dropped when there is none.
ItemLists loadObject(Ui& ui, const ItemLayout& layout, Group& group, ButtonList buttons = {});

/// An object of `ui.modules`; null, with a line on the console, when there is no such module.
std::unique_ptr<Node> makeModule(const Ui& ui, std::string_view module, const ObjectParams& params);

/// A button with the pictures "<name>.png" and "<name>_press.png" of the picture folder.
std::unique_ptr<UiButton> namedButton(Ui& ui, const std::string& name, Action onRelease);

} // namespace zindle
