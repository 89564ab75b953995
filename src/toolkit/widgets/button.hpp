// The button: two pictures, a label, and a release that a quick second tap cannot repeat.
#pragma once

#include "platform/display/shapes.hpp"
#include "toolkit/anime/anime.hpp"
#include "toolkit/text/glyph_text.hpp"

namespace zindle {

class UiButton;

/// How a label sits on its button. Lengths are in the units of the button's picture.
struct LabelStyle {
    double charSpacing = -3;
    std::optional<double> lineSpacing;
    double xOffSet = 0;
    double yOffSet = -4;
    double xScale = 1;
    double yScale = 1;
};

struct ButtonLabel {
    TextProps props;      ///< without a flow it is centred, and without a spacing that is -1
    double refSize = 0.5; ///< the height of one line, as a share of the picture's
    double xOffSet = 0;
    double yOffSet = 0;
    double xScale = 1;
    double yScale = 1;
};

/// The game's usual label: `label(text)`, or `label(text, {.charSpacing = -8, .xOffSet = 40})`.
ButtonLabel label(std::string_view text, const LabelStyle& style = {});

/// The look of a caption in the system font.
struct CaptionStyle {
    double size = 20;
    std::string font = "Bold"; ///< as `Font::named` takes it
    Rgba textColor;
    double offset = 0;
    bool emboss = false;
};

enum class ButtonType { plain, radio };

struct ButtonEvent {
    enum class Phase { press, release } phase;
    std::optional<int> id;
};

struct ButtonParam {
    std::string image; ///< the picture word; empty: the layout key
    std::optional<ButtonLabel> glyphText;
    Action onRelease;
    /// Runs in place of `onRelease`, and ends by calling the button's `_onRelease`. See `pressPulse`.
    std::function<void(UiButton&)> onReleaseAnime;
    /// Its result tells whether the touch is handled.
    std::function<bool(const Touch&)> onPress;
    /// Takes the place of all the handlers above. Such a button accepts one release only.
    std::function<bool(const ButtonEvent&)> onEvent;
    std::optional<int> id;

    ButtonType type = ButtonType::plain;
    std::string group; ///< the radio set that it joins in its layout

    std::optional<std::string> text; ///< a caption
    CaptionStyle caption;

    // The layout loader fills these in.
    std::string name = "undefined";
    std::string defaultSrc;
    std::string overSrc;
    std::optional<Size> defaultSize; ///< absent: the picture's own
    std::optional<Size> overSize;
    double x = 0;
    double y = 0;
};

/// The release animation of the game: the button comes to the front, swells and shrinks back.
void pressPulse(UiButton& button);

/// The members of a radio set, by name.
using RadioSet = std::map<std::string, Handle<UiButton>>;

/// Centred on its origin; its bounds are its picture's. While it is out of play no handler runs.
class UiButton : public Group {
public:
    UiButton(Ui& ui, ButtonParam param);

    clsAnime anime;
    Handle<Image> defaultImage;
    Handle<Image> over;
    Handle<GlyphTextObject> glyphText;
    Handle<LayoutGroup> parentGroup;
    std::shared_ptr<RadioSet> group;

    /// Makes a new label, which stays inside the picture whatever text it is given.
    void setGlyphText(const ButtonLabel& label);
    /// Changes the words of the label, if there is one.
    void setLabel(std::string_view text) const;
    /// Replaces the caption.
    void setText(std::string_view text);

    /// Runs `onRelease`, and takes releases again a moment later.
    void _onRelease();

    [[nodiscard]] bool isLocked() const { return isLocked_; }
    [[nodiscard]] bool isFocus() const { return touchId_.has_value(); }

private:
    Image* addPicture(const std::string& file, std::optional<Size> size);
    bool handleTouch(const Touch& touch);
    bool press(const Touch& touch);
    void letGo(const Touch& touch);
    void acceptRelease();
    void showPressed(bool isPressed) const;
    void showAtRest() const;
    [[nodiscard]] bool isInside(const Touch& touch) const { return screenBounds().contains(touch.at); }

    Ui& ui_;
    ButtonParam param_;
    Handle<Group> caption_;
    std::optional<int> touchId_;
    bool isLocked_ = false;
};

/// A picture that is missing only leaves its image out.
std::unique_ptr<UiButton> newButton(Ui& ui, ButtonParam param);

} // namespace zindle
