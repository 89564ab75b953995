// The display tree: objects, and the groups that own them.
#pragma once

#include "platform/display/draw_list.hpp"
#include "platform/owner.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zindle {

class Group;
class Stage;

enum class TouchPhase { began, moved, ended, cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::began;
    Point at; ///< on the screen
    int id = 0;

    [[nodiscard]] bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

/// What tweens can change.
enum class Property {
    x,
    y,
    xScale,
    yScale,
    rotation,
    alpha,
    width,
    height,
    maskX,
    maskY,
    maskRotation,
    maskScaleX,
    maskScaleY
};

class Node : public Owner {
public:
    virtual ~Node() = default;

    double x = 0; ///< of the pivot, in the parent
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0; ///< degrees, clockwise
    double alpha = 1;
    /// The alpha before clamping, which relative tweens multiply.
    std::optional<double> alphaLong;
    /// The reference point: the point of its own that x and y place, and about which it scales and turns.
    Point pivot;
    bool isVisible = true;
    /// False takes the object and all that it holds out of play while they stay in sight.
    bool isTouchable = true;
    std::string name;
    /// Gets the touches on the object or on its children. True keeps a touch from everything else.
    std::function<bool(const Touch&)> onTouch;

    [[nodiscard]] Point position() const { return {x, y}; }
    void setPosition(Point point);
    void setScale(double scale) { xScale = yScale = scale; }
    /// Scales the object so that it is `size` large in its parent.
    void scaleTo(Size size);
    /// Moves the pivot and leaves the object where it is.
    void setPivot(Point point);

    /// What the object covers in its own coordinates.
    [[nodiscard]] virtual Rect bounds() const = 0;
    /// Its own size, before its scale.
    [[nodiscard]] double width() const { return bounds().width(); }
    [[nodiscard]] double height() const { return bounds().height(); }
    /// Its size in its parent, rotation aside.
    [[nodiscard]] Size scaledSize() const;
    [[nodiscard]] Rect screenBounds() const { return toScreen()(bounds()); }

    [[nodiscard]] Transform toParent() const {
        return Transform::place({x, y}, xScale, yScale, rotation, pivot);
    }
    [[nodiscard]] Transform toScreen() const;
    [[nodiscard]] Point fromScreen(Point point) const { return toScreen().inverse()(point); }

    /// Width and height are those in the parent here; setting one changes the scale.
    [[nodiscard]] virtual double get(Property property) const;
    virtual void set(Property property, double value);

    [[nodiscard]] Group* parent() const { return parent_; }
    /// Null until the object is part of a stage's tree, and so inside its constructor.
    [[nodiscard]] Stage* stage() const;
    /// Whether it and every group above it are visible.
    [[nodiscard]] bool isShown() const;
    /// Whether it and every group above it are touchable.
    [[nodiscard]] bool isInPlay() const;

    void toFront();
    void toBack();

    /// Ends the object and all that it holds: handles turn null and delayed work stops at once. The memory
    /// stays until the present event is over, so an object may remove itself in its own handler.
    void remove();

    /// All further events of that touch come here, until it ends or the focus is released.
    void takeFocus(int touchId);
    void releaseFocus(int touchId);

    /// Adds the object as it looks now to the list, unless it is hidden.
    void draw(DrawList& list, const Paint& inherited) const;

    virtual Group* asGroup() { return nullptr; }
    /// Whether a finger at this point of its own is on it. Groups are touched through their children.
    [[nodiscard]] virtual bool covers(Point point) const { return bounds().contains(point); }

protected:
    virtual void paint(DrawList& list, const Paint& paint) const = 0;
    /// Runs once when the object is removed, after its children's, while all of them are still whole.
    virtual void onRemove() {}

private:
    friend class Group;

    void announceRemoval();
    void endTree();

    Group* parent_ = nullptr;
    bool isLeaving_ = false;
};

class Group : public Node {
public:
    /// Makes an object on top of the group's children.
    template <std::derived_from<Node> T, class... Args>
    T& add(Args&&... args) {
        return insert(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <std::derived_from<Node> T>
    T& insert(std::unique_ptr<T> child) {
        T& inserted = *child;
        attach(std::move(child));
        return inserted;
    }

    /// Takes an object over from its present group and puts it on top. Its x and y stay as they are.
    void adopt(Node& child);
    void removeChildren();

    /// Bottom first.
    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    /// Calls `visitor` for every object below the group, bottom first; false skips that object's children.
    void visit(const std::function<bool(Node&)>& visitor) const;

    /// The box around its visible children, unless `fixedBounds` says otherwise.
    [[nodiscard]] Rect bounds() const override;
    std::optional<Rect> fixedBounds;

    /// Sees every event of a touch that an object below the group holds or keeps. True takes the touch over:
    /// the holder gets "cancelled" and the group the focus.
    virtual bool interceptTouch(const Touch& /*touch*/) { return false; }
    /// The mouse wheel turned over the group; positive is upwards. True keeps it from the groups above.
    virtual bool wheel(double /*notches*/) { return false; }

    Group* asGroup() override { return this; }

protected:
    void paint(DrawList& list, const Paint& paint) const override;

private:
    friend class Node;
    friend class Stage;

    void attach(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach(const Node& child);

    std::vector<std::unique_ptr<Node>> children_;
    Stage* stage_ = nullptr; // set in the root alone
};

} // namespace zindle
