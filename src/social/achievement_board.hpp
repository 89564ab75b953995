// The friends' board: a full-screen popup that logs in, then shows the friends' scores and a share button.
#pragma once

#include "social/social.hpp"
#include "toolkit/popup_frame.hpp"

namespace zindle {

class clsFbFriend;

/// `openPopup<clsAchievementBoard>(ui, core, social)`
class clsAchievementBoard final : public PopupFrame {
public:
    clsAchievementBoard(Ui& services, Core& core, Social& social, PopupParams params = {.alphaTime = 1800ms});

private:
    void build();
    void blendHeaderIntoBackdrop();
    void playEntrance();
    void login();
    void showConnecting();
    void showFriends(const FriendScores& scores);
    void showNetworkError();
    void stopWobble();
    void onClose() override;
    [[nodiscard]] Action onTap(std::string_view control, Action action);

    Core core_;
    clsFacebook& facebook_;
    Handle<clsFbFriend> clsFbFriend_;
    bool isClose_ = false; ///< closing, or showing its error: it takes no more scores
};

} // namespace zindle
