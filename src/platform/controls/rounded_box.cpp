/*
 * Paints a box with smooth corners as nine quads that share one picture of a white disc, each
 * coloured with the fill. The constructor states only the disc's size; its pixels come from
 * drawDisc once the picture is decoded. The radius should be at most half the box's shorter side,
 * or the inner edges cross.
 */
#include "platform/controls/rounded_box.hpp"

namespace zindle {
namespace {

constexpr int discSide = 96;
constexpr double discRadius = discSide / 2.0;

Bitmap drawDisc() {
    Bitmap disc{discSide, discSide};
    for (int row = 0; row < discSide; ++row) {
        for (int column = 0; column < discSide; ++column) {
            const double distance = length({column + 0.5 - discRadius, row + 0.5 - discRadius});
            // Coverage falls from 1 to 0 over one pixel across the rim: a pixel centre 48 from the
            // middle gets 0.5, stored as 127.
            const double coverage = std::clamp(discRadius - distance + 0.5, 0.0, 1.0);
            disc.bytes.insert(disc.bytes.end(), {255, 255, 255, static_cast<std::uint8_t>(coverage * 255)});
        }
    }
    return disc;
}

} // namespace

RoundedBox::RoundedBox(const Rect& box, double radius, Rgba fill)
    : box_(box), radius_(radius), fill_(fill),
      disc_(std::make_shared<const Picture>(Picture{{discSide, discSide}, drawDisc})) {}

/// Nine patches: the disc's quarters at the corners, and its middle lines stretched between them.
void RoundedBox::paint(DrawList& list, const Paint& paint) const {
    const std::array xs{box_.left, box_.left + radius_, box_.right - radius_, box_.right};
    const std::array ys{box_.top, box_.top + radius_, box_.bottom - radius_, box_.bottom};
    constexpr std::array cuts{0.0, discRadius, discRadius, 2 * discRadius};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect patch{xs[column], ys[row], xs[column + 1], ys[row + 1]};
            const Rect source{cuts[column], cuts[row], cuts[column + 1], cuts[row + 1]};
            list.push_back({cornersOf(patch, paint.toScreen), disc_, source, fill_.faded(paint.alpha)});
        }
    }
}

} // namespace zindle
