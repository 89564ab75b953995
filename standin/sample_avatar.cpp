/*
 * Paints an avatar from shapes that are functions giving the distance to their edge. The id seeds
 * a random generator, whose draws choose two colours, a body and a face; `Canvas` then blends the
 * layers into one bitmap from back to front. The same id gives the same picture as long as the
 * order of the draws stays as it is.
 */
#include "standin/sample_avatar.hpp"

#include "platform/display/draw_list.hpp"

#include <random>

namespace zindle {
namespace {

constexpr int side = 112;

constexpr Rgba ink{70, 24, 38};
constexpr Rgba gloss{255, 255, 255, 170};
constexpr Rgba blush{255, 90, 130, 150};
constexpr std::array flavours{Rgba{255, 128, 160}, Rgba{255, 168, 70}, Rgba{255, 220, 80},
                              Rgba{140, 215, 90},  Rgba{80, 210, 205}, Rgba{105, 170, 255},
                              Rgba{190, 140, 250}};
// In units of the picture, where one unit is 56 pixels: about 3.4 pixels.
constexpr double outline = 0.06;

/// The distance from a shape's edge, negative inside. The picture spans -1 to 1 both ways.
using Shape = std::function<double(Point)>;

Shape disc(Point centre, double radius) {
    return [=](Point p) { return length(p - centre) - radius; };
}

Shape roundedSquare(double half, double corner) {
    return [=](Point p) {
        // Measures from an inner square that is smaller by `corner`. With 0.66 and 0.3 that square
        // ends at 0.36, so the point (0.66, 0) is 0.3 beyond it and lies exactly on the edge.
        const auto beyond = [&](double v) { return std::max(std::abs(v) - half + corner, 0.0); };
        return length({beyond(p.x), beyond(p.y)}) - corner;
    };
}

Shape scalloped(double radius, int scallops) {
    // The angle runs from the top, since y grows downwards, which puts one bulge there. The radius
    // swings by 0.04 either way, so the result is only close to a true distance.
    return [=](Point p) { return length(p) - radius - 0.04 * std::cos(scallops * std::atan2(p.x, -p.y)); };
}

/// A half circle drawn with a round pen: a smile for a `direction` of 1, an arch for -1.
Shape arc(Point centre, double radius, double direction) {
    return [=](Point p) {
        // Folding left onto right lets one end of the arc stand for both; `direction` flips it
        // upside down.
        const Point d{std::abs(p.x - centre.x), (p.y - centre.y) * direction};
        // On the arc's side the distance is to the ring, on the other side to the arc's end, which
        // makes the ends round.
        return (d.y > 0 ? std::abs(length(d) - radius) : length(d - Point{radius, 0})) - outline * 0.7;
    };
}

Shape halfDisc(Point centre, double radius) {
    // The larger of two distances is the overlap of two shapes: here the disc and all that lies
    // below its centre.
    return [=](Point p) { return std::max(length(p - centre) - radius, centre.y - p.y); };
}

/// Opaque, and white to begin with.
class Canvas {
public:
    void fill(const Shape& shape, Rgba colour, double grow = 0) {
        constexpr double pixel = 2.0 / side;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // Taken at the pixel's middle and counted in pixels.
                const double outside = (shape(Point{x + 0.5, y + 0.5} * pixel - Point{1, 1}) - grow) / pixel;
                // Softens the edge over one pixel: a distance of 0 tints by half, -0.5 or less in
                // full. Farther out the loop jumps ahead by half the distance, so a shape that
                // greatly overstates its distance would lose pixels.
                if (outside < 0.5)
                    tint(x, y, colour.faded(std::min(0.5 - outside, 1.0)));
                else
                    x += static_cast<int>(outside / 2); // no edge is that near
            }
    }

    Bitmap bitmap{
        side, side,
        std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * Bitmap::bytesPerPixel, 255)};

private:
    void tint(int x, int y, Rgba colour) {
        std::uint8_t* byte = &bitmap.bytes[(static_cast<std::size_t>(y) * side + x) * Bitmap::bytesPerPixel];
        for (const double channel : {colour.red, colour.green, colour.blue}) {
            *byte = static_cast<std::uint8_t>(*byte + (channel - *byte) * colour.alpha / 255);
            ++byte;
        }
    }
};

void drawFace(Canvas& canvas, bool isLaughing, bool isBeaming) {
    for (const double x : {-1, 1}) {
        canvas.fill(disc({0.42 * x, 0.18}, 0.12), blush);
        canvas.fill(isBeaming ? arc({0.26 * x, -0.05}, 0.1, -1) : disc({0.26 * x, -0.1}, 0.09), ink);
    }
    canvas.fill(isLaughing ? halfDisc({0, 0.14}, 0.24) : arc({0, 0.14}, 0.19, 1), ink);
}

} // namespace

Bitmap sampleAvatar(std::string_view id) {
    std::seed_seq seed(id.begin(), id.end());
    std::mt19937 dice(seed);
    const std::size_t flavour = dice() % flavours.size();
    // The step is 2 to 5 in a ring of seven, so the background is neither the body's colour nor a
    // neighbour of it. From 6, a step of 5 leads to 11 % 7 = 4.
    const std::size_t otherFlavour = (flavour + 2 + dice() % (flavours.size() - 3)) % flavours.size();
    const std::array bodies{disc({}, 0.72), roundedSquare(0.66, 0.3), scalloped(0.7, 10)};
    const Shape& body = bodies[dice() % bodies.size()];
    const bool isLaughing = dice() % 2 == 0;
    const bool isBeaming = dice() % 3 == 0;

    Canvas canvas;
    // A constant -1 is inside everywhere, so this covers the whole picture.
    canvas.fill([](Point) { return -1.0; }, flavours[otherFlavour].faded(0.45));
    // Drawn larger and first; the body then covers all but the rim.
    canvas.fill(body, ink, outline);
    canvas.fill(body, flavours[flavour]);
    canvas.fill(disc({-0.34, -0.42}, 0.1), gloss);
    drawFace(canvas, isLaughing, isBeaming);
    // A member is not moved out by a plain `return`, which would copy the pixels.
    return std::move(canvas.bitmap);
}

} // namespace zindle
