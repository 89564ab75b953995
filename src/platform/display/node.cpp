/*
 * Keeps the display tree, in which each group owns its children and each child points back to its
 * parent. Positions and visibility are worked out on demand by walking up to the root, while
 * drawing passes transform and alpha down. Removal goes in fixed steps: hooks run while the tree
 * is whole, then the whole subtree is ended, and only then does the object leave its parent. The
 * order of a group's children is also the order of drawing, with the last on top.
 */
#include "platform/display/node.hpp"

#include "platform/display/stage.hpp"

#include <algorithm>
#include <utility>

namespace zindle {
namespace {

// Only the start is asked whether it is gone, because ending a group also ends everything below
// it.
bool holdsUpToRoot(const Node& start, bool Node::*flag) {
    for (const Node* node = &start; node; node = node->parent())
        if (!(node->*flag))
            return false;
    return !start.isGone();
}

// An object without size keeps scale 1, which avoids dividing by zero.
double scaleFor(double wanted, double own) {
    return own > 0 ? wanted / own : 1;
}

} // namespace

void Node::setPosition(Point point) {
    x = point.x;
    y = point.y;
}

void Node::scaleTo(Size size) {
    const Rect own = bounds();
    xScale = scaleFor(size.width, own.width());
    yScale = scaleFor(size.height, own.height());
}

void Node::setPivot(Point point) {
    // Must run before the pivot changes, since toParent still uses the old one. At x 100 with
    // scale 2 and pivot 0, a new pivot at 10 moves x to 120 and the object stays in place.
    setPosition(toParent()(point));
    pivot = point;
}

Size Node::scaledSize() const {
    const Rect own = bounds();
    return {own.width() * std::abs(xScale), own.height() * std::abs(yScale)};
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

double Node::get(Property property) const {
    switch (property) {
    case Property::x: return x;
    case Property::y: return y;
    case Property::xScale: return xScale;
    case Property::yScale: return yScale;
    case Property::rotation: return rotation;
    case Property::alpha: return alpha;
    // Keeps the sign of the scale, so a mirrored object reports a negative width, unlike in
    // scaledSize.
    case Property::width: return width() * xScale;
    case Property::height: return height() * yScale;
    default: return 0;
    }
}

void Node::set(Property property, double value) {
    switch (property) {
    case Property::x: x = value; break;
    case Property::y: y = value; break;
    case Property::xScale: xScale = value; break;
    case Property::yScale: yScale = value; break;
    case Property::rotation: rotation = value; break;
    case Property::alpha: alpha = std::clamp(value, 0.0, 1.0); break;
    case Property::width: xScale = scaleFor(value, width()); break;
    case Property::height: yScale = scaleFor(value, height()); break;
    default: break;
    }
}

// Only the root knows its stage. An object without a parent, the root itself included, gets null.
Stage* Node::stage() const {
    const Group* root = parent_;
    while (root && root->parent_)
        root = root->parent_;
    return root ? root->stage_ : nullptr;
}

bool Node::isShown() const {
    return holdsUpToRoot(*this, &Node::isVisible);
}

bool Node::isInPlay() const {
    return holdsUpToRoot(*this, &Node::isTouchable);
}

void Node::toFront() {
    if (parent_)
        parent_->adopt(*this);
}

void Node::toBack() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Moves this object to the bottom and shifts those below it up by one: a, b, c becomes c, a,
    // b.
    std::rotate(siblings.begin(), self, self + 1);
}

void Node::remove() {
    if (isGone())
        return;
    announceRemoval();
    if (isGone()) // a hook removed it, or a group above it
        return;
    endTree();
    // An object without a parent is ended but not freed here, as no group owns it.
    if (!parent_)
        return;
    // Outside a stage no handler can be running, and the object is destroyed right here.
    Stage* const home = stage();
    // The stage has to be looked up before this, because detach clears the parent that leads to
    // it.
    auto self = parent_->detach(*this);
    if (home)
        home->bury(std::move(self));
}

void Node::announceRemoval() {
    // Set before any hook runs, so that a hook which calls remove on an object already leaving
    // does not start its hooks again.
    if (std::exchange(isLeaving_, true))
        return;
    if (const Group* group = asGroup()) {
        std::vector<Handle<Node>> children; // their hooks may remove or restack their siblings
        for (const auto& child : group->children_)
            children.emplace_back(*child);
        for (const auto& child : children)
            if (child)
                child->announceRemoval();
    }
    onRemove();
}

void Node::endTree() {
    end();
    if (const Group* group = asGroup())
        for (const auto& child : group->children_)
            child->endTree();
}

void Node::takeFocus(int touchId) {
    if (Stage* home = stage())
        home->setFocus(*this, touchId);
}

void Node::releaseFocus(int touchId) {
    if (Stage* home = stage())
        home->releaseFocus(*this, touchId);
}

// Hidden or fully transparent objects skip their whole subtree. Alphas multiply on the way down,
// so 0.5 inside 0.5 draws at 0.25; the field can be set above 1 directly, hence the cap.
void Node::draw(DrawList& list, const Paint& inherited) const {
    if (isVisible && alpha > 0)
        paint(list, {inherited.toScreen * toParent(), inherited.alpha * std::min(alpha, 1.0)});
}

void Group::attach(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // A child added to a group that is gone is ended at once, but still stored, because insert
    // returns a reference to it.
    if (isGone())
        child->endTree();
    children_.push_back(std::move(child));
}

// The child must be in this group, as the search result is used unchecked. Ownership is moved out
// before the erase, which would otherwise destroy the object.
std::unique_ptr<Node> Group::detach(const Node& child) {
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    auto detached = std::move(*place);
    children_.erase(place);
    detached->parent_ = nullptr;
    return detached;
}

// Also serves to restack: adopting a child of this same group puts it on top. Objects without a
// parent are ignored, since there is no owner to take them from.
void Group::adopt(Node& child) {
    if (child.parent_ && !child.isGone())
        attach(child.parent_->detach(child));
}

void Group::removeChildren() {
    // Hooks can change the list, so the last child is looked up afresh each time. Once the group
    // is gone, remove on its children returns at once and the list would never empty.
    while (!children_.empty() && !isGone())
        children_.back()->remove();
}

// The visitor must not add, remove or restack children of a group being walked, because the loop
// runs over the live list.
void Group::visit(const std::function<bool(Node&)>& visitor) const {
    for (const auto& child : children_)
        if (const Group* group = child->asGroup(); visitor(*child) && group)
            group->visit(visitor);
}

Rect Group::bounds() const {
    if (fixedBounds)
        return *fixedBounds;
    std::optional<Rect> all;
    for (const auto& child : children_) {
        const Rect own = child->isVisible ? child->bounds() : Rect{};
        // Hidden and empty children do not count; if none is left, the group's bounds are an empty
        // Rect.
        if (own.isEmpty())
            continue;
        const Rect placed = child->toParent()(own);
        all = all ? all->united(placed) : placed;
    }
    return all.value_or(Rect{});
}

// The given paint already includes this group's own transform and alpha, which draw has applied.
void Group::paint(DrawList& list, const Paint& paint) const {
    for (const auto& child : children_)
        child->draw(list, paint);
}

} // namespace zindle
