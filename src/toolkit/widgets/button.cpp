/*
 * Builds a button from its parameters and turns touches into a press and a release that may be
 * accepted. `handleTouch` passes the start of a touch to `press` and the end of that same touch to
 * `letGo`, which decides whether the release counts. `acceptRelease` then locks the button and
 * takes one route: the event handler, the release animation, or `_onRelease` directly. The lock
 * opens only through the timer that `_onRelease` starts, so a release animation has to end in that
 * call.
 */
#include "toolkit/widgets/button.hpp"

#include "platform/display/fonts.hpp"

#include <algorithm>

namespace zindle {
namespace {

constexpr auto rearmTime = 300ms;
constexpr double pulseScale = 2;
constexpr auto pulseTime = 250ms;

/// A label is scaled by the height of this line, whatever it says.
constexpr std::string_view referenceLine = "WERTYUIOP";
constexpr double labelSpacing = -1;
/// The most of the picture's width that a label may take.
constexpr double labelWidthShare = 0.86;

/// Captions are set at twice their size and shown at half.
constexpr double captionFineness = 2;
constexpr Point highlightShift{1.5, 1.5};
constexpr Point shadowShift{-1, -1};

/// An embossed caption leans on whichever of its two copies stands out against its own colour.
struct Emboss {
    Rgba highlight;
    Rgba shadow;
};

// Judges brightness by the mean of the three colour parts, without alpha. A text of 200, 100, 90
// has the mean 130 and gets the strong shadow with a faint highlight; a mean of exactly 127 still
// counts as dark.
constexpr Emboss embossFor(Rgba text) {
    constexpr double midGrey = 127;
    constexpr Emboss ofBright{{255, 255, 255, 20}, {0, 0, 0, 128}};
    constexpr Emboss ofDark{{255, 255, 255, 140}, {0, 0, 0, 20}};
    return (text.red + text.green + text.blue) / 3 > midGrey ? ofBright : ofDark;
}

} // namespace

ButtonLabel label(std::string_view text, const LabelStyle& style) {
    return {.props = {.fontName = "zkk4",
                      .text = std::string(text),
                      .charSpacing = style.charSpacing,
                      .lineSpacing = style.lineSpacing},
            .xOffSet = style.xOffSet,
            .yOffSet = style.yOffSet,
            .xScale = style.xScale,
            .yScale = style.yScale};
}

// The button stays locked during the whole pulse, because the lock set in `acceptRelease` is
// opened only by the timer that `_onRelease` starts on completion.
void pressPulse(UiButton& button) {
    button.toFront();
    button.anime.jump().scaleBoom(
        button, {.scale = pulseScale, .time = pulseTime, .onComplete = [&button] { button._onRelease(); }});
}

std::unique_ptr<UiButton> newButton(Ui& ui, ButtonParam param) {
    return std::make_unique<UiButton>(ui, std::move(param));
}

UiButton::UiButton(Ui& ui, ButtonParam param) : anime(ui), ui_(ui), param_(std::move(param)) {
    name = param_.name;
    defaultImage = addPicture(param_.defaultSrc, param_.defaultSize);
    over = addPicture(param_.overSrc, param_.overSize);
    showPressed(false);
    // Comes after the pictures and before the label, since `setGlyphText` measures `defaultImage`
    // and would otherwise fall back to a scale of 1.
    if (defaultImage)
        fixedBounds = defaultImage->bounds();
    if (param_.glyphText)
        setGlyphText(*param_.glyphText);
    if (param_.text)
        setText(*param_.text);
    setPosition({param_.x, param_.y});
    onTouch = [this](const Touch& touch) { return handleTouch(touch); };
}

// Gives null for an empty file name or a picture that does not load, so `defaultImage` and `over`
// have to be tested before use.
Image* UiButton::addPicture(const std::string& file, std::optional<Size> size) {
    const PictureRef picture = file.empty() ? nullptr : ui_.platform.pictures.load(file);
    return picture ? &add<Image>(picture, size.value_or(picture->size)) : nullptr;
}

void UiButton::setGlyphText(const ButtonLabel& label) {
    TextProps props = label.props;
    // The label is created with the reference line so that its height can be measured the same way
    // for any words; the real text goes in at the end.
    props.text = referenceLine;
    props.textFlow = props.textFlow.value_or(TextFlow::centre);
    props.charSpacing = props.charSpacing.value_or(labelSpacing);
    props.x += label.xOffSet;
    props.y += label.yOffSet;
    glyphText = ui_.glyphText.CreateText(*this, props);
    if (!glyphText)
        return;

    const bool canFit = defaultImage && glyphText->height() > 0;
    const double fitted = canFit ? defaultImage->height() / glyphText->height() * label.refSize : 1;
    glyphText->xScale = fitted * label.xScale;
    glyphText->yScale = fitted * label.yScale;
    // A picture 200 wide with a label 20 off centre leaves 200 * 0.86 - 2 * 20 = 132. The floor of
    // 1 keeps the limit positive when the offset uses up the width.
    if (defaultImage) // a label that is off centre nears one edge by its offset, and is as wide the other way
        glyphText->fitWidth(std::max(1.0, defaultImage->width() * labelWidthShare - 2 * std::abs(props.x)));
    glyphText->setText(label.props.text);
}

void UiButton::setLabel(std::string_view text) const {
    if (glyphText)
        glyphText->setText(text);
}

void UiButton::setText(std::string_view text) {
    // The old pieces go as one group, so captions do not pile up when the text changes.
    if (caption_)
        caption_->remove();
    caption_ = add<Group>();

    const CaptionStyle& style = param_.caption;
    const auto addPiece = [&](Rgba colour, Point shift) {
        const Font font = Font::named(style.font, style.size * captionFineness);
        auto& piece = caption_->add<SystemText>(ui_.platform.fonts, std::string(text), font, colour);
        piece.setScale(1 / captionFineness);
        piece.setPosition(shift + Point{0, style.offset});
    };
    // The two shifted copies are added before the text itself, so that the text lies over them.
    if (style.emboss) {
        const auto [highlight, shadow] = embossFor(style.textColor);
        addPiece(highlight, highlightShift);
        addPiece(shadow, shadowShift);
    }
    addPiece(style.textColor, {});
}

bool UiButton::handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::began)
        return press(touch);
    // `press` gives the button to the latest finger that went down. Events of other fingers count
    // as handled but change nothing, and so does every event while `touchId_` is empty.
    if (touch.id != touchId_)
        return true;
    if (touch.isOver())
        letGo(touch);
    else
        showPressed(isInside(touch));
    return true;
}

