// What a text effect records of an object in order to put it back.
#pragma once

#include "platform/display/node.hpp"

namespace zindle {

struct TextPose {
    Point position;
    double xScale;
    double yScale;
    double rotation;
    double alpha;

    static TextPose of(const Node& node) {
        return {node.position(), node.xScale, node.yScale, node.rotation, node.alpha};
    }

    void applyTo(Node& node) const {
        node.setPosition(position);
        node.xScale = xScale;
        node.yScale = yScale;
        node.rotation = rotation;
        node.alpha = alpha;
    }
};

} // namespace zindle
