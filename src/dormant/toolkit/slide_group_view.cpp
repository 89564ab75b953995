/*
 * Lays items out in a row and lets a finger drag them sideways. The touch handler sits on the
 * background: a move shifts the row and rescales each item by its distance from the centre, and
 * the end of the touch picks the nearest item and tweens it into the middle. Items are held
 * through handles, so a removed one is skipped while dragging and dropped from the list at the
 * next snap.
 */
#include "dormant/toolkit/slide_group_view.hpp"

#include "platform/display/shapes.hpp"

namespace zindle {
namespace {

constexpr auto snapTime = 300ms;
constexpr double radiusShare = 1.0 / 8;
constexpr double paneAlpha = 0.005;

} // namespace

// centre_ and radius_ read options_, so it must stay declared ahead of them.
slideGroupView::slideGroupView(Platform& platform, std::vector<std::unique_ptr<Node>> items,
                               CarouselOptions options)
    : platform_(platform),
      options_(std::move(options)), centre_{options_.xCenter.value_or(platform.stage.size().centre().x),
                                            options_.yCenter.value_or(platform.stage.size().centre().y)},
      radius_(options_.radius.value_or(platform.stage.size().width * radiusShare)) {
    layOut(std::move(items));
    addBackground().onTouch = [this](const Touch& touch) { return handleTouch(touch); };
}

// Starts far enough left that the selected item lands on the centre: with selected 3, two items
// 100 wide before it and a space of 50, the first stands 300 to the left.
void slideGroupView::layOut(std::vector<std::unique_ptr<Node>> items) {
    double itemX = centre_.x;
    for (int i = 0; i < std::ssize(items) && i + 1 < options_.selected; ++i)
        itemX -= items[static_cast<std::size_t>(i)]->width() + options_.space;

    for (auto& given : items) {
        Node& item = insert(std::move(given));
        const Rect box = item.bounds();
        item.pivot = box.topLeft() + Point{box.width() * options_.ref.x, box.height() * options_.ref.y};
        item.y = centre_.y;
        moveItem(item, itemX);
        items_.emplace_back(item);
        itemX += box.width() + options_.space;
    }
}

Node& slideGroupView::addBackground() {
    if (const PictureRef picture =
            options_.imgBgFn.empty() ? nullptr : platform_.pictures.load(options_.imgBgFn)) {
        auto& image = add<Image>(picture);
        image.setPosition(picture->size.centre());
        return image;
    }
    auto& pane = add<Rectangle>(platform_.stage.area(), Rgba{});
    pane.alpha = paneAlpha;
    return pane;
}

// With a radius of 100, an item 50 away is half near and gets 1.05 at the default scales; from 100
// on it stays passive. The strict comparison also keeps a radius of 0 from being divided by.
void slideGroupView::moveItem(Node& item, double itemX) const {
    const double distance = std::abs(itemX - centre_.x);
    const double nearness = distance < radius_ ? 1 - distance / radius_ : 0;
    item.x = itemX;
    item.setScale(std::lerp(options_.scalePassive, options_.scaleActive, nearness));
}

bool slideGroupView::handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        touchX_ = touch.at.x;
        isMoved_ = false;
        return false;
    }
    if (touch.phase == TouchPhase::moved) {
        drag(touch.at.x - touchX_.value_or(touch.at.x));
        touchX_ = touch.at.x;
        isMoved_ = true;
        return true;
    }
    // snap must run before the return value is worked out: isOnOtherItem compares with the
    // selection that snap has just set and relies on dead handles being gone.
    touchX_.reset();
    snap();
    return isMoved_ || isOnOtherItem(touch.at.x);
}

void slideGroupView::drag(double distance) {
    snapping_.renew(); // or the row would slip from under the finger
    for (const auto& item : items_)
        if (item)
            moveItem(*item, item->x + distance);
}

void slideGroupView::snap() {
    std::erase_if(items_, [](const Handle<Node>& item) { return !item; });
    const auto nearest = std::ranges::min_element(
        items_, {}, [this](const Handle<Node>& item) { return std::abs(item->x - centre_.x); });
    if (nearest == items_.end())
        return;
    options_.selected = static_cast<int>(nearest - items_.begin()) + 1;

    snapping_.renew();
    const double shift = centre_.x - (*nearest)->x;
    for (const auto& item : items_) {
        // Neighbours end at the passive scale even inside the radius, where dragging had shown
        // them larger.
        const double scale = &item == &*nearest ? options_.scaleActive : options_.scalePassive;
        platform_.tweens.to(
            *item,
            {.time = snapTime, .x = item->x + shift, .xScale = scale, .yScale = scale, .owner = &snapping_});
    }
}

bool slideGroupView::isOnOtherItem(double touchX) const {
    int index = 0;
    for (const auto& item : items_)
        if (++index != options_.selected && touchX >= item->x && touchX <= item->x + item->width())
            return true;
    return false;
}

} // namespace zindle
