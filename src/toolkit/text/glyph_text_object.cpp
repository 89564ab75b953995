/*
 * Keeps the properties of one bitmap text and turns them into glyph nodes. Changes that affect the
 * layout go into props_ and end in redraw(), which breaks the text into lines, makes a node for
 * each placed glyph, fixes the bounds and scales the glyph group to the permitted width. The
 * wobble and the transition work on these same nodes, so redraw() stops both before it replaces
 * the nodes and restarts them on request. setColor() and fitWidth() manage without a redraw.
 */
#include "toolkit/text/glyph_text_object.hpp"

#include "platform/platform.hpp"
#include "toolkit/text/glyph_nodes.hpp"
#include "toolkit/text/glyph_text.hpp"

namespace zindle {
namespace {

constexpr double markerRadius = 8;
constexpr Rgba markerColour{255, 255, 0};

// An explicit 0 counts as present, so it wins over the fallback.
std::optional<double> either(std::optional<double> preferred, std::optional<double> fallback) {
    return preferred ? preferred : fallback;
}

} // namespace

GlyphTextObject::GlyphTextObject(GlyphText& package, const TextProps& props)
    : package_(package), backgroundGroup_(add<Group>()), glyphGroup_(add<Group>()),
      originMarker_(add<Circle>(markerRadius, markerColour)) {
    name = "FXGlyph";
    originMarker_.name = "Origin";
    setProperties(props);
}

void GlyphTextObject::setText(std::string_view text, std::optional<double> wrapWidth) {
    store(text, false, wrapWidth);
}

void GlyphTextObject::setText(double number, std::optional<double> wrapWidth) {
    // Fourteen significant digits hide binary rounding: 0.1 + 0.2 shows as "0.3", and 5.0 as "5".
    store(fmt::format("{:.14g}", number), true, wrapWidth);
}

void GlyphTextObject::store(std::string_view text, bool isNumber, std::optional<double> wrapWidth) {
    // The extension hears of each call, even one that turns out to change nothing.
    if (extension)
        extension->beforeSetText();
    // Without a new width the old one stays. It is stored ahead of the early return, so it takes
    // effect at the next redraw at the latest.
    props_.wrapWidth = wrapWidth.value_or(props_.wrapWidth);
    if (text == props_.text && isNumber == isNumber_)
        return;
    props_.text = text;
    isNumber_ = isNumber;
    redraw();
}

void GlyphTextObject::fitWidth(double limit) {
    if (limit <= 0 || xScale == 0)
        return;
    // Converts the limit from the parent's units to the text's own: 100 at an xScale of 0.5 allows
    // 200. A mirrored text has a negative xScale, hence the absolute value.
    maxWidth_ = limit / std::abs(xScale);
    shrinkToFit();
}

// Here the new charset's values win and the present ones only fill its gaps, the reverse of
// setProperties(). An unknown name leaves the text as it was.
void GlyphTextObject::changeFont(std::string_view fontName) {
    const CharsetRecord* charset = package_.findCharset(fontName);
    if (!charset) {
        package_.platform().console.print("!!! GlyphFX:setCharset(): CHARSET {} NOT FOUND.", fontName);
        return;
    }
    props_.fontName = fontName;
    props_.charSpacing = either(charset->charSpacing, props_.charSpacing);
    props_.lineSpacing = either(charset->lineSpacing, props_.lineSpacing);
    props_.fontSize = either(charset->fontSize, props_.fontSize);
    redraw();
}

void GlyphTextObject::setOrigin(OriginX originX, OriginY originY) {
    props_.originX = originX;
    props_.originY = originY;
    redraw();
}

TextProps GlyphTextObject::getProperties() const {
    TextProps props = props_;
    // The node's own x and y are the current ones; those in props_ date from the last
    // setProperties().
    props.x = x;
    props.y = y;
    return props;
}

void GlyphTextObject::setProperties(const TextProps& props) {
    props_ = props;
    if (const CharsetRecord* charset = package_.findCharset(props.fontName)) {
        // The caller's value wins, then the charset's. Once filled in, a default looks like a
        // chosen value: setProperty() passes it back, so a fontName changed that way keeps the
        // former spacing, whereas changeFont() takes over the new charset's.
        props_.charSpacing = either(props.charSpacing, charset->charSpacing).value_or(0);
        props_.lineSpacing = either(props.lineSpacing, charset->lineSpacing).value_or(0);
        props_.fontSize = either(props.fontSize, charset->fontSize);
    }
    setPosition({props.x, props.y});
    redraw();
}

void GlyphTextObject::setColor(Rgba colour) {
    const CharsetRecord* charset = package_.findCharset(props_.fontName);
    if (!charset || !charset->isVector)
        return;
    props_.Color = colour;
    // Recolours the nodes in place, so running animations go on undisturbed.
    for (const auto& glyph : glyphGroup_.children())
        colourGlyphNode(*glyph, colour);
    package_.progress("--> FXGlyph:setColor(): CHANGED COLOR.");
}

void GlyphTextObject::addDropShadow(double offX, double offY, double opacity) {
    if (offX == props_.shadowOffX && offY == props_.shadowOffY && opacity == props_.shadowAlpha)
        return;
    props_.shadowOffX = offX;
    props_.shadowOffY = offY;
    props_.shadowAlpha = opacity;
    redraw();
    package_.progress("--> FXGlyph:addDropShadow(): SHADOW ADDED.");
}

TextLine GlyphTextObject::lineAt(int number) const {
    if (number < 1 || number > getNumLines())
        return {};
    return layout_.wrappedLines[static_cast<std::size_t>(number - 1)];
}

void GlyphTextObject::setVisibleLines(int start, int count) {
    props_.startLine = start;
    // Both numbers are stored unchecked; wrapLines() brings the start into range during the
    // redraw.
    props_.linesToShow = count;
    redraw();
}

void GlyphTextObject::setScroll(double line) {
    // Fractions round up and anything up to 1 gives 1. The minimum is taken as a double, so a huge
    // value cannot overflow the cast. wrapLines() then limits the result further: with 10 lines
    // and 4 shown, 9.2 becomes 10 and ends as 7.
    props_.startLine = line > 1 ? static_cast<int>(std::min<double>(std::ceil(line), getNumLines())) : 1;
    redraw();
    if (extension)
        extension->afterScroll();
}

void GlyphTextObject::applyInOutTransition(TextTransition params) {
    transition_.apply(std::move(params));
    package_.progress("--> FXGlyph:applyTransition(): APPLIED IN-OUT TRANSITION.");
}

void GlyphTextObject::startInOutTransition() {
    transition_.start();
    package_.progress("--> FXGlyph:startInOutTransition(): STARTED IN-OUT TRANSITION.");
}

void GlyphTextObject::stopInOutTransition() {
    transition_.stop();
    package_.progress("--> FXGlyph:stopInOutTransition(): STOPPED IN-OUT TRANSITION.");
}

void GlyphTextObject::removeInOutTransition() {
    transition_.remove();
    package_.progress("--> FXGlyph:removeInOutTransition(): REMOVED IN-OUT TRANSITION.");
}

void GlyphTextObject::redraw() {
    if (isGone())
        return;
    const CharsetRecord* charset = package_.findCharset(props_.fontName);
    if (!charset) {
        // Leaving here keeps the old glyphs on the screen and their animations running.
        package_.reportUnknownCharset("_DrawChars", props_.fontName);
        return;
    }
    // Must come before drawGlyphs() removes the nodes: the wobble holds plain pointers to them and
    // writes their rest poses back when it stops.
    wobble_.stop();
    transition_.stop();

    layOutLines(*charset);
    drawGlyphs(*charset);
    originMarker_.isVisible = props_.showOrigin;
    settleBounds();
    // The extension finds settled bounds, and since it may alter the glyphs they are settled once
    // more afterwards.
    if (extension) {
        extension->afterRedraw();
        settleBounds();
    }

    // Starting the transition first keeps the wobble's startAlpha out of the pose that the
    // transition may save.
    if (transition_.restartsOnChange())
        transition_.start();
    if (wobble_.restartsOnChange())
        wobble_.start();
}

void GlyphTextObject::layOutLines(const CharsetRecord& charset) {
    layout_ = wrapLines(charset, props_);
    // Writes the clamped line back, so that getProperties() reports the one in force.
    props_.startLine = layout_.startLine;
    for (const TextLine& line : layout_.wrappedLines)
        package_.reportUnknownChars("GetLineWidth", charset, line.text);
}

void GlyphTextObject::drawGlyphs(const CharsetRecord& charset) {
    glyphGroup_.removeChildren();
    glyphs_ = placeGlyphs(charset, props_, layout_);
    for (const PlacedGlyph& glyph : glyphs_)
        glyphGroup_.insert(makeGlyphNode(package_.platform().fonts, charset, props_, glyph));
    for (int number = layout_.startLine; number <= layout_.endLine; ++number)
        package_.reportUnknownChars("_DrawChars", charset, getLine(number));
}

/// Fixes the bounds where the glyphs stand now, so that no animation changes them.
void GlyphTextObject::settleBounds() {
    // The old box has to go first, or it would stand in for the extent of the new glyphs.
    glyphGroup_.fixedBounds.reset();
    glyphGroup_.fixedBounds = glyphGroup_.bounds();
    shrinkToFit();
}

void GlyphTextObject::shrinkToFit() {
    const double natural = glyphGroup_.width();
    // Never enlarges: with a limit of 200, a width of 250 gives 0.8, while 150 gives 1 and so
    // undoes an earlier shrink. A width of 0 also gives 1, without a division.
    glyphGroup_.setScale(natural > maxWidth_ ? maxWidth_ / natural : 1);
}

void GlyphTextObject::onRemove() {
    // The extension is told while the glyphs and both effects are still in place.
    if (extension)
        extension->beforeDelete();
    wobble_.remove();
    transition_.remove();
    package_.forget(*this);
}

} // namespace zindle
