// The field's measures, in its own units, and how many rows it has on a screen.
#pragma once

#include "game/rules/board.hpp"
#include "layouts/screen_class.hpp"
#include "platform/geometry.hpp"
#include "platform/time/clock.hpp"

namespace zindle {

constexpr double cellPitch = 90;
constexpr double cellMargin = 4; ///< from the field's origin to its first cell
constexpr Size cellSize{cellPitch, cellPitch};

constexpr Millis timeOfMove = 180ms;
constexpr Millis destroyTime = 200ms;
constexpr Millis afterglowTime = 2000ms; ///< for which a box that has gone keeps its last particles
constexpr Millis ballonRemoveTime = 1000ms;

constexpr Point cellCorner(Cell cell) {
    return {cellMargin + (cell.xPos - 1) * cellPitch, cellMargin + (cell.yPos - 1) * cellPitch};
}

constexpr Point cellCentre(Cell cell) {
    return cellCorner(cell) + cellSize.centre();
}

/// The cell that a finger means, which may lie beyond the board.
Cell cellAt(Point point);

/// Columns and rows before the field is fitted to the screen.
constexpr Extent baseExtent(ScreenType type) {
    return type == ScreenType::normal ? Extent{7, 8} : Extent{8, 10};
}

/// The size that a layout scales to the field's box.
constexpr Size referenceSize(ScreenType type) {
    return {baseExtent(type).xDim * cellPitch + 10, 819};
}

/// The rows to add for `freeSpace` pixels below the field; fewer than none if it is too high.
int extraRows(double freeSpace);

/// The board of a field with `freeSpace` pixels between its base rows and the room that it leaves below.
Extent fittedExtent(ScreenType type, double freeSpace);

} // namespace zindle
