// Everything that a phone would supply, and the events by which a host (window or drive) runs it.
#pragma once

#include "platform/audio/audio.hpp"
#include "platform/console.hpp"
#include "platform/controls/alerts.hpp"
#include "platform/device.hpp"
#include "platform/display/pictures.hpp"
#include "platform/display/stage.hpp"
#include "platform/files.hpp"
#include "platform/net/http.hpp"
#include "platform/particles/particles.hpp"
#include "platform/random.hpp"
#include "platform/scenes.hpp"
#include "platform/signal.hpp"
#include "platform/system.hpp"
#include "platform/time/tweens.hpp"

#include <filesystem>

namespace zindle {

enum class LifeEvent { start, suspend, resume, exit };

struct PlatformSetup {
    Device device;
    std::filesystem::path resources; ///< the application's read-only files
    std::filesystem::path documents;
    std::uint64_t seed = 1;
    /// Given: time, sound and the wall clock are virtual, and the wall clock starts here.
    std::optional<std::int64_t> virtualWallStart;
    Console::Sink console;
    /// Given: the process kills itself just before its change to the documents of that number, counted
    /// from 1, as a crash there would. Only the drive offers it, for trying what a kill leaves behind.
    std::optional<int> killAtFileChange;
    /// Given: the documents' call of that kind and number, counted from 1, fails as the system would fail
    /// it, and with `isLasting` every later one of that kind too. Only the drive offers it, for trying what
    /// a start does with each answer of the system.
    struct FileCallFault {
        FileCall call;
        int number;
        bool isLasting;
    };
    std::optional<FileCallFault> fileCallFault;
    /// With virtual time, transfers still go on in real time and no frame waits for one, as in the window:
    /// for measuring what frames cost while replies arrive.
    bool isNetworkInRealTime = false;
    /// Hears of every change that the platform makes to the folders, from the making of the documents on.
    FileWatch watchFiles;

    [[nodiscard]] bool isVirtual() const { return virtualWallStart.has_value(); }
};

class Platform {
public:
    /// Throws FolderError when the documents folder cannot be used.
    explicit Platform(const PlatformSetup& setup);

    Console console;
    const Device device;
    Clock clock;
    Random random;
    Timers timers;
    Tweens tweens;
    Files files;
    Audio audio;
    Http http;
    System system;
    Pictures pictures;
    Fonts fonts;
    Stage stage;
    Particles particles;
    Alerts alerts{stage, fonts};
    Scenes scenes;
    EventChannel events;
    Signal<LifeEvent> lifeCycle;

    /// Moves time on and runs what is due.
    void frame(Millis elapsed);
    void touch(const Touch& touch);
    void life(LifeEvent event);
    /// Ends an event: changes the scene if that was asked for and frees what was removed.
    void settle();

    [[nodiscard]] bool isSuspended() const { return isSuspended_; }

private:
    bool isSuspended_ = false;
};

} // namespace zindle
