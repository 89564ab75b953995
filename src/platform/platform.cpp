#include "platform/platform.hpp"

#include <csignal>

namespace zindle {

Platform::Platform(const PlatformSetup& setup)
    : console(setup.console), device(setup.device), clock(setup.virtualWallStart), random(setup.seed),
      timers(clock), tweens(clock), files(setup.resources, setup.documents, console, setup.watchFiles),
      audio(files, console, setup.isVirtual()),
      http(files, clock, timers, setup.isVirtual() && !setup.isNetworkInRealTime),
      system(console, setup.isVirtual()), pictures(setup.resources), stage(device.screen),
      particles(pictures, audio, random, console, stage.area()), scenes(stage, tweens, console) {
    if (const auto killAt = setup.killAtFileChange)
        files.beforeStep = [killAt = *killAt, changes = 0](FileStep) mutable {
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
        isSuspended_ = event == LifeEvent::suspend;
        audio.setSuspended(isSuspended_);
        stage.cancelTouches();
    }
    lifeCycle.emit(event);
    settle();
}

void Platform::settle() {
    scenes.settle();
    stage.sweep();
}

} // namespace zindle