bool UiButton::press(const Touch& touch) {
    showPressed(true);
    touchId_ = touch.id;
    takeFocus(touch.id);
    // `onEvent` shuts out `onPress`. With neither of them, the press counts as handled.
    if (param_.onEvent)
        return param_.onEvent({ButtonEvent::Phase::press, param_.id});
    return !param_.onPress || param_.onPress(touch);
}

// The look, the id and the focus are reset however the touch ended, and before any release handler
// runs. The release itself counts only if the touch was not cancelled, the finger is still inside,
// and the button is unlocked, shown and in play.
void UiButton::letGo(const Touch& touch) {
    showAtRest();
    touchId_.reset();
    releaseFocus(touch.id);
    if (touch.phase == TouchPhase::ended && isInside(touch) && !isLocked_ && isShown() && isInPlay())
        acceptRelease();
}

void UiButton::acceptRelease() {
    // Locked before any handler is called, so that a second tap during the release animation is
    // refused.
    isLocked_ = true;
    if (param_.onEvent)
        param_.onEvent({ButtonEvent::Phase::release, param_.id});
    else if (param_.onReleaseAnime)
        param_.onReleaseAnime(*this);
    else
        _onRelease();
}

void UiButton::_onRelease() {
    if (!param_.onRelease)
        return;
    // The button may have left play during the release animation; then `onRelease` is skipped, but
    // the timer still opens the lock.
    if (isInPlay())
        param_.onRelease();
    ui_.platform.timers.after(*this, rearmTime, [this] { isLocked_ = false; });
}

void UiButton::showPressed(bool isPressed) const {
    // Without a pressed picture the default one must stay visible, or the button would vanish
    // under the finger.
    if (!over)
        return;
    over->isVisible = isPressed;
    if (defaultImage)
        defaultImage->isVisible = !isPressed;
}

void UiButton::showAtRest() const {
    if (param_.type == ButtonType::plain) {
        showPressed(false);
    } else if (group) {
        // The whole set is cleared first and this button is shown pressed afterwards, so the
        // choice survives even if the set contains this button. This also happens when the finger
        // lifts outside.
        for (const auto& [memberName, member] : *group)
            if (member)
                member->showPressed(false);
        showPressed(true);
    }
}

} // namespace zindle
