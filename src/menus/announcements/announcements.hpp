// The schedule of the server's announcements, and the slot that keeps them to one at a time.
#pragma once

#include "core/core.hpp"
#include "toolkit/ui.hpp"

namespace zindle {

class clsPopupA;
struct Social;

/// The moments at which the schedule is asked.
enum class PopupPoint { applicationStart, applicationResume, sessionTimer, newScore };

struct PopupRequest {
    PopupPoint point;
    int time = 0; ///< for `sessionTimer`: the second of the session
};

/// Lives for the whole run.
class Announcements {
public:
    Announcements(Ui& ui, Core& core, Social& social) : ui_(ui), core_(core), social_(social) {}

    /// The slot. It stays full a little longer than the popup in it lasts.
    std::optional<Handle<clsPopupA>> popup;

    /// Opens what the schedule names for this moment. True when that was the update notice.
    bool checkShowPopup(const PopupRequest& request);
    /// Opens the record of that name whatever its schedule, unless the slot is full or the record has no
    /// body.
    void openPopup(std::string_view popupName);
    /// Empties the slot.
    void closePopup();

private:
    [[nodiscard]] PopupEntry* openable(std::string_view popupName) const;
    bool showUpdateNotice();
    void showLoginOffer(int sessionTime);
    void open(const PopupEntry& entry);

    Ui& ui_;
    Core& core_;
    Social& social_;
    Scope closing_;
};

} // namespace zindle
