// The layout loader: the group that every screen, bar, row and popup content is built on.
#pragma once

#include "core/config.hpp"
#include "platform/files.hpp"
#include "toolkit/layout/item_name.hpp"
#include "toolkit/layout/variant.hpp"
#include "toolkit/widgets/button.hpp"

namespace zindle {

template <class T>
using ByKey = std::map<std::string, T, std::less<>>;

struct ImageParam {
    /// The picture file that replaces the layout's. Absent, as from `getImgName`: the layout's own stays.
    std::optional<std::string> fn;
};

struct LoadOptions {
    std::optional<std::string> path_image; ///< for images and masks; absent: that of `config`
    ObjectMakers paramObject;              ///< the screen's own makers, which go before `ui.modules`
    std::string filePath;                  ///< the folder prefix of a JSON layout
};

/// Fill the parameter lists, call `loadObject`, then use what it built:
///
///     buttonParamList["play"] = {.image = "orange1", .onRelease = [this] { play(); }};
///     loadObject(z__clsOptionScreen);
///     show("openfeint", false);
class LayoutGroup : public Group, public LayoutChild {
public:
    explicit LayoutGroup(Ui& services);

    Ui& ui;
    clsAnime anime{ui};

    // A button or text item is built only when its list has the item's key.
    ByKey<ButtonParam> buttonParamList;
    ByKey<TextProps> glyphTextParamList;
    ByKey<ImageParam> imageParamList;
    /// True makes `loadObject` end with `centreVariant`.
    bool isCentred = false;

    /// Builds the variant for this screen. False, with nothing built, when there is none.
    bool loadObject(const LayoutView& layout, const LoadOptions& options = {});
    /// The same from the file "z__<layoutName>.json".
    bool loadObject(std::string_view layoutName, const LoadOptions& options = {});
    /// Takes the group down. A screen's own clean-up goes into `onRemove`.
    void clean() { remove(); }

    const double mapScale;
    std::optional<Size> refSize;
    ByKey<Handle<Image>> imgList;
    ByKey<PictureRef> maskList;
    ByKey<Handle<UiButton>> buttonList;
    ByKey<Handle<Node>> objectList;
    ByKey<Handle<GlyphTextObject>> glyphTextList;

    // Null for what was not built or is gone.
    [[nodiscard]] Image* image(std::string_view key) const { return find(imgList, key); }
    [[nodiscard]] UiButton* button(std::string_view key) const { return find(buttonList, key); }
    [[nodiscard]] GlyphTextObject* text(std::string_view key) const { return find(glyphTextList, key); }
    template <class T = Node>
    [[nodiscard]] T* object(std::string_view key) const {
        return dynamic_cast<T*>(find(objectList, key));
    }
    /// The button, else the text, image or child object of that key.
    [[nodiscard]] Node* item(std::string_view key) const;

    // These pass over what was not built.
    void show(std::string_view key, bool isOn = true) const { show(item(key), isOn); }
    static void show(Animated object, bool isOn = true);
    void hide(std::initializer_list<std::string_view> keys) const;
    void setText(std::string_view key, std::string_view words) const;

    /// Moves all that the group holds up or down, so that a variant drawn for one format sits in the middle
    /// of every screen that falls back to it.
    void centreVariant();
    /// Enlarges an image, in proportion, and moves it just enough to cover the whole screen.
    void coverScreen(std::string_view key) const;

    Placement placement() override { return {.refSize = refSize}; }

    /// The text of one of the application's files, else of the documents folder's; or from `folder` alone.
    [[nodiscard]] std::optional<std::string> file_get_contents(std::string_view fileName,
                                                               std::optional<Folder> folder = {}) const;
    /// Writes a whole file of the documents folder.
    bool file_put_contents(std::string_view fileName, std::string_view contents) const;
    /// The record's `data`.
    [[nodiscard]] JsonValue formatJson(const Json& record) const;

protected:
    /// For a loader whose layouts have a scale of their own.
    LayoutGroup(Ui& services, double scale);

    /// One item on its way into the group.
    struct Item : ItemName {
        const LayoutItem& data;
        Rect box; ///< in pixels
        double scale;
        const LoadOptions& options;
    };

    // Other loaders vary these steps.
    virtual void build(const ChosenVariant& variant, const LoadOptions& options);
    virtual void loadObjectByObjectMap(const Item& item);
    /// The file for a picture's path without its suffix.
    [[nodiscard]] virtual std::optional<std::string> pictureFile(const std::string& baseName) const;

    [[nodiscard]] std::string imagePath(const Item& item) const;

private:
    template <class T>
    static T* find(const ByKey<Handle<T>>& list, std::string_view key) {
        const auto found = list.find(key);
        return found == list.end() ? nullptr : found->second.get();
    }

    void buildImage(const Item& item);
    void buildMask(const Item& item);
    void buildObject(const Item& item);
    void buildText(const Item& item);
    void buildButton(const Item& item);
    void choosePictures(ButtonParam& param) const;
    void applyMasks() const;

    ByKey<std::shared_ptr<RadioSet>> radio_;
    double offCentre_ = 0; // how far the variant has to move down to be centred
};

} // namespace zindle
