/*
 * Fills a popup with a scrolling list that has one row per entry. The constructor sorts the
 * entries into itemList, loads the popup's layout and gives the list a callback that builds a row
 * from its index. For each row, buildRow() has loadRow() create the objects, then sets their
 * texts, visibility and widths. A tap on a row's button ends in sendInviteFriend() with the id and
 * name of the entry that the row refers to.
 */
#include "social/friend_list.hpp"

#include "layouts/z__clsFbFriend.hpp"
#include "platform/controls/kinetic_list.hpp"
#include "social/friend_image.hpp"
#include "social/wording.hpp"

namespace zindle {
namespace {

constexpr double bottomMargin = 300; // pixels
constexpr std::size_t longestName = 24;

// In layout units.
constexpr double rankWidth = 72;
constexpr double scoreWidth = 260;
constexpr double gapAfterName = 16;

/// The backdrop is all but clear, so that the board shows through.
PopupParams listFrame(const Config& config) {
    return {.alpha = 0.01,
            .isTopAnchored = true,
            .backdropShare = config.mapScale == 2 ? 0.5 : 1,
            .contentEnd = ContentEnd::kept,
            .isDoneWithContent = true};
}

/// No score is less than any score, so the ranks are the places in the list.
FriendScores ranked(FriendScores entries) {
    // Entries without a score come last, and equal scores stay in the order they came in: 50,
    // none, 90, 50 becomes 90, 50, 50, none, with ranks 1, 2 and 3 for the scores.
    std::ranges::stable_sort(entries, std::greater(), &FriendScoreEntry::score);
    return entries;
}

/// Keeps a text clear of its neighbour on the right.
void fitBefore(GlyphTextObject& text, const Node& neighbour, double gap) {
    // The left edge is taken in the parent's coordinates, so both objects must share a parent, and
    // text.x must be the left edge of the text. An edge at 400, a gap of 16 and an x of 100 leave
    // a width of 284.
    text.fitWidth(neighbour.toParent()(neighbour.bounds()).left - gap - text.x);
}

} // namespace

clsFbFriend::clsFbFriend(Ui& services, Core& core, clsFacebook& facebook, FriendScores friendList,
                         double topMargin)
    : PopupFrame(services, clsName, listFrame(services.config)), itemList(ranked(std::move(friendList))),
      core_(core), facebook_(facebook) {
    const Config& config = core_.config;
    content().loadObject(z__clsFbFriend);
    content().add<KineticList>(
        ui.platform,
        KineticListParams{
            .categories = std::vector(itemList.size(), config.txt.get("myFriends")),
            .buildRow = [&](Group& slot,
                            std::size_t i) { buildRow(slot.add<LayoutGroup>(ui), itemList[i], i + 1); },
            .topMargin = topMargin,
            .bottomMargin = bottomMargin,
            .headerPicture = ui.platform.pictures.load(config.path_image + "shop/tableView/catBg.png"),
            .headerScale = config.mapScale});
}

void clsFbFriend::buildRow(LayoutGroup& row, const FriendScoreEntry& entry, std::size_t rank) {
    loadRow(row, entry);
    if (entry.id)
        row.object<clsFbFriendImage>("clsFbFriendImage")->load(*entry.id);

    // Presence is tested, not the value, so a score of 0 is shown and ranked like any other.
    row.show("fbFriendScore", entry.score.has_value());
    row.show("inviteFbFriend", !entry.score);
    row.setText("fbFriendNumber", entry.score ? std::to_string(rank) : "++");
    if (entry.score)
        row.setText("fbFriendScore", Config::addComasToScores(*entry.score));

    // The widths are fitted after the texts are set, and the name comes last because its room ends
    // where the fitted score, or else the invite button, begins.
    row.text("fbFriendNumber")->fitWidth(rankWidth * row.mapScale);
    row.text("fbFriendScore")->fitWidth(scoreWidth * row.mapScale);
    fitBefore(*row.text("fbFriendName"), *row.item(entry.score ? "fbFriendScore" : "inviteFbFriend"),
              gapAfterName * row.mapScale);
}

void clsFbFriend::loadRow(LayoutGroup& row, const FriendScoreEntry& entry) {
    row.glyphTextParamList["fbFriendNumber"] = {
        .fontName = "zkk6", .charSpacing = -3, .textFlow = TextFlow::centre};
    row.glyphTextParamList["fbFriendName"] = {.fontName = "zkk3",
                                              .text = shortLine(entry.name, longestName),
                                              .charSpacing = -3,
                                              .originX = OriginX::left};
    row.glyphTextParamList["fbFriendScore"] = {
        .fontName = "zkk3", .charSpacing = -5, .originX = OriginX::right};
    // The handler keeps a reference to the entry. That holds because itemList is const, so its
    // elements stay where they are for the life of the popup.
    row.buttonParamList["inviteFbFriend"] = {
        .image = "black2",
        .glyphText =
            label(core_.config.txt.get("fbInviteFriend"), {.charSpacing = -4, .yOffSet = 0, .xScale = 0.8}),
        .onRelease = [this, &entry] { sendInviteFriend(entry.id.value(), entry.name); }};

    // Creates the avatar under the name by which buildRow() looks it up.
    const ObjectMaker makeAvatar = [this](const ObjectParams&) {
        return std::make_unique<clsFbFriendImage>(ui);
    };
    row.loadObject(z__clsFbFriendItem, {.path_image = core_.config.path_image + "shop/",
                                        .paramObject = {{"clsFbFriendImage", makeAvatar}}});
}

void clsFbFriend::sendInviteFriend(const SocialId& id, const std::string& friendName) {
    core_.player.sound.play("tapSound");
    facebook_.invite(id, friendName);
    core_.stats.logEvent("clsFbFriend_tap_invite", id.text());
}

} // namespace zindle
