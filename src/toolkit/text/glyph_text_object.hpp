// One piece of bitmap text on the screen. GlyphText makes it; `remove` deletes it.
#pragma once

#include "toolkit/text/in_out_transition.hpp"
#include "toolkit/text/line_layout.hpp"
#include "toolkit/text/wobble.hpp"

#include <limits>

namespace zindle {

class GlyphText;

/// Further effects that follow a text through its changes.
class TextExtension {
public:
    virtual ~TextExtension() = default;

    virtual void beforeSetText() = 0;
    /// The glyphs have just been placed; the animations have yet to restart.
    virtual void afterRedraw() = 0;
    virtual void afterScroll() = 0;
    virtual void beforeDelete() = 0;
};

/// Its position is its origin. Its bounds are those of its glyphs at rest, whatever an animation does to
/// them.
class GlyphTextObject final : public Group {
public:
    GlyphTextObject(GlyphText& package, const TextProps& props);

    /// The text that is shown already is not drawn again, even for a new `wrapWidth`.
    void setText(std::string_view text, std::optional<double> wrapWidth = {});
    void setText(double number, std::optional<double> wrapWidth = {});
    [[nodiscard]] const std::string& getText() const { return props_.text; }

    /// Shrinks this and every later text that would be wider than `limit` in the parent at the present scale.
    /// The glyphs shrink towards the origin; the object's own scale stays free for animations.
    void fitWidth(double limit);

    void changeFont(std::string_view fontName);
    void setOrigin(OriginX originX, OriginY originY);
    void setTextFlow(TextFlow flow) { setProperty(&TextProps::textFlow, flow); }

    /// The properties as they are now, with the charset's defaults filled in.
    [[nodiscard]] TextProps getProperties() const;
    /// Replaces them all, as at creation. To change a few, start from `getProperties`.
    void setProperties(const TextProps& props);
    template <class Field>
    [[nodiscard]] Field getProperty(Field TextProps::*key) const {
        return getProperties().*key;
    }
    template <class Field>
    void setProperty(Field TextProps::*key, std::type_identity_t<Field> value) {
        TextProps props = getProperties();
        props.*key = std::move(value);
        setProperties(props);
    }

    // These show with vector charsets only.
    void setColor(Rgba colour);
    void setFontSize(double size) { setProperty(&TextProps::fontSize, size); }
    void addDropShadow(double offX = 0, double offY = 0, double opacity = 0);

    // Lines count from 1. One that the text lacks is empty.
    [[nodiscard]] int getNumLines() const { return static_cast<int>(layout_.wrappedLines.size()); }
    [[nodiscard]] std::string getLine(int number) const { return lineAt(number).text; }
    [[nodiscard]] double getLineWidth(int number) const { return lineAt(number).width; }
    void setVisibleLines(int start, int count);
    void setScroll(double line);
    void scroll(double lines) { setScroll(getScroll() + std::ceil(lines)); }
    [[nodiscard]] int getScroll() const { return layout_.startLine; }
    [[nodiscard]] int getMaxScroll() const { return layout_.maxScroll; }

    void applyAnimation(const TextAnimation& params) { wobble_.apply(params); }
    void startAnimation() { wobble_.start(); }
    void stopAnimation() { wobble_.stop(); }
    void removeAnimation() { wobble_.remove(); }

    void applyInOutTransition(TextTransition params);
    void startInOutTransition();
    void stopInOutTransition();
    void removeInOutTransition();
    [[nodiscard]] bool transitionActive() const { return transition_.isActive(); }

    /// Makes all glyphs anew. Both animations stop, and only those with `restartOnChange` start again.
    void redraw();

    // What the effects work on.
    [[nodiscard]] GlyphText& package() const { return package_; }
    [[nodiscard]] Group& backgroundGroup() const { return backgroundGroup_; }
    [[nodiscard]] Group& glyphGroup() const { return glyphGroup_; }
    [[nodiscard]] const LineLayout& layout() const { return layout_; }
    /// One for each child of the glyph group, in the same order.
    [[nodiscard]] const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    std::unique_ptr<TextExtension> extension;

protected:
    void onRemove() override;

private:
    void store(std::string_view text, bool isNumber, std::optional<double> wrapWidth);
    void layOutLines(const CharsetRecord& charset);
    void drawGlyphs(const CharsetRecord& charset);
    void settleBounds();
    void shrinkToFit();
    [[nodiscard]] TextLine lineAt(int number) const;

    GlyphText& package_;
    Group& backgroundGroup_;
    Group& glyphGroup_;
    Node& originMarker_;
    TextProps props_;
    bool isNumber_ = false;
    double maxWidth_ = std::numeric_limits<double>::infinity(); // in its own units
    LineLayout layout_;
    std::vector<PlacedGlyph> glyphs_;
    TextWobble wobble_{*this};
    InOutTransition transition_{*this};
};

} // namespace zindle
