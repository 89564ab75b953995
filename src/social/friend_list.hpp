// The scrolling list on the friends' board: ranks, avatars, scores, and invitations for friends without one.
#pragma once

#include "social/facebook.hpp"
#include "toolkit/popup_frame.hpp"

namespace zindle {

class clsFbFriend final : public PopupFrame {
public:
    /// The list begins `topMargin` pixels down the screen.
    clsFbFriend(Ui& services, Core& core, clsFacebook& facebook, FriendScores friendList, double topMargin);

private:
    void buildRow(LayoutGroup& row, const FriendScoreEntry& entry, std::size_t rank);
    void loadRow(LayoutGroup& row, const FriendScoreEntry& entry);
    void sendInviteFriend(const SocialId& id, const std::string& friendName);

    Core core_;
    clsFacebook& facebook_;
};

} // namespace zindle
