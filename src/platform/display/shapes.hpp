// The objects that draw something: images, sprites, rectangles, circles and lines.
#pragma once

#include "platform/display/node.hpp"

namespace zindle {

/// A picture, centred on its origin. Without a picture it has no size and draws nothing.
class Image : public Node {
public:
    explicit Image(const PictureRef& picture);
    /// Shows the picture at `size`, whatever its resolution.
    Image(PictureRef picture, Size size);

    Rgba tint;
    Blend blend = Blend::normal;

    /// Lies centred on the image at its own pixel size, in the image's units, until it is moved.
    struct Mask {
        PictureRef picture;
        double x = 0;
        double y = 0;
        double xScale = 1;
        double yScale = 1;
        double rotation = 0;
    } mask;

    [[nodiscard]] const PictureRef& picture() const { return picture_; }
    [[nodiscard]] Rect bounds() const override { return Rect::around({}, size_); }
    [[nodiscard]] double get(Property property) const override;
    void set(Property property, double value) override;

protected:
    void show(PictureRef picture, const Rect& source, Size size);
    void paint(DrawList& list, const Paint& paint) const override;

private:
    PictureRef picture_;
    Rect source_;
    Size size_;
};

/// A picture cut into frames. Its last holder disposes of it.
struct SpriteSheet {
    PictureRef picture;
    std::vector<Rect> frames;
};

/// One frame of a sheet. Frames count from 1; a number that the sheet lacks shows nothing.
class Sprite : public Image {
public:
    Sprite(const SpriteSheet& sheet, int frame);
};

/// Fill and outline of a rectangle or circle. The outline straddles the edge.
struct ShapeStyle {
    Rgba fill;
    Rgba stroke;
    double strokeWidth = 0;
};

class Rectangle : public Node {
public:
    Rectangle(const Rect& box, Rgba fill) : style{.fill = fill}, box_(box) {}

    ShapeStyle style;

    [[nodiscard]] Rect bounds() const override { return box_; }

protected:
    void paint(DrawList& list, const Paint& paint) const override;

private:
    Rect box_;
};

/// Centred on its origin.
class Circle : public Node {
public:
    Circle(double radius, Rgba fill) : style{.fill = fill}, radius_(radius) {}

    ShapeStyle style;

    [[nodiscard]] Rect bounds() const override { return {-radius_, -radius_, radius_, radius_}; }
    [[nodiscard]] bool covers(Point point) const override { return length(point) <= radius_; }

protected:
    void paint(DrawList& list, const Paint& paint) const override;

private:
    double radius_;
};

struct Stroke {
    Point from;
    Point to;
    double width = 1;
    Rgba colour;

    void draw(DrawList& list, const Paint& paint) const;
};

/// One stroke. Its `width` property is the stroke's thickness, and touches pass through it.
class Line : public Node {
public:
    explicit Line(const Stroke& stroke) : stroke_(stroke) {}

    [[nodiscard]] Rect bounds() const override;
    [[nodiscard]] bool covers(Point /*point*/) const override { return false; }
    [[nodiscard]] double get(Property property) const override;
    void set(Property property, double value) override;

protected:
    void paint(DrawList& list, const Paint& paint) const override { stroke_.draw(list, paint); }

private:
    Stroke stroke_;
};

/// A still of how an object looked on the screen. It outlives the object and takes no touches.
class Snapshot : public Node {
public:
    explicit Snapshot(const Node& object);

    [[nodiscard]] Rect bounds() const override { return {}; }
    [[nodiscard]] bool covers(Point /*point*/) const override { return false; }

protected:
    void paint(DrawList& list, const Paint& paint) const override;

private:
    DrawList quads_;
};

} // namespace zindle
