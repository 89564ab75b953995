/*
 * Routes touches and the wheel through the display tree, and draws and counts what is in it. Each
 * touch has an entry in fingers_, from its first event to its last, whose focus decides the path:
 * without one an event is offered to all objects under it, with one it goes to the holder unless a
 * group above takes over. Handlers may change the focus or the tree while they run, so objects are
 * kept as handles and the focus is looked up again after such calls.
 */
#include "platform/display/stage.hpp"

#include <algorithm>

namespace zindle {
namespace {

/// Appends the objects under a point of the group's parent, bottom first.
void collectHits(Node& node, Point inParent, std::vector<Node*>& hits) {
    const Transform toParent = node.toParent();
    // Whatever rules out a group rules out its children too. A determinant of 0, as from a scale
    // of 0, has no inverse to take the point through.
    if (!node.isVisible || !node.isTouchable || node.alpha <= 0 || toParent.determinant() == 0)
        return;
    const Point point = toParent.inverse()(inParent);
    if (const Group* group = node.asGroup()) {
        for (const auto& child : group->children())
            collectHits(*child, point, hits);
    } else if (node.covers(point)) {
        hits.push_back(&node);
    }
}

bool deliver(const Node& node, const Touch& touch) {
    const auto handler = node.onTouch; // it may replace itself
    return handler && handler(touch);
}

} // namespace

// The overlay is added after the root, which puts it on top for both drawing and touches. Both
// references point into tree_, so tree_ must be declared before them.
Stage::Stage(Size size) : size_(size), root_(tree_.add<Group>()), overlay_(tree_.add<Group>()) {
    tree_.stage_ = this;
}

void Stage::touch(const Touch& touch) {
    // The same id is still down: the earlier touch is ended first, at its last known point, so
    // that the new one does not inherit its focus.
    if (touch.phase == TouchPhase::began && fingers_.contains(touch.id))
        this->touch({TouchPhase::cancelled, fingers_[touch.id].at, touch.id});
    Finger& finger = fingers_[touch.id];
    finger.at = touch.at;
    finger.isOver = touch.isOver();

    if (!finger.focus) {
        const Handle<Node> keeper = offerToAll(touch);
        // A handler may have set the focus during the offer, and that object then counts before
        // the one that kept the event. Keeping an event sets no focus by itself, so the next one
        // is offered afresh.
        offerToInterceptors(finger.focus.value_or(keeper).get(), touch);
    } else if (!offerToInterceptors(focusOf(touch.id), touch)) {
        // Looked up again, as the groups just asked may have changed the focus.
        if (const Node* holder = focusOf(touch.id))
            deliver(*holder, touch);
    }
    if (touch.isOver())
        fingers_.erase(touch.id);
}

Handle<Node> Stage::offerToAll(const Touch& touch) {
    for (const auto& object : objectsUnder(touch.at))
        if (object && deliver(*object, touch))
            return object;
    return {};
}

bool Stage::offerToInterceptors(const Node* holder, const Touch& touch) {
    for (Group* group = holder ? holder->parent() : nullptr; group; group = group->parent()) {
        if (group->interceptTouch(touch)) {
            // The old holder hears of the cancellation before the focus passes to the group.
            deliver(*holder, {TouchPhase::cancelled, touch.at, touch.id});
            setFocus(*group, touch.id);
            return true;
        }
    }
    return false;
}

void Stage::cancelTouches() {
    for (auto& [id, finger] : fingers_) {
        // A touch that is ending has had its last event; its handler may be the caller.
        const Node* const holder = finger.isOver ? nullptr : focusOf(id);
        finger.isOver = true;
        // An empty handle differs from no focus: with none, the next event would be offered to
        // everything again. The entry stays until the touch's own last event erases it.
        finger.focus = Handle<Node>(); // what is left of that touch goes nowhere
        const Touch cancellation{TouchPhase::cancelled, finger.at, id};
        // A group that takes over has already sent the holder its cancellation, so it is not sent
        // twice.
        if (holder && !offerToInterceptors(holder, cancellation))
            deliver(*holder, cancellation);
    }
}

void Stage::wheel(Point at, double notches) {
    // The wheel goes no deeper than a finger would: to the first object that listens, and its groups.
    const auto objects = objectsUnder(at);
    const auto listener =
        std::ranges::find_if(objects, [](const auto& object) { return object->onTouch != nullptr; });
    if (listener == objects.end())
        return;
    for (Node* node = listener->get(); node; node = node->parent())
        if (Group* group = node->asGroup(); group && group->wheel(notches))
            return;
}

std::vector<Handle<Node>> Stage::objectsUnder(Point point) {
    std::vector<Node*> hits;
    collectHits(tree_, point, hits);

    std::vector<Handle<Node>> objects;
    // Hits come bottom first and are read backwards. With B above A in group G, the order is B, G,
    // the groups above G, then A. The climb from A stops at G, since everything above G is already
    // listed.
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit)
        for (Node* node = *hit; node && std::ranges::count(objects, node, &Handle<Node>::get) == 0;
             node = node->parent())
            objects.emplace_back(node);
    return objects;
}

Node* Stage::focusOf(int touchId) const {
    const auto finger = fingers_.find(touchId);
    return finger != fingers_.end() && finger->second.focus ? finger->second.focus->get() : nullptr;
}

void Stage::setFocus(Node& node, int touchId) {
    if (const auto finger = fingers_.find(touchId); finger != fingers_.end() && !finger->second.isOver)
        finger->second.focus = Handle(node);
}

// Only the present holder can let go. The focus is then unset, not empty, so the next event is
// offered to everything under it.
void Stage::releaseFocus(const Node& node, int touchId) {
    if (focusOf(touchId) == &node)
        fingers_[touchId].focus.reset();
}

void Stage::draw(DrawList& list) const {
    list.clear();
    tree_.draw(list, {});
}

std::size_t Stage::liveCount() const {
    std::size_t count = 0;
    // The callback returns true for each object, since the count has just been raised. Objects
    // waiting in removed_ are no longer in the tree and do not count.
    tree_.visit([&](const Node&) { return ++count > 0; });
    return count;
}

} // namespace zindle
