/*
 * Gives the bank and both groups the lists of a theme, then preloads the bank's files one by one
 * on a timer, reporting progress to the screen.
 */
#include "core/player.hpp"

namespace zindle {

clsPlayer::clsPlayer(Platform& platform, PlayerParams params)
    : timers_(platform.timers), params_(std::move(params)), bank_(platform.audio),
      music(bank_, platform.timers, params_.heedsStopHow), sound(bank_) {}

void clsPlayer::setTheme(std::string_view name) {
    const auto theme = params_.playList.find(name);
    if (theme == params_.playList.end())
        return;
    bank_.reset(theme->second.path);
    music.setLists(theme->second.music);
    sound.setLists(theme->second.sound);
}

void clsPlayer::loading(const Owner& owner, LoadingScreen screen) {
    screenLease_ = Lease(owner);
    screen_ = std::move(screen);
    // A preloading still under way would otherwise go on beside the new one.
    nextStep_.cancel();
    loadStep(0);
}

void clsPlayer::loadStep(std::size_t loadingCount) {
    const auto& files = bank_.files();
    if (loadingCount >= files.size()) {
        if (screenLease_ && screen_.gotoNextScreen)
            screen_.gotoNextScreen();
        return;
    }
    // Counted up before the timer and the bar use it: with 4 files the first step shows 25 and the
    // next loads files[1].
    bank_.load(files[loadingCount++]);
    nextStep_ = timers_.after(work_, params_.loadingPace, [this, loadingCount] { loadStep(loadingCount); });
    if (screenLease_ && screen_.setBar)
        screen_.setBar(static_cast<double>(loadingCount) / static_cast<double>(files.size()) * 100);
}

} // namespace zindle
