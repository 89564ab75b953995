// The scrolling list on the friends' board: ranks, avatars, scores, and invitations for friends without one.
#pragma once

#include "social/facebook.hpp"
#include "toolkit/popup_frame.hpp"

namespace zindle {

class clsFbFriend final : public PopupFrame {
public:
    /// The list begins `topMargin` pixels down the screen.
    clsFbFriend(Ui& services, Core& core, clsFacebook& facebook, FriendScores friendList, double topMargin);

    static constexpr auto clsName = "clsFbFriend";
    const FriendScores itemList; ///< in the order of the rows

    void sendInviteFriend(const SocialId& id, const std::string& friendName);
    /// Takes the rows down at once, and their downloads with them.
    void clean() { content().clean(); }

private:
    void buildRow(LayoutGroup& row, const FriendScoreEntry& entry, std::size_t rank);
    void loadRow(LayoutGroup& row, const FriendScoreEntry& entry);

    Core core_;
    clsFacebook& facebook_;
};

} // namespace zindle
