// What a layout group builds of each kind of item.
#include "toolkit/layout/layout_group.hpp"

namespace zindle {
namespace {

/// A text is scaled so that this word would fill its box.
constexpr std::string_view referenceWord = "Text";
/// The most of the screen's width that a text may take.
constexpr double textWidthShare = 0.94;

void fill(Node& object, const Rect& box) {
    object.setPosition(box.centre());
    object.scaleTo(box.size());
}

void placeAlong(double& coordinate, const std::function<void(double)>& hook, double edge, double centre,
                bool isCentred) {
    // The hook is given the edge, even for an object that is placed by its centre.
    if (hook)
        hook(edge);
    else
        coordinate = isCentred ? centre : edge;
}

const ObjectMaker* findMaker(const ObjectMakers& makers, std::string_view module) {
    const auto found = makers.find(module);
    return found == makers.end() ? nullptr : &found->second;
}

} // namespace

void placeChild(Node& object, const Placement& how, const Rect& box) {
    // `refSize` is passed over when there is a `setScale` hook, which gets scales reckoned from
    // the measured bounds.
    const Size own = !how.setScale && how.refSize ? *how.refSize : object.bounds().size();
    if (how.isSetX)
        placeAlong(object.x, how.setX, box.left, box.centre().x, how.isSlider);
    if (how.isSetY)
        placeAlong(object.y, how.setY, box.top, box.centre().y, how.isSlider);
    if (!how.isScale)
        return;

    // A box 200 wide for an object 100 wide gives 2. A side without length keeps the scale 1,
    // which avoids a division by zero.
    const double xScale = own.width > 0 ? box.width() / own.width : 1;
    const double yScale = own.height > 0 ? box.height() / own.height : 1;
    if (how.setScale) {
        how.setScale(xScale, yScale);
    } else {
        object.xScale = xScale;
        object.yScale = yScale;
    }
}

void LayoutGroup::loadObjectByObjectMap(const Item& item) {
    switch (item.kind) {
    case ItemKind::image:
    // Bodies are built as plain images here and are listed in `imgList` like the rest.
    case ItemKind::staticBody:
    case ItemKind::dynamicBody:
    case ItemKind::kinematicBody: buildImage(item); break;
    case ItemKind::mask: buildMask(item); break;
    case ItemKind::object: buildObject(item); break;
    case ItemKind::glyphText: buildText(item); break;
    case ItemKind::button: buildButton(item); break;
    // Nothing is built for these. An item named "refScreen" also ends up here, since `kindNamed`
    // does not list that word.
    case ItemKind::joint:
    case ItemKind::other: break;
    }
}

std::optional<std::string> LayoutGroup::pictureFile(const std::string& baseName) const {
    return ui.config.getImgName(baseName);
}

// Uses `base` and not the key, so that "image_bar:mask=barMask" leads to the picture "bar". The
// suffix is left to the caller.
std::string LayoutGroup::imagePath(const Item& item) const {
    return item.options.path_image.value_or(ui.config.path_image) + item.base;
}

void LayoutGroup::buildImage(const Item& item) {
    const auto given = imageParamList.find(item.key);
    // A replacement is loaded under the very name given, without the image folder or
    // `pictureFile`. An entry without `fn` changes nothing.
    const bool isReplaced = given != imageParamList.end() && given->second.fn;
    const auto file = isReplaced ? given->second.fn : pictureFile(imagePath(item));
    if (const PictureRef picture = file ? ui.platform.pictures.load(*file) : nullptr) {
        auto& built = add<Image>(picture);
        fill(built, item.box);
        imgList[item.key] = built;
    }
}

// No node is added; the picture waits in `maskList` for `applyMasks`. It is listed by `base`, the
// name that an image's `mask=` refers to.
void LayoutGroup::buildMask(const Item& item) {
    if (const PictureRef mask = ui.platform.pictures.load(imagePath(item) + ".png"))
        maskList[item.base] = mask;
}

void LayoutGroup::buildObject(const Item& item) {
    const ObjectMaker* maker = findMaker(item.options.paramObject, item.base);
    if (!maker)
        maker = findMaker(ui.modules, item.base);
    const ObjectParams params{item.scale,       this,    item.box.left, item.box.top, item.data.width,
                              item.data.height, item.key};
    // A maker may also return null, which is reported like a missing module.
    auto made = maker ? (*maker)(params) : nullptr;
    if (!made) {
        ui.platform.console.print("... ERROR OBJECT: module {} not found", item.base);
        return;
    }

    // Taken before `made` is moved from. The move hands over only the ownership, so the pointer
    // still serves for `postInit`.
    auto* const hooks = dynamic_cast<LayoutChild*>(made.get());
    placeChild(*made, hooks ? hooks->placement() : Placement{}, item.box);
    if (hooks)
        hooks->parentGroup = this;
    objectList[item.key] = insert(std::move(made));
    if (hooks)
        hooks->postInit();
}

void LayoutGroup::buildText(const Item& item) {
    const auto given = glyphTextParamList.find(item.key);
    if (given == glyphTextParamList.end())
        return;
    TextProps reference = given->second;
    // The real words come in only after the scaling. If they were there before, a long text would
    // be squeezed into the box and a short one blown up.
    reference.text = referenceWord;
    if (GlyphTextObject* built = ui.glyphText.CreateText(*this, reference)) {
        fill(*built, item.box);
        built->fitWidth(ui.config.screen.width * textWidthShare);
        built->setText(given->second.text);
        glyphTextList[item.key] = built;
    }
}

void LayoutGroup::buildButton(const Item& item) {
    const auto given = buttonParamList.find(item.key);
    if (given == buttonParamList.end())
        return;
    // This is a reference, so the name and the chosen pictures are written back into
    // `buttonParamList`.
    ButtonParam& param = given->second;
    param.name = item.key;
    choosePictures(param);

    auto& built = insert(newButton(ui, param));
    fill(built, item.box);
    built.parentGroup = this;
    buttonList[item.key] = built;
    if (param.type == ButtonType::radio && !param.group.empty()) {
        // The first button of a group makes the set and later ones share it. `radio_` belongs to
        // this layout group, so equal group names in two layouts stay apart.
        built.group = radio_.try_emplace(param.group, std::make_shared<RadioSet>()).first->second;
        built.group->try_emplace(built.name, built);
    }
}

// Needs `name` to be set, as it stands in for an empty `image`. With the image "orange1" a radio
// button takes "control_orange1" and "control_orange1_selected", the other types "button_orange1"
// and "button_orange1_press".
void LayoutGroup::choosePictures(ButtonParam& param) const {
    const bool isControl = param.type == ButtonType::radio && !param.image.empty();
    const std::string rest = ui.config.path_image + (isControl ? "control_" : "button_") +
                             (param.image.empty() ? param.name : param.image);
    const std::string pressed = rest + (isControl ? "_selected" : "_press");
    if (param.type == ButtonType::radio) {
        // Radio pictures get the plain suffix without going through `pictureFile`, and their sizes
        // are not filled in.
        param.defaultSrc = rest + ".png";
        param.overSrc = pressed + ".png";
        return;
    }
    param.defaultSrc = pictureFile(rest).value_or("");
    param.overSrc = pictureFile(pressed).value_or("");

    // A label's offsets are in the picture's units, which must not change with the resolution.
    const auto plainSize = [this](const std::string& baseName) {
        const PictureRef plain = ui.platform.pictures.load(baseName + ".png");
        return plain ? std::optional(plain->size) : std::nullopt;
    };
    if (!param.defaultSize)
        param.defaultSize = plainSize(rest);
    if (!param.overSize)
        param.overSize = plainSize(pressed);
}

} // namespace zindle
