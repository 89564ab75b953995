/*
 * Shows a popup that logs the player in and then lists the friends' scores. The constructor builds
 * the layout, starts the entrance, shows a waiting text and calls login(), which hands two
 * callbacks to clsFacebook. Scores lead to showFriends(), which adds the list and picks the
 * buttons; a failure leads to showNetworkError() and an alert whose button closes the board. Both
 * callbacks can come late, so they reach the board through a handle, and `isClose_` turns away
 * scores that arrive after an error or during closing.
 */
#include "social/achievement_board.hpp"

#include "layouts/z__clsAchievementBoard.hpp"
#include "social/friend_list.hpp"
#include "social/wording.hpp"

namespace zindle {
namespace {

constexpr double textWidth = 440; // inside the sticker's rim, in layout units

PopupParams boardFrame(PopupParams frame) {
    frame.isTopAnchored = true;
    frame.backdropPicture = "option_bg";
    return frame.atFullSize();
}

/// The player hears of an error even after the board has closed, so the alert belongs to the wrapper.
void alertNetworkError(Platform& platform, Core core, const Owner& owner, const Handle<PopupFrame>& board) {
    const std::string title = core.config.txt.get("networkError");
    const std::string message = fmt::format("{}. {}.", title, core.config.txt.get("checkNetworkConnection"));
    // The handler keeps its own copy of `core` and tests the handle, since the player may answer
    // the alert when the board has gone.
    platform.alerts.show(owner, {.title = title, .message = message}, [core, board](int) {
        core.player.sound.play("tapSound");
        if (board)
            board->close();
        core.stats.logEvent("clsAchievementBoard_errorConnect");
    });
}

} // namespace

clsAchievementBoard::clsAchievementBoard(Ui& services, Core& core, Social& social, PopupParams params)
    : PopupFrame(services, "clsAchievementBoard", boardFrame(std::move(params))), core_(core),
      facebook_(social.facebook) {
    build();
    playEntrance();
    showConnecting();
    // This comes last because on the simulator an answer can arrive within the call, and
    // showConnecting() would then overwrite its text.
    login();
}

void clsAchievementBoard::build() {
    LayoutGroup& board = content();
    board.glyphTextParamList["text"] = {.fontName = "zkk4", .charSpacing = -3, .textFlow = TextFlow::centre};
    board.buttonParamList["close"] = {.onRelease = onTap("close", [this] { close(); })};
    board.buttonParamList["facebook_login"] = {.onRelease = onTap("login", [this] { login(); })};
    board.buttonParamList["facebook_logout"] = {.onRelease =
                                                    onTap("logout", [this] { facebook_.myLogout(); })};
    board.buttonParamList["facebook_share"] = {
        .image = "blue1",
        .glyphText = label(core_.config.txt.get("Share"), {.charSpacing = -4, .yOffSet = -6, .xScale = 0.9}),
        .onRelease = onTap("share", [this] { facebook_.share(); })};
    // The parameter lists above are filled first, because the items they describe are created
    // here.
    board.loadObject(z__clsAchievementBoard);
    board.text("text")->fitWidth(textWidth * board.mapScale);
    blendHeaderIntoBackdrop();
}

Action clsAchievementBoard::onTap(std::string_view control, Action action) {
    // The event name is put together once, when the button is set up: "close" gives
    // "clsAchievementBoard_tap_close". The sound and the event come before the action, which may
    // close the board.
    return [this, event = fmt::format("clsAchievementBoard_tap_{}", control), action = std::move(action)] {
        core_.player.sound.play("tapSound");
        core_.stats.logEvent(event);
        action();
    };
}

/// The header hides the rows that scroll beneath it. It shows just the strip of the picture that it covers of
/// the backdrop, where the whole picture would be squashed and leave a seam.
void clsAchievementBoard::blendHeaderIntoBackdrop() {
    Image* const whole = content().image("option_bg");
    if (!whole)
        return;
    const Size box = whole->scaledSize();
    // The backdrop spans the stage, so the header covers the same share of the picture as of the
    // stage. A header 200 high on a stage of 1000 gives 0.2, and from a picture 800 high the top
    // 160 are cut out.
    const double share = box.height / ui.platform.stage.size().height;
    const Rect top = Rect::at({}, {whole->width(), whole->height() * share});
    auto& strip = content().add<Sprite>(SpriteSheet{whole->picture(), {top}}, 1);
    strip.setPosition(whole->position());
    strip.scaleTo(box);
    // The friend list is sent to the back later, in showFriends(), and so ends up beneath this
    // strip.
    strip.toBack();
    strip.onTouch = [](const Touch&) { return true; }; // or a tap here would invite a friend out of sight
    whole->remove();
    // The strip takes over the old name, under which showFriends() looks up the header to measure
    // the top margin.
    content().imgList["option_bg"] = strip;
}

void clsAchievementBoard::playEntrance() {
    const clsAnimePluginJump jump = content().anime.jump();
    for (const auto* key : {"sticker", "text", "facebook_login", "facebook_logout", "facebook_share"})
        jump.moveFrom(content().item(key), {.time = 2000ms, .delay = 500ms, .y = 1200});

    Image* const title = content().image("option_game_name");
    // The three effects on the title overlap but change different properties: the slide runs from
    // 500 to 1200 ms, the turn from 700 to 2200 ms, and the scaling sets in at 1500 ms.
    jump.moveFrom(title, {.time = 700ms, .delay = 500ms, .x = -1000});
    jump.moveFrom(title, {.time = 1500ms, .delay = 700ms, .rotation = -1080});
    jump.scaleBoom(title, {.scale = 0.7, .time = 1000ms, .delay = 1500ms});
}

void clsAchievementBoard::login() {
    const Handle<clsAchievementBoard> board = this;
    facebook_.myLogin(
        content(),
        [board](const FriendScores& scores) {
            if (board)
                board->showFriends(scores);
        },
        [board, &platform = ui.platform, core = core_, &facebook = facebook_] {
            if (board)
                board->showNetworkError();
            alertNetworkError(platform, core, facebook, board);
        });
}

void clsAchievementBoard::showConnecting() {
    content().setText("text", core_.config.txt.get("Connecting") + "...");
    content().text("text")->applyAnimation({.startNow = true,
                                            .restartOnChange = true,
                                            .frequency = 250ms,
                                            .xScaleRange = 0.25,
                                            .yScaleRange = 0.25});
    // They stay hidden until showFriends() knows whether the player is logged in.
    content().hide({"facebook_login", "facebook_logout", "facebook_share"});
}

void clsAchievementBoard::showFriends(const FriendScores& scores) {
    if (isClose_)
        return;
    stopWobble();
    // The list is added once; scores that come again leave it as it is.
    if (clsFbFriend_)
        return;

    LayoutGroup& board = content();
    const Node* const header = board.image("option_bg");
    // Without a header the rows may start at the very top.
    const double topMargin = header ? header->scaledSize().height : 0;
    clsFbFriend_ = board.add<clsFbFriend>(ui, core_, facebook_, scores, topMargin);
    clsFbFriend_->open();
    clsFbFriend_->toBack(); // the rows scroll beneath everything else

    const bool isFbLogin = core_.userData.isFbLogin;
    board.show("facebook_share", isFbLogin);
    board.show("facebook_login", !isFbLogin);
    if (isFbLogin)
        board.setText("text", fillIn(core_.config.txt.get("fbShareTextInGame"), "{hScore}",
                                     core_.config.showScore(core_.userData.gameSetting.normal.hScore)));
}

void clsAchievementBoard::showNetworkError() {
    // The exchange sets the flag and tells whether it was set before, so a board that is closing,
    // or already shows the error, is left alone. From here on showFriends() returns at once.
    if (std::exchange(isClose_, true))
        return;
    stopWobble();
    content().setText("text", core_.config.txt.get("networkError"));
}

void clsAchievementBoard::stopWobble() {
    if (GlyphTextObject* const text = content().text("text"))
        text->removeAnimation();
}

void clsAchievementBoard::onClose() {
    stopWobble();
    // Keeps a late answer from adding a list to a board that is on its way out.
    isClose_ = true;
}

} // namespace zindle
