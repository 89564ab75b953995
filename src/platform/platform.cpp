/*
 * Builds the platform's services and turns the host's frames, touches and life events into calls
 * on them. Outside a suspension each of these ends in settle(), so that scenes change and removed
 * objects are freed after the handlers have run. While suspended, a frame moves only the clock's
 * suspended time and a touch is dropped.
 */
#include "platform/platform.hpp"

#include <cerrno>
#include <csignal>

namespace zindle {
namespace {

/// How the system answers each kind of call where it is refused: a file of another user, a full disk, a
/// failing disk.
int errorOf(FileCall call) {
    switch (call) {
    case FileCall::open:
    case FileCall::makeFolder: return EACCES;
    case FileCall::write: return ENOSPC;
    case FileCall::rename:
    case FileCall::remove:
    case FileCall::link: return EPERM;
    case FileCall::read:
    case FileCall::sync: return EIO;
    }
    return EIO;
}

FileFault faultOf(const std::optional<PlatformSetup::FileCallFault>& fault) {
    if (!fault)
        return {};
    return [fault = *fault](FileCall call, int number) {
        // With number 3, a lasting fault strikes calls 3, 4, 5 and on, a single one only call 3.
        // Calls of another kind pass.
        const bool isStruck =
            call == fault.call && (number == fault.number || (fault.isLasting && number > fault.number));
        return isStruck ? errorOf(call) : 0;
    };
}

} // namespace

Platform::Platform(const PlatformSetup& setup)
    : console(setup.console), device(setup.device), clock(setup.virtualWallStart), random(setup.seed),
      timers(clock), tweens(clock),
      files(setup.resources, setup.documents, console, setup.watchFiles, faultOf(setup.fileCallFault)),
      audio(files, console, setup.isVirtual()),
      http(files, clock, timers, setup.isVirtual() && !setup.isNetworkInRealTime),
      system(console, setup.isVirtual()), pictures(setup.resources), stage(device.screen),
      particles(pictures, audio, random, console, stage.area()), scenes(stage, tweens, console) {
    if (const auto killAt = setup.killAtFileChange)
        files.beforeStep = [killAt = *killAt, changes = 0](FileStep) mutable {
            // SIGKILL cannot be caught, so no destructor or buffered write tidies up first.
            if (++changes == killAt)
                std::raise(SIGKILL);
            return true;
        };
}

void Platform::frame(Millis elapsed) {
    if (isSuspended_) {
        clock.advanceSuspended(elapsed);
        return;
    }
    // The clock moves first, because timers compare their due moments with its new time.
    clock.advance(elapsed);
    audio.frame(elapsed);
    http.frame();
    timers.runTimers();
    tweens.run();
    timers.runFrameHandlers();
    particles.frame(elapsed);
    settle();
}

void Platform::touch(const Touch& touch) {
    if (isSuspended_)
        return;
    stage.touch(touch);
    settle();
}

void Platform::life(LifeEvent event) {
    if (event == LifeEvent::suspend || event == LifeEvent::resume) {
        // Set before listeners hear of the event, so a handler that asks isSuspended() gets the
        // new state.
        isSuspended_ = event == LifeEvent::suspend;
        audio.setSuspended(isSuspended_);
        stage.cancelTouches();
    }
    lifeCycle.emit(event);
    settle();
}

void Platform::settle() {
    // The scene change removes the old scene's objects, so the sweep must follow it to free them
    // in the same event.
    scenes.settle();
    stage.sweep();
}

} // namespace zindle
