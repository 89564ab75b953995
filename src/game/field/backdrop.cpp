/*
 * Draws the lines between the cells and a tint behind each box, both faint at rest and brightened
 * by tweens. GridLines reacts to presses, while CellTints compares the board with what it last
 * showed. Both start tweens only on a change, so they can be called repeatedly with the same
 * state.
 */
#include "game/field/backdrop.hpp"

#include "core/config.hpp"
#include "platform/platform.hpp"
#include "toolkit/ui.hpp"

#include <utility>

namespace zindle {
namespace {

constexpr double gridRestAlpha = 0.1;
constexpr double tintRestAlpha = 0.02;
constexpr double brightening = 10;
constexpr auto gridFadeTime = 200ms;
constexpr auto tintFadeTime = 800ms;

/// By the colour of the box.
constexpr std::array<Rgba, allColours.size()> tintColours{
    {{204, 204, 204}, {180, 98, 37}, {253, 166, 53}, {254, 126, 126}, {213, 151, 255}, {129, 225, 119}}};

Motion fade(bool isUp, Millis time) {
    // The two values are reciprocals, 10 and 0.1.
    return {.time = time, .alpha = isUp ? brightening : 1 / brightening};
}

} // namespace

GridLines::GridLines(Ui& ui) : ui_(ui) {
    alpha = gridRestAlpha;
    isTouchable = false;
}

void GridLines::layOut(Extent extent, Size span) {
    const auto addLine = [this](const char* file, Point centre) -> Image& {
        auto& line = add<Image>(ui_.platform.pictures.load(ui_.config.path_image + file));
        line.setPosition(centre);
        return line;
    };
    // Clears the old lines, so that a new layout replaces them.
    removeChildren();
    // Starts at 2 because a line lies at the near edge of its column: four columns get three
    // lines, and a single one gets none.
    for (int i = 2; i <= extent.xDim; ++i)
        addLine("setka_v.png", {cellCorner({i, 1}).x, span.height / 2}).set(Property::height, span.height);
    for (int i = 2; i <= extent.yDim; ++i)
        addLine("setka_h.png", {span.width / 2, cellCorner({1, i}).y}).set(Property::width, span.width);
}

void GridLines::setPressed(bool isPressed) {
    if (std::exchange(setkaPress_, isPressed) != isPressed)
        clsAnime(ui_).jump().moveTo(*this, fade(isPressed, gridFadeTime));
}

void CellTints::layOut(Extent extent) {
    removeChildren();
    arrayBoxRect_ = Grid<Tint>(extent);
    for (const Cell cell : extent.cells()) {
        // The fill stays blank until update finds a box in the cell.
        auto& rectangle = add<Rectangle>(Rect::at(cellCorner(cell), cellSize), Rgba{});
        rectangle.alpha = tintRestAlpha;
        arrayBoxRect_[cell].rectangle = rectangle;
    }
}

void CellTints::update(const Board& board) {
    // Another board size rebuilds the tints first, since the cells below index into this grid.
    if (arrayBoxRect_.extent() != board.extent())
        layOut(board.extent());
    for (const Cell cell : board.cells()) {
        Tint& tint = arrayBoxRect_[cell];
        const auto& piece = board[cell];
        if (tint.isLit == piece.has_value())
            continue;
        tint.isLit = piece.has_value();
        // An emptied cell keeps its fill, so the tint fades out in the colour of the box that
        // left.
        if (piece)
            tint.rectangle->style.fill = tintColours[static_cast<std::size_t>(piece->colour)];
        anime_.jump().moveTo(tint.rectangle, fade(tint.isLit, tintFadeTime));
    }
}

} // namespace zindle
