// A friend's avatar in its frame. Each is downloaded once and then shown from the documents folder.
#pragma once

#include "social/friend_scores.hpp"
#include "toolkit/layout/layout_group.hpp"

namespace zindle {

class clsFbFriendImage final : public LayoutGroup {
public:
    explicit clsFbFriendImage(Ui& services);

    /// The default picture shows until the friend's own is there.
    void load(const SocialId& id);

private:
    /// False when the file is missing or no picture. The latter is deleted, or it would stay for good.
    bool showFile(const std::string& fileName);
    void showPicture(PictureRef picture);
};

} // namespace zindle
