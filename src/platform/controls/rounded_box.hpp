// A filled rectangle with smooth round corners.
#pragma once

#include "platform/display/node.hpp"

namespace zindle {

class RoundedBox : public Node {
public:
    RoundedBox(const Rect& box, double radius, Rgba fill);

    [[nodiscard]] Rect bounds() const override { return box_; }

protected:
    void paint(DrawList& list, const Paint& paint) const override;

private:
    Rect box_;
    double radius_;
    Rgba fill_;
    PictureRef disc_;
};

} // namespace zindle
