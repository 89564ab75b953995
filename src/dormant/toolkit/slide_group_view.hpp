// The carousel: a row that the finger drags sideways, with the item nearest the centre shown larger.
#pragma once

#include "platform/platform.hpp"

namespace zindle {

struct CarouselOptions {
    Point ref{0.5, 0}; ///< the point of an item that is placed, in shares of its width and height
    double space = 50;
    std::optional<double> xCenter; ///< absent: the screen's
    std::optional<double> yCenter;
    double scaleActive = 1.3;
    double scalePassive = 0.8;
    std::optional<double> radius; ///< within which an item grows; absent: an eighth of the screen's width
    int selected = 1;             ///< counted from 1
    std::string imgBgFn;          ///< the picture that takes the touches; empty: an unseen pane
};

class slideGroupView final : public Group {
public:
    slideGroupView(Platform& platform, std::vector<std::unique_ptr<Node>> items,
                   CarouselOptions options = {});

    /// The item that the row last snapped to, counted from 1.
    [[nodiscard]] int selected() const { return options_.selected; }

private:
    void layOut(std::vector<std::unique_ptr<Node>> items);
    Node& addBackground();
    void moveItem(Node& item, double itemX) const;
    bool handleTouch(const Touch& touch);
    void drag(double distance);
    void snap();
    [[nodiscard]] bool isOnOtherItem(double touchX) const;

    Platform& platform_;
    CarouselOptions options_;
    Point centre_;
    double radius_;
    std::vector<Handle<Node>> items_;
    std::optional<double> touchX_;
    bool isMoved_ = false;
    Scope snapping_;
};

} // namespace zindle
