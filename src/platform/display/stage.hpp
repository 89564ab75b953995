// The root of the display: it draws the tree, routes touches and frees what was removed.
#pragma once

#include "platform/display/node.hpp"

#include <map>

namespace zindle {

class Stage {
public:
    explicit Stage(Size size);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// The content area, in pixels.
    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] Rect area() const { return Rect::at({}, size_); }

    /// The top level of the game's display: scenes, popups and whatever floats above them.
    [[nodiscard]] Group& root() const { return root_; }
    /// Above everything of the game; for the platform's own alerts.
    [[nodiscard]] Group& overlay() const { return overlay_; }

    /// Offers a touch to its focus, or else to everything under it from the top down, each object before its
    /// groups, until one keeps it.
    void touch(const Touch& touch);
    /// Cancels every touch that is down, as when the game is suspended or an alert opens.
    void cancelTouches();
    void wheel(Point at, double notches);

    void draw(DrawList& list) const;

    /// Frees the objects removed so far. No handler may be running.
    void sweep() { removed_.clear(); }

    [[nodiscard]] std::size_t liveCount() const;

private:
    friend class Node;

    struct Finger {
        Point at;
        /// Once set, the rest of the touch is that object's, even if it is removed meanwhile.
        std::optional<Handle<Node>> focus;
        bool isOver = false; ///< the event in hand is its last, so nothing can take its focus
    };

    void setFocus(Node& node, int touchId);
    void releaseFocus(const Node& node, int touchId);
    void bury(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }

    [[nodiscard]] Node* focusOf(int touchId) const;
    [[nodiscard]] std::vector<Handle<Node>> objectsUnder(Point point);
    /// Returns the object that kept the touch.
    Handle<Node> offerToAll(const Touch& touch);
    /// Whether a group above the holder took the touch over.
    bool offerToInterceptors(const Node* holder, const Touch& touch);

    Size size_;
    Group tree_;
    Group& root_;
    Group& overlay_;
    std::map<int, Finger> fingers_;
    std::vector<std::unique_ptr<Node>> removed_;
};

} // namespace zindle
