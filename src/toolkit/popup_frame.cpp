/*
 * Builds a modal popup out of a touch-swallowing pane, a backdrop and a content group, and runs
 * its opening and closing by tweens. `close` starts one countdown for the content and, if the
 * backdrop fades, another for that; each ends in `endClosingTween`, and the last to arrive drops
 * the watchers, removes the frame if wanted and reports. A watcher placed in another group turns
 * that group's removal into a `close`.
 */
#include "toolkit/popup_frame.hpp"

#include <utility>

namespace zindle {
namespace {

constexpr Rgba black{0, 0, 0};
constexpr double closedScale = 0.01;
constexpr double lateCleaningShare = 1.1;

/// Lies unseen in a group, and closes a popup when that group takes it along.
class Watcher final : public Group {
public:
    explicit Watcher(PopupFrame& popup) : popup_(popup) {}

protected:
    void onRemove() override {
        if (popup_)
            popup_->close();
    }

private:
    Handle<PopupFrame> popup_;
};

} // namespace

// `addBackdrop` runs while the members are being initialised, so `ui` and `params_` must stay
// declared before `backdrop_`, and it must not touch those declared after it, such as `content_`.
PopupFrame::PopupFrame(Ui& services, std::string moduleName, PopupParams params)
    : ui(services), params_(std::move(params)), backdrop_(addBackdrop()) {
    name = std::move(moduleName);
    content();
}

Node& PopupFrame::addBackdrop() {
    const Size screen = ui.platform.stage.size();
    const Rect area = Rect::at({}, {screen.width, screen.height * params_.backdropShare});
    // The touches go to a clear pane, since a backdrop that has faded to nothing would let them through.
    add<Rectangle>(area, black.faded(0)).onTouch = [](const Touch&) { return true; };

    if (params_.backdropPicture.empty())
        return add<Rectangle>(area, black);
    auto& picture =
        add<Image>(ui.config.loadImg(ui.config.path_image + params_.backdropPicture), area.size());
    picture.setPosition(area.centre());
    return picture;
}

LayoutGroup& PopupFrame::content() {
    if (content_)
        return *content_;
    auto& group = add<LayoutGroup>(ui);
    group.isCentred = !params_.isTopAnchored;
    // A group made anew during the closing, after a clean, stays unseen.
    group.isVisible = !isClosing_;
    group.setPivot(ui.platform.stage.size().centre());
    content_ = group;
    return group;
}

void PopupFrame::open() {
    if (isClosing_)
        return;
    Tweens& tweens = ui.platform.tweens;
    if (params_.backdropPicture.empty()) {
        // The final alpha is set first, since the tween names only its start.
        backdrop_.set(Property::alpha, params_.alpha.value_or(ui.config.popupAlpha));
        if (fades())
            tweens.from(backdrop_, {.time = params_.alphaTime, .alpha = 0, .owner = &opening_});
    }
    if (params_.grows) {
        const double start = params_.scaleStart;
        content().setScale(params_.scaleFinish);
        tweens.from(content(),
                    {.time = params_.scaleTime, .xScale = start, .yScale = start, .owner = &opening_});
    }
}

void PopupFrame::close(Action onDone) {
    if (isGone() || std::exchange(isClosing_, true))
        return;
    onDone_ = std::move(onDone);
    opening_.renew();
    shrinkContent();
    if (fades())
        fadeBackdrop();
    onClose();
}

void PopupFrame::closeWith(Group& subject) {
    if (subject.isGone())
        close();
    else
        watchers_.emplace_back(subject.add<Watcher>(*this));
}

void PopupFrame::shrinkContent() {
    const Millis time = params_.contentCloseTime.value_or(params_.scaleTime);
    content().isTouchable = false;
    ui.platform.tweens.to(content(),
                          {.time = time, .xScale = closedScale, .yScale = closedScale, .alpha = 0});

    // The frame keeps the time itself, so that it ends even if the popup cleans its content early.
    ++closingTweens_;
    ui.platform.tweens.to(*this, {.time = time, .onComplete = [this] { endContent(); }});
    if (params_.contentEnd == ContentEnd::cleanedLater)
        ui.platform.timers.after(*this, time * lateCleaningShare, [this] { content().clean(); });
}

void PopupFrame::fadeBackdrop() {
    // With the default times the content ends at 150 ms, leaving the count at 1, and the backdrop
    // at 350 ms, half of 700, which brings it to 0.
    ++closingTweens_;
    ui.platform.tweens.to(backdrop_, {.time = params_.backdropCloseTime.value_or(params_.alphaTime / 2),
                                      .alpha = 0,
                                      .onComplete = [this] { endClosingTween(); }});
}

void PopupFrame::endContent() {
    if (params_.contentEnd == ContentEnd::cleaned)
        content().clean();
    if (params_.isDoneWithContent)
        reportDone();
    endClosingTween();
}

void PopupFrame::endClosingTween() {
    if (--closingTweens_ > 0)
        return;
    // Removing a watcher can call `close` again, which returns at once because `isClosing_` is
    // already set.
    for (const Handle<Node>& watcher : watchers_)
        if (watcher)
            watcher->remove();
    if (params_.isRemovedOnClose)
        remove();
    reportDone();
}

void PopupFrame::reportDone() {
    // The callback is taken out before it runs, so a report made with the content leaves nothing
    // for the second call at the end.
    if (const Action onDone = std::exchange(onDone_, {}))
        onDone();
}

} // namespace zindle
