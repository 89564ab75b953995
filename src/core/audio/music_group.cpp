/*
 * Plays one list at a time as a small program. `fnPlay` runs items until a file or a pause has to
 * be waited for, and its end calls `onComplete`, which goes on with the list, hands over to the
 * waiting one or halts. The list's own interrupt commands set `mode_`, which decides when a call
 * to `play` or `stop` takes effect. `currObject_` and `nextObject_` point into `lists_`.
 */
#include "core/audio/music_group.hpp"

#include "core/bxlib.hpp"

namespace zindle {
namespace {

/// Stands in for a file that cannot be played, so that the list goes on and can still give way.
constexpr Millis silentFileTime = 1s;

/// The place of the item with that number, counted from 1; past the end for one outside the list.
std::size_t placeOf(double number, std::size_t itemCount) {
    // Checked as a double, because the cast is undefined for a number out of range. In a list of
    // 3, the number 2 gives place 1, while 0 and 7 give 3, which ends the list.
    const bool isInside = number >= 1 && number <= static_cast<double>(itemCount);
    return isInside ? static_cast<std::size_t>(number) - 1 : itemCount;
}

} // namespace

MusicGroup::MusicGroup(SoundBank& bank, Timers& timers, bool heedsStopHow)
    : bank_(bank), timers_(timers), heedsStopHow_(heedsStopHow) {
    setVolume(initialVolume);
}

void MusicGroup::setLists(const Theme::Lists& lists) {
    // Halted first, because `currObject_` points into the map that is cleared below.
    halt();
    nextObject_ = nullptr;
    lists_.clear();
    for (const auto& [name, items] : lists) {
        bank_.add(items);
        lists_[name] = {items};
    }
}

void MusicGroup::play(std::string_view name) {
    List* list = find(name);
    if (!list)
        return;
    if (!currObject_) {
        start(*list);
    } else if (mode_ == Interrupt::breakNow) {
        currObject_->index = 0;
        start(*list);
    } else if (mode_ == Interrupt::wait) {
        nextObject_ = list;
        giveWayAtNextEnd();
    } else if (mode_ == Interrupt::non) {
        // The first request keeps its place: in `waitEndNon` a further one matches no branch here.
        nextObject_ = list;
        mode_ = Interrupt::waitEndNon;
    }
}

void MusicGroup::stop(std::string_view name, StopHow how) {
    List* list = find(name);
    if (!list)
        return;
    nextObject_ = nullptr;
    // In these modes the name need not be the current list's: whichever list plays is marked to
    // give way.
    if (mode_ == Interrupt::non || mode_ == Interrupt::waitEndNon) {
        mode_ = Interrupt::waitEndNon;
    } else if (list == currObject_) {
        list->index = 0;
        if (mode_ == Interrupt::breakNow || (heedsStopHow_ && how == StopHow::breakNow))
            halt();
        else
            giveWayAtNextEnd();
    }
}

void MusicGroup::setVolume(double volume, VolumeScope scope) {
    volume_ = volume;
    bank_.audio.setVolume(SoundKind::music, volume);
    if (scope == VolumeScope::all)
        playback_.setVolume(volume);
}

std::optional<MusicGroup::Interrupt> MusicGroup::modeOf(std::string_view word) {
    if (word == "break")
        return Interrupt::breakNow;
    if (word == "wait")
        return Interrupt::wait;
    if (word == "non" || word == "no" || word == "not")
        return Interrupt::non;
    return {};
}

MusicGroup::List* MusicGroup::find(std::string_view name) {
    const auto list = lists_.find(name);
    return list == lists_.end() ? nullptr : &list->second;
}

void MusicGroup::start(List& list) {
    mode_ = Interrupt::breakNow;
    resume(list);
}

// Unlike `start`, this leaves `mode_` alone, so a list that takes over in the wait mode stays in
// it until its own interrupt command. The index is kept too: if `gamePlay` gave way during its
// second item, it goes on with the third.
void MusicGroup::resume(List& list) {
    halt();
    currObject_ = &list;
    nextObject_ = nullptr;
    fnPlay();
}

void MusicGroup::halt() {
    // Renewed before the stop, so that the end of the old item cannot reach `onComplete`.
    item_.renew();
    playback_.stop();
    bank_.musicChannel = 0;
    currObject_ = nullptr;
    isStop_ = false;
}

void MusicGroup::giveWayAtNextEnd() {
    isStop_ = true;
    // With no file or pause under way no end would ever come, so the list gives way now.
    const bool hasRunOut = !playback_.isPlaying() && !pause_.isPending();
    if (hasRunOut)
        onComplete();
}

void MusicGroup::fnPlay() {
    // More steps than items can only be a circle of commands. Such a list counts as run out.
    List& list = *currObject_;
    for (std::size_t steps = 0; steps < list.items.size() && list.index < list.items.size(); ++steps)
        if (!runItem(list))
            return;
}

bool MusicGroup::runItem(List& list) {
    // The index moves on before the item runs, so that a `goto` can overwrite it.
    const std::string& item = list.items[list.index++];
    const ItemType type = getInfo(item);
    if (type == ItemType::file)
        playFile(item);
    return type == ItemType::command ? runCommand(list, decodeCommand(item)) : type == ItemType::frame;
}

bool MusicGroup::runCommand(List& list, const ListCommand& command) {
    const auto& [word, argument] = command;
    if (word == "interrupt" || word == "int")
        return interrupt(list, argument);
    if (word == "goto")
        list.index = placeOf(toNumber(argument).value_or(1), list.items.size());
    if (word == "pause")
        pause(Millis(toNumber(argument).value_or(0)));
    return word != "pause";
}

bool MusicGroup::interrupt(List& list, std::string_view word) {
    const auto mode = modeOf(word);
    // A waiting request is met at any interrupt command but `non`. With none waiting, an unknown
    // word leaves the mode as it is.
    if (mode_ != Interrupt::waitEndNon || mode == Interrupt::non) {
        mode_ = mode.value_or(mode_);
        return true;
    }
    --list.index; // played again, the list begins with this command
    halt();
    if (nextObject_)
        start(*nextObject_);
    return false;
}

void MusicGroup::playFile(const std::string& file) {
    // Gives up the music's own channel, so that the search for a free one may take it again.
    bank_.musicChannel = 0;
    playback_ = bank_.play(file, volume_);
    bank_.musicChannel = playback_.channel();
    if (!playback_.isPlaying())
        pause(silentFileTime);
    playback_.onEnd(item_, [this](int, bool isCompleted) {
        if (isCompleted)
            onComplete();
    });
}

void MusicGroup::pause(Millis time) {
    pause_ = timers_.after(item_, time, [this] { onComplete(); });
}

void MusicGroup::onComplete() {
    if (!isStop_)
        fnPlay();
    else if (nextObject_)
        resume(*nextObject_);
    else
        halt();
}

} // namespace zindle
