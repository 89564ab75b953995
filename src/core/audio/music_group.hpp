// The music: lists of files with commands between them, one list at a time.
#pragma once

#include "core/audio/play_list.hpp"
#include "core/audio/sound_bank.hpp"
#include "platform/time/timers.hpp"

namespace zindle {

enum class StopHow {
    byMode,  ///< as the interrupt mode says: in the wait mode the file plays to its end
    breakNow ///< at once, in the wait mode too
};

class MusicGroup {
public:
    MusicGroup(SoundBank& bank, Timers& timers, bool heedsStopHow);

    /// Ends the music that plays.
    void setLists(const Theme::Lists& lists);

    /// When the list starts is up to the interrupt mode. A request with an unknown name does nothing.
    void play(std::string_view name);
    /// Also forgets the list that waits for its turn, whichever that is.
    void stop(std::string_view name, StopHow how = StopHow::byMode);
    // Accepted, and without effect.
    void pause(std::string_view /*name*/) {}
    void cont(std::string_view /*name*/) {}

    /// Music that the screens play directly on the platform follows this volume too.
    void setVolume(double volume, VolumeScope scope = VolumeScope::next);
    [[nodiscard]] double getVolume() const { return volume_; }

private:
    /// How the current list takes a request.
    enum class Interrupt {
        breakNow,  ///< it gives way at once
        wait,      ///< at the end of its file or pause
        non,       ///< at its next interrupt command
        waitEndNon ///< as `non`, and a request is waiting
    };

    struct List {
        std::vector<std::string> items;
        std::size_t index = 0; ///< of the next item; kept between plays
    };

    static std::optional<Interrupt> modeOf(std::string_view word);

    [[nodiscard]] List* find(std::string_view name);
    void start(List& list);
    void resume(List& list);
    void halt();
    void giveWayAtNextEnd();

    void fnPlay();
    /// Each of these says whether the list goes straight on to its next item.
    bool runItem(List& list);
    bool runCommand(List& list, const ListCommand& command);
    bool interrupt(List& list, std::string_view word);

    void playFile(const std::string& file);
    void pause(Millis time);
    void onComplete();

    SoundBank& bank_;
    Timers& timers_;
    bool heedsStopHow_;
    std::map<std::string, List, std::less<>> lists_;
    double volume_ = initialVolume;

    List* currObject_ = nullptr;
    List* nextObject_ = nullptr;
    Interrupt mode_ = Interrupt::breakNow;
    bool isStop_ = false; // the current list ends with its present file or pause
    Playback playback_;
    Timer pause_;
    Scope item_; // owns the end of the present file or pause
};

} // namespace zindle
