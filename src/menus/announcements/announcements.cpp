#include "menus/announcements/announcements.hpp"

#include "menus/announcements/popup_a.hpp"

namespace zindle {
namespace {

/// From the start of a popup's closing until the next may open.
constexpr Millis slotReleaseDelay = 500ms;

} // namespace

bool Announcements::checkShowPopup(const PopupRequest& request) {
    if (request.point == PopupPoint::sessionTimer)
        showLoginOffer(request.time);
    return request.point == PopupPoint::applicationResume && showUpdateNotice();
}

/// The schedule opens a record without a body as an empty popup, but the server's own call must name
/// something to show.
void Announcements::openPopup(std::string_view popupName) {
    if (const PopupEntry* entry = openable(popupName); entry && entry->body)
        open(*entry);
}

void Announcements::closePopup() {
    closing_.renew();
    popup.reset();
}

/// Null while the slot is full, and for a record that is missing.
PopupEntry* Announcements::openable(std::string_view popupName) const {
    auto& records = core_.userData.popup;
    const auto record = records.find(popupName);
    return popup || record == records.end() ? nullptr : &record->second;
}

bool Announcements::showUpdateNotice() {
    PopupEntry* const entry = openable("updateNewVer");
    if (!entry || entry->isShow != PopupSwitch(true))
        return false;
    entry->isShow = false;
    open(*entry);
    return true;
}

void Announcements::showLoginOffer(int sessionTime) {
    PopupEntry* const entry = openable("fbLogin");
    if (!entry || core_.userData.isFbLogin || entry->showTime != sessionTime ||
        entry->isShow != PopupSwitch(1))
        return;
    entry->isShow = 0;
    open(*entry);
}

void Announcements::open(const PopupEntry& entry) {
    const auto releaseSlot = [this] {
        ui_.platform.timers.after(closing_, slotReleaseDelay, [this] { closePopup(); });
    };
    const PopupBody body = readPopupBody(*entry.body, ui_, core_.player);
    popup = zindle::openPopup<clsPopupA>(ui_, core_, social_, body, releaseSlot);
}

} // namespace zindle
