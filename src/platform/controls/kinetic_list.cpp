/*
 * Stacks rows by category under headers that stick to the top margin, and scrolls them by finger
 * or wheel. The constructor lays everything out once through stack(), which also gives the
 * Scroller its range. Afterwards interceptTouch() decides when a touch becomes a drag, drag() and
 * wheel() feed the Scroller, and glide() advances it frame by frame while it moves. Each of these
 * paths ends in place(), which turns the scrolled distance into positions for the rows and
 * headers.
 */
#include "platform/controls/kinetic_list.hpp"

#include "platform/platform.hpp"

namespace zindle {
namespace {

// Shares of the list's width.
constexpr double dragSlop = 0.02;
constexpr double wheelStep = 0.16;
constexpr double headerIndent = 0.03;

constexpr Rgba clear{0, 0, 0, 0};

/// Keeps touches from what lies beneath. The list sees them all, since a child of its own holds them.
void catchTouches(Node& node) {
    node.onTouch = [&node](const Touch& touch) {
        if (touch.phase == TouchPhase::began)
            node.takeFocus(touch.id);
        return true;
    };
}

// Keeps the order of first appearance, which becomes the order of the sections.
std::vector<std::string> distinct(const std::vector<std::string>& names) {
    std::vector<std::string> result;
    for (const std::string& name : names)
        if (std::ranges::find(result, name) == result.end())
            result.push_back(name);
    return result;
}

} // namespace

/// Paints only the rows within sight; the others still count as visible.
class KineticList::Rows : public Group {
public:
    explicit Rows(double viewHeight) : viewHeight_(viewHeight) {}

    /// Puts the row's top at `top` and returns its bottom.
    double put(Node& row, double top) {
        // The row's origin need not be at its top, so it is moved by the difference: a row at y 0
        // whose box starts at -20 goes to y 120 to have its top at 100.
        const Rect box = row.toParent()(row.bounds());
        row.y += top - box.top;
        return slots_.emplace_back(Slot{row, top, top + box.height()}).bottom;
    }

protected:
    void paint(DrawList& list, const Paint& paint) const override {
        for (const Slot& slot : slots_)
            if (slot.row && y + slot.bottom > 0 && y + slot.top < viewHeight_)
                slot.row->draw(list, paint);
    }

private:
    struct Slot {
        Handle<Node> row;
        double top;
        double bottom;
    };

    double viewHeight_;
    std::vector<Slot> slots_;
};

KineticList::KineticList(Platform& platform, const KineticListParams& params)
    : platform_(platform), topMargin_(params.topMargin), rows_(add<Rows>(platform.stage.size().height)) {
    const Rect area = platform.stage.area();
    fixedBounds = area;
    auto& ground = add<Rectangle>(area, clear);
    ground.toBack();
    catchTouches(ground);
    // Rows in the top margin lie under whatever the margin makes room for, and must not be pressed there.
    catchTouches(add<Rectangle>(Rect::at({}, {area.width(), topMargin_}), clear));
    onTouch = [this](const Touch& touch) { return drag(touch); };

    // Content ending at 1200 with a margin of 50 on a screen of 960 can scroll by 290; content
    // that fits gives 0.
    scroller_ = Scroller(std::max(0.0, stack(params) + params.bottomMargin - area.height()));
    place();
}

double KineticList::stack(const KineticListParams& params) {
    std::vector<Group*> rows;
    // Rows are built in the order of their index, whatever their category. For categories A, B, A
    // the loop below then places rows 0 and 2 under A and row 1 under B.
    for (std::size_t i = 0; i < params.categories.size(); ++i)
        params.buildRow(*rows.emplace_back(&rows_.add<Group>()), i);

    double bottom = topMargin_;
    for (const std::string& category : distinct(params.categories)) {
        Node& header = addHeader(category, params);
        const double top = std::exchange(bottom, bottom + header.height());
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (params.categories[i] == category)
                bottom = rows_.put(*rows[i], bottom);
        // The last value is the lowest place for the header within its section, where its bottom
        // meets the section's end.
        sections_.push_back({header, top, bottom - header.height()});
    }
    return bottom;
}

Node& KineticList::addHeader(const std::string& category, const KineticListParams& params) {
    auto& header = add<Group>();
    auto& label = header.add<SystemText>(platform_.fonts, category,
                                         Font{params.headerTextSize * params.headerScale, true});
    const PictureRef& picture = params.headerPicture;
    const Size size{width(), picture ? picture->size.height * params.headerScale : label.height()};
    header.add<Image>(picture, size).setPosition(size.centre());
    header.fixedBounds = Rect::at({}, size);
    label.setPosition({size.width * headerIndent + label.width() / 2, size.height / 2});
    label.toFront();
    // Rows slide beneath a header, and must not be pressed through it.
    catchTouches(header);
    return header;
}

bool KineticList::interceptTouch(const Touch& touch) {
    const double fingerY = fromScreen(touch.at).y;
    // A new finger takes over from one that is only resting, but not from one that drags.
    if (touch.phase == TouchPhase::began && !(finger_ && finger_->isDragging))
        finger_ = Finger{touch.id, fingerY};
    if (!finger_ || finger_->id != touch.id)
        return false;
    if (touch.isOver()) {
        finger_.reset();
        return false;
    }
    // A finger that comes down on a rushing list means to stop it, not to press what happens to be there.
    if (!scroller_.isRushing() && std::abs(fingerY - finger_->startY) <= width() * dragSlop)
        return false;
    finger_->isDragging = true;
    gliding_.cancel();
    // The Scroller gets the starting point first, and drag() then gives it the present one.
    scroller_.grab(finger_->startY, platform_.clock.now());
    drag(touch);
    return true;
}

bool KineticList::drag(const Touch& touch) {
    if (!finger_ || finger_->id != touch.id || !finger_->isDragging)
        return false;
    const Millis now = platform_.clock.now();
    // A cancelled touch neither moves the list nor flings it. For an ended one the last position
    // must go in before the fling.
    if (touch.phase != TouchPhase::cancelled)
        scroller_.drag(fromScreen(touch.at).y, now);
    if (touch.phase == TouchPhase::ended)
        scroller_.fling(now);
    if (touch.isOver()) {
        finger_.reset();
        glide();
    }
    place();
    return true;
}

bool KineticList::wheel(double notches) {
    if (!finger_ || !finger_->isDragging) {
        // On a list 640 wide one notch asks for 102.4. While a finger drags, the wheel is
        // swallowed without effect.
        scroller_.nudge(-notches * width() * wheelStep);
        glide();
    }
    return true;
}

void KineticList::glide() {
    // One timer is enough: a nudge during a glide is picked up by the timer that already runs.
    if (gliding_.isPending() || !scroller_.isMoving())
        return;
    gliding_ = platform_.timers.everyFrame(*this, [this, last = platform_.clock.now()]() mutable {
        const Millis now = platform_.clock.now();
        // The time since the previous frame is passed on, so the speed does not depend on the
        // frame rate.
        scroller_.advance(now - std::exchange(last, now));
        place();
        if (!scroller_.isMoving())
            gliding_.cancel();
    });
}

void KineticList::place() {
    rows_.y = -std::round(scrolled()); // whole pixels keep the rows sharp
    for (const Section& section : sections_)
        if (section.header)
            section.header->y =
                std::min(std::max(topMargin_, rows_.y + section.top), rows_.y + section.lastHeaderTop);
}

} // namespace zindle
