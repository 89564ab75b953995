/*
 * Builds an alert's card from the top down in design units, then scales it to the screen. The
 * constructor adds the title, the message and the buttons, each starting where the one before
 * ended, and only then draws the face and its shadow around the height that came out. Touches on a
 * button end in onPress_ with its number; the view itself swallows the others.
 */
#include "platform/controls/alert_view.hpp"

#include "platform/controls/rounded_box.hpp"
#include "platform/controls/word_wrap.hpp"

namespace zindle {
namespace {

/// The card is designed for this screen, and scaled to fit the real one.
constexpr Size designScreen{640, 960};
constexpr double cardWidth = 540;
constexpr double cardRadius = 32;
constexpr double padding = 34;
// 540 less 34 on either side leaves 472.
constexpr double textWidth = cardWidth - 2 * padding;
constexpr double tallestContent = 800;
constexpr double gap = 16;
constexpr double lineSpacing = 1.32;
constexpr double mostTitleLines = 3;
constexpr double buttonHeight = 78;
constexpr double buttonRadius = 22;
constexpr double shadowDepth = 8;
constexpr double pressedAlpha = 0.7;

constexpr Font titleFont{32, true};
constexpr Font messageFont{26};
constexpr Font buttonFont{28, true};

constexpr Rgba dimming{8, 10, 24, 150};
constexpr Rgba shadowColour{0, 0, 0, 70};
constexpr Rgba cardColour{250, 249, 253};
constexpr Rgba titleColour{28, 30, 52};
constexpr Rgba messageColour{70, 74, 98};
constexpr Rgba buttonColour{48, 116, 232};

std::size_t columnsFor(std::size_t buttonCount) {
    return buttonCount == 2 ? 2 : 1;
}

// The last row has no gap below it: three stacked buttons take 3 * 94 - 16 = 266. The division is
// exact, since two columns are used for exactly two buttons.
double heightOfButtons(std::size_t count) {
    const std::size_t rows = count / columnsFor(count);
    return static_cast<double>(rows) * (buttonHeight + gap) - gap;
}

/// Text is made at the size at which it is shown, and scaled back into the card's units.
SystemText& addText(Group& group, Fonts& fonts, std::string text, Font font, Rgba colour, double unit) {
    auto& node = group.add<SystemText>(fonts, std::move(text), Font{font.size * unit, font.isBold}, colour);
    node.setScale(1 / unit);
    return node;
}

} // namespace

AlertView::AlertView(Fonts& fonts, Size screen, const Alert& alert, Alerts::Handler onPress)
    : fonts_(fonts), onPress_(std::move(onPress)),
      unit_(std::min(screen.width / designScreen.width, screen.height / designScreen.height)),
      card_(add<Group>()) {
    add<Rectangle>(Rect::at({}, screen), dimming).toBack();
    // Holding every touch that misses the buttons keeps a finger from sliding onto one.
    onTouch = [this](const Touch& touch) {
        takeFocus(touch.id);
        return true;
    };

    double bottom = addLines(wrap(alert.title, titleFont, mostTitleLines), titleFont, titleColour, 0);
    // The message gets what the title and buttons leave. A one-line title ends at 58.24 and one
    // button takes 78, so 663.76 remain, which is room for 19 lines of 34.32.
    const double room = tallestContent - bottom - heightOfButtons(alert.buttons.size());
    const auto message = wrap(alert.message, messageFont, room / (messageFont.size * lineSpacing));
    bottom = addLines(message, messageFont, messageColour, bottom);
    bottom = addButtons(alert.buttons, bottom + gap);

    const Rect face{-cardWidth / 2, -padding, cardWidth / 2, bottom + padding};
    card_.add<RoundedBox>(face, cardRadius, cardColour).toBack();
    auto& shadow = card_.add<RoundedBox>(face, cardRadius, shadowColour);
    shadow.y = shadowDepth;
    // Each toBack() goes beneath everything added so far, so the shadow must follow the face to
    // end up under it.
    shadow.toBack();
    card_.pivot = face.centre();
    card_.setPosition(screen.centre());
    // A card taller than the screen at the usual scale is shrunk further until its height fits.
    card_.setScale(std::min(unit_, screen.height / face.height()));
}

double AlertView::addLines(const std::vector<std::string>& lines, Font font, Rgba colour, double top) {
    const double lineHeight = font.size * lineSpacing;
    for (const std::string& line : lines) {
        addText(card_, fonts_, line, font, colour, unit_).y = top + lineHeight / 2;
        top += lineHeight;
    }
    // Without lines no gap is added either, so an empty part takes no space.
    return lines.empty() ? top : top + gap;
}

double AlertView::addButtons(const std::vector<std::string>& labels, double top) {
    const std::size_t columns = columnsFor(labels.size());
    // A cell includes the gap to its neighbour. Two buttons get cells of 244, so they are 228 wide
    // and start at -236 and 8, which fills the text width exactly.
    const Size cell{(textWidth + gap) / static_cast<double>(columns), buttonHeight + gap};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::size_t row = i / columns;
        const Point corner{static_cast<double>(i % columns) * cell.width - textWidth / 2,
                           static_cast<double>(row) * cell.height + top};
        addButton(static_cast<int>(i) + 1, labels[i], Rect::at(corner, {cell.width - gap, buttonHeight}));
    }
    return top + heightOfButtons(labels.size());
}

void AlertView::addButton(int number, const std::string& label, const Rect& box) {
    auto& button = card_.add<RoundedBox>(box, buttonRadius, buttonColour);
    auto& text = addText(card_, fonts_, label, buttonFont, {}, unit_);
    // Otherwise the label, which lies above the button, could take the touches meant for it.
    text.isTouchable = false;
    text.setPosition(box.centre());
    // A long label is shrunk to leave a gap at both sides, and a short one is not enlarged. The
    // lower limit of 1 avoids dividing by zero for an empty label.
    text.setScale(std::min(text.xScale, (box.width() - 2 * gap) / std::max(text.width(), 1.0)));

    button.onTouch = [this, &button, number](const Touch& touch) {
        // With the focus the button also hears of a finger that has slid off, so it can drop the
        // pressed look and ignore a release outside.
        if (touch.phase == TouchPhase::began)
            button.takeFocus(touch.id);
        const bool isInside = button.covers(button.fromScreen(touch.at));
        button.alpha = isInside && !touch.isOver() ? pressedAlpha : 1;
        // This comes last because the handler that Alerts passes removes this view; the button is
        // not used afterwards.
        if (touch.phase == TouchPhase::ended && isInside)
            onPress_(number);
        return true;
    };
}

std::vector<std::string> AlertView::wrap(std::string_view text, Font font, double lineCount) const {
    const Font shown{font.size * unit_, font.isBold};
    const auto fits = [&](std::string_view line) {
        return fonts_.measure(line, shown).width <= textWidth * unit_;
    };
    // At least one line is asked for even when no room is left, and a negative count must not
    // reach the cast to an unsigned type.
    return wrapWords(text, static_cast<std::size_t>(std::max(lineCount, 1.0)), fits);
}

} // namespace zindle
