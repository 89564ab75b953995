/*
 * Turns images, rectangles, circles and lines into quads appended to a draw list. Each shape works
 * out its corners in its own units, takes them to the screen through the paint's transform and
 * fades its colours by the paint's alpha. Solid shapes share one fill helper, while images add a
 * picture and perhaps a mask. A snapshot instead stores finished quads and replays them.
 */
#include "platform/display/shapes.hpp"

#include <utility>

namespace zindle {
namespace {

// Get and set share this one mapping. Null means that the property is not the mask's, and they
// pass it on to Node.
double Image::Mask::*maskField(Property property) {
    switch (property) {
    case Property::maskX: return &Image::Mask::x;
    case Property::maskY: return &Image::Mask::y;
    case Property::maskRotation: return &Image::Mask::rotation;
    case Property::maskScaleX: return &Image::Mask::xScale;
    case Property::maskScaleY: return &Image::Mask::yScale;
    default: return nullptr;
    }
}

void fill(DrawList& list, const Paint& paint, const Corners& corners, Rgba colour) {
    if (colour.alpha > 0)
        list.push_back({.corners = corners, .colour = colour.faded(paint.alpha)});
}

/// Fills the ring between two radii; an inner radius of 0 gives a disc.
void fillRing(DrawList& list, const Paint& paint, double inner, double outer, Rgba colour) {
    constexpr int slices = 48;
    // Each slice spans 7.5 degrees, so slice 12 lies at 90. Slice 48 comes round to slice 0 and
    // closes the ring. At an inner radius of 0 the two inner corners coincide, which leaves a
    // triangle.
    const auto at = [&](int slice, double radius) {
        const double angle = radians(360.0 * slice / slices);
        return paint.toScreen(Point{std::cos(angle), std::sin(angle)} * radius);
    };
    for (int i = 0; i < slices; ++i)
        fill(list, paint, {at(i, outer), at(i + 1, outer), at(i + 1, inner), at(i, inner)}, colour);
}

} // namespace

Image::Image(const PictureRef& picture) : Image(picture, picture ? picture->size : Size{}) {}

Image::Image(PictureRef picture, Size size) {
    if (picture) {
        // Taken before the call, since the order in which arguments are evaluated is not fixed and
        // the picture may already have been moved from.
        const Rect whole = Rect::at({}, picture->size);
        show(std::move(picture), whole, size);
    }
}

void Image::show(PictureRef picture, const Rect& source, Size size) {
    picture_ = std::move(picture);
    source_ = source;
    size_ = size;
}

double Image::get(Property property) const {
    const auto field = maskField(property);
    return field ? mask.*field : Node::get(property);
}

void Image::set(Property property, double value) {
    if (const auto field = maskField(property))
        mask.*field = value;
    else
        Node::set(property, value);
}

void Image::paint(DrawList& list, const Paint& paint) const {
    if (!picture_)
        return;
    Quad quad{
        cornersOf(bounds(), paint.toScreen), picture_, source_, tint.faded(paint.alpha), blend, mask.picture};
    if (mask.picture) {
        // The mask is placed in the image's units first and then follows the image to the screen.
        // Unrotated, a mask 100 wide with xScale 2 and x 10 reaches from -90 to 110.
        const auto toImage = Transform::place({mask.x, mask.y}, mask.xScale, mask.yScale, mask.rotation);
        quad.maskCorners = cornersOf(Rect::around({}, mask.picture->size), paint.toScreen * toImage);
    }
    list.push_back(std::move(quad));
}

Sprite::Sprite(const SpriteSheet& sheet, int frame) : Image(nullptr) {
    // The comparison is safe between signed and unsigned numbers. Frame 1 is index 0, and a number
    // out of range leaves the image without a picture.
    if (frame >= 1 && std::cmp_less_equal(frame, sheet.frames.size())) {
        const Rect& source = sheet.frames[static_cast<std::size_t>(frame - 1)];
        show(sheet.picture, source, source.size());
    }
}

void Rectangle::paint(DrawList& list, const Paint& paint) const {
    fill(list, paint, cornersOf(box_, paint.toScreen), style.fill);
    if (style.strokeWidth <= 0)
        return;
    const auto grownBy = [&](double margin) {
        return cornersOf({box_.left - margin, box_.top - margin, box_.right + margin, box_.bottom + margin},
                         paint.toScreen);
    };
    // A stroke 4 wide puts the outer edge 2 outside the box and the inner edge 2 inside it.
    const Corners outer = grownBy(style.strokeWidth / 2);
    const Corners inner = grownBy(-style.strokeWidth / 2);
    // One quad for each side, joined to its neighbours along the slanted corner edges. The
    // remainder leads the last side back to the first corner.
    for (std::size_t side = 0; side < outer.size(); ++side) {
        const std::size_t next = (side + 1) % outer.size();
        fill(list, paint, {outer[side], outer[next], inner[next], inner[side]}, style.stroke);
    }
}

void Circle::paint(DrawList& list, const Paint& paint) const {
    fillRing(list, paint, 0, radius_, style.fill);
    if (style.strokeWidth > 0)
        fillRing(list, paint, radius_ - style.strokeWidth / 2, radius_ + style.strokeWidth / 2, style.stroke);
}

void Stroke::draw(DrawList& list, const Paint& paint) const {
    // A stroke without length has no direction, and the division below would be by zero.
    const Point along = to - from;
    if (along == Point{} || width <= 0)
        return;
    // At right angles to the stroke and half its width long. From (0, 0) to (30, 40) at width 10,
    // the factor is 5 / 50 = 0.1 and the side is (4, -3).
    const Point side = Point{along.y, -along.x} * (width / 2 / length(along));
    const Transform& place = paint.toScreen;
    fill(list, paint, {place(from + side), place(to + side), place(to - side), place(from - side)}, colour);
}

Rect Line::bounds() const {
    return Rect::at(stroke_.from, {}).united(Rect::at(stroke_.to, {}));
}

double Line::get(Property property) const {
    return property == Property::width ? stroke_.width : Node::get(property);
}

void Line::set(Property property, double value) {
    if (property == Property::width)
        stroke_.width = value;
    else
        Node::set(property, value);
}

Snapshot::Snapshot(const Node& object) {
    // Starting from the parent's place on the screen makes the stored corners screen positions.
    object.draw(quads_, {.toScreen = object.parent() ? object.parent()->toScreen() : Transform{}});
}

void Snapshot::paint(DrawList& list, const Paint& paint) const {
    // The corners are final, so the paint's transform is left out and moving the snapshot does not
    // shift it. Fading the copy keeps repeated paints from adding up.
    for (const Quad& quad : quads_)
        list.emplace_back(quad).colour = quad.colour.faded(paint.alpha);
}

} // namespace zindle
