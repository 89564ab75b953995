// How far each pixel lies from the edge of a shape: one measure from which outlines and shadows are cut.
#pragma once

#include "picture.hpp"
#include "typeface.hpp"

namespace zindle::bake {

/// The distance from each pixel's centre to the nearest edge: negative inside, and limited to `reach`.
Grid<double> distanceField(const Shape& shape, int width, int height, double reach);

} // namespace zindle::bake
