/*
 * Shows queued alerts one at a time: the front entry is the open one, and press() answers it and
 * opens the next.
 */
#include "platform/controls/alerts.hpp"

#include "platform/controls/alert_view.hpp"

#include <utility>

namespace zindle {

void Alerts::show(Alert alert) {
    enqueue({std::move(alert)});
}

void Alerts::show(const Owner& owner, Alert alert, Handler onPress) {
    enqueue({std::move(alert), Lease(owner), std::move(onPress)});
}

bool Alerts::press(int button) {
    if (!current() || button < 1 || std::cmp_greater(button, current()->buttons.size()))
        return false;
    // The entry is moved out and the next alert opened before the handler runs. The handler may
    // thus call show() or press() itself and finds the queue already up to date.
    const Entry answered = std::move(queue_.front());
    queue_.pop_front();
    if (view_)
        view_->remove();
    if (current())
        openFirst();
    if (answered.lease && answered.onPress)
        answered.onPress(button);
    return true;
}

void Alerts::enqueue(Entry entry) {
    if (entry.alert.buttons.empty()) // it could never be closed
        entry.alert.buttons = Alert{}.buttons;
    queue_.push_back(std::move(entry));
    // A longer queue already has an open alert, and press() will reach this one in turn.
    if (queue_.size() == 1)
        openFirst();
}

void Alerts::openFirst() {
    view_ = stage_.overlay().add<AlertView>(fonts_, stage_.size(), *current(),
                                            [this](int button) { press(button); });
    stage_.cancelTouches();
}

} // namespace zindle
