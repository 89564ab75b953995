// Child objects of a layout: how they are made by module name, and how they steer their placement.
#pragma once

#include "platform/display/node.hpp"

#include <map>
#include <string>

namespace zindle {

class LayoutGroup;

/// What the maker of a child object is told.
struct ObjectParams {
    double mapScale = 1;
    LayoutGroup* parentGroup = nullptr; ///< the group being built
    double x = 0;                       ///< the box's left edge, in pixels
    double y = 0;                       ///< its top edge
    double width = 0;                   ///< in layout units
    double height = 0;
    std::string name; ///< the item's whole key; `ItemName::parameter` reads its fields
};

using ObjectMaker = std::function<std::unique_ptr<Node>(const ObjectParams&)>;
/// By module name.
using ObjectMakers = std::map<std::string, ObjectMaker, std::less<>>;

/// By default a child's x and y become its box's left and top edges, and it is scaled to the box.
struct Placement {
    bool isSetX = true;
    bool isSetY = true;
    bool isScale = true;
    bool isSlider = false; ///< its origin is its centre, and goes to the box's
    std::function<void(double left)> setX;
    std::function<void(double top)> setY;
    std::function<void(double xScale, double yScale)> setScale;
    std::optional<Size> refSize; ///< stands in for its own size
};

/// Moves and scales a child object to its box, which is in pixels.
void placeChild(Node& object, const Placement& how, const Rect& box);

/// A second base for a child object that wants a say in its placement, or to know its layout.
class LayoutChild {
public:
    Handle<LayoutGroup> parentGroup; ///< set once the child is placed

    virtual Placement placement() { return {}; }
    /// Runs once the child is placed, listed and inserted.
    virtual void postInit() {}

protected:
    ~LayoutChild() = default;
};

} // namespace zindle
