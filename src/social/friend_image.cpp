/*
 * Shows a friend's picture inside a frame from the layout. load() tries the stored file first and
 * otherwise downloads it under the same name, then tries again through showFile(). A failure is
 * noted on the console and leaves the default picture in view.
 */
#include "social/friend_image.hpp"

#include "layouts/z__clsFbFriend.hpp"

namespace zindle {

clsFbFriendImage::clsFbFriendImage(Ui& services) : LayoutGroup(services) {
    loadObject(z__clsFbFriendImage);
}

void clsFbFriendImage::load(const SocialId& id) {
    // The id makes the name unique to a friend: id 42 is stored as "fb_42.png".
    const std::string fileName = fmt::format("fb_{}.png", id.text());
    if (showFile(fileName))
        return;
    const std::string url = fmt::format("{}/{}/picture", ui.config.graphUrl, id.text());
    ui.platform.http.download(*this, url, fileName, [this, fileName](bool isError, const std::string&) {
        if (isError || !showFile(fileName))
            ui.platform.console.print("Network error - download failed");
    });
}

bool clsFbFriendImage::showFile(const std::string& fileName) {
    Files& files = ui.platform.files;
    if (!files.exists(Folder::documents, fileName))
        return false;
    PictureRef picture = Pictures::loadFile(*files.path(Folder::documents, fileName));
    if (!picture) {
        files.remove(fileName);
        return false;
    }
    showPicture(std::move(picture));
    return true;
}

void clsFbFriendImage::showPicture(PictureRef picture) {
    constexpr double share = 0.9; // of the default picture
    const Image* const placeholder = image("fbFriendImageDefault");
    Image* const border = image("fbFriendImageBorder2");
    // If either layout image is missing nothing is drawn, yet showFile() still reports success.
    if (!placeholder || !border)
        return;
    // The picture is fitted to the default one as displayed: 100 by 100 gives 90 by 90.
    const Size room = placeholder->scaledSize();
    add<Image>(std::move(picture), Size{room.width * share, room.height * share})
        .setPosition(placeholder->position());
    // The new picture was added on top, so the border has to be raised above it again.
    border->toFront();
}

} // namespace zindle
