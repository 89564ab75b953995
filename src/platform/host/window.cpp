#include "platform/host/window.hpp"

#include "platform/display/surface.hpp"
#include "platform/host/renderer.hpp"
#include "platform/host/video.hpp"
#include "platform/platform.hpp"

#include <SDL_image.h>
#include <malloc.h>

#include <set>
#include <thread>

namespace zindle {
namespace {

using RealTime = std::chrono::steady_clock;

/// After a stall the game goes on from where it stood, rather than jump.
constexpr Millis longestFrame = 100ms;
constexpr int smallestSide = 160;
constexpr int mouseId = 0;
/// Some drivers resize their buffer only when it is presented, which spoils the first frame after a resize.
constexpr int drawsAfterExposure = 2;

/// Left to itself, malloc soon serves whole pictures from the heap, which keeps their memory when they go.
void returnFreedPictures() {
    constexpr int smallestPicture = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, smallestPicture);
}

} // namespace

struct Window::Parts {
    explicit Parts(const WindowSetup& setup)
        : video(Video::Kind::desktop, setup.screen, setup.title), renderer(video.renderer(), setup.screen) {}

    Video video;
    Renderer renderer;
};

class Window::Loop {
public:
    Loop(Parts& parts, Platform& platform) : parts_(parts), platform_(platform) {}

    void run(const std::function<void(bool wasDrawn)>& afterFrame) {
        const auto period = std::chrono::duration_cast<RealTime::duration>(frameTime);
        auto previous = RealTime::now();
        // The first frame takes no time, so it shows the splash alone and waits for no other picture.
        Millis elapsed{};
        for (auto due = previous; takeEvents();) {
            const bool wasDrawn = runFrame(elapsed);
            if (afterFrame)
                afterFrame(wasDrawn);
            due = std::max(due + period, previous);
            std::this_thread::sleep_until(due);
            const auto now = RealTime::now();
            elapsed = now - std::exchange(previous, now);
        }
    }

private:
    /// Returns whether it was drawn.
    bool runFrame(Millis elapsed) {
        platform_.frame(platform_.isSuspended() ? elapsed : std::min(elapsed, longestFrame));
        if (platform_.isSuspended())
            return false;
        const bool wasMoving = std::exchange(isMoving_, drawIfChanged());
        if (isMoving_)
            return true;
        if (wasMoving)
            malloc_trim(0); // a software OpenGL leaves the heap full of what its busiest frame needed
        // While nothing moves, no one sees the time that a picture takes to decode.
        if (const PictureRef picture = platform_.pictures.findUndrawn())
            parts_.renderer.prepare(*picture);
        return false;
    }

    /// False when it is time to exit.
    bool takeEvents() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT: take(event.window); break;
            case SDL_MOUSEBUTTONDOWN: take(TouchPhase::began, event.button); break;
            case SDL_MOUSEBUTTONUP: take(TouchPhase::ended, event.button); break;
            case SDL_MOUSEMOTION: take(event.motion); break;
            case SDL_MOUSEWHEEL: take(event.wheel); break;
            case SDL_FINGERDOWN: take(TouchPhase::began, event.tfinger); break;
            case SDL_FINGERMOTION: take(TouchPhase::moved, event.tfinger); break;
            case SDL_FINGERUP: take(TouchPhase::ended, event.tfinger); break;
            default: break;
            }
        }
        return true;
    }

    void take(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: setSuspended(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: setSuspended(false); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: drawsOwed_ = drawsAfterExposure; break;
        default: break;
        }
    }

    /// A window is also "restored" from being maximised, which is no resume.
    void setSuspended(bool isSuspended) {
        if (platform_.isSuspended() != isSuspended)
            platform_.life(isSuspended ? LifeEvent::suspend : LifeEvent::resume);
    }

    void take(TouchPhase phase, const SDL_MouseButtonEvent& event) {
        if (event.button == SDL_BUTTON_LEFT)
            touch({phase, toScreen(event.x, event.y), mouseId});
    }

    void take(const SDL_MouseMotionEvent& event) {
        touch({TouchPhase::moved, toScreen(event.x, event.y), mouseId});
    }

    void take(const SDL_MouseWheelEvent& event) {
        SDL_Point mouse{};
        SDL_GetMouseState(&mouse.x, &mouse.y);
        platform_.stage.wheel(toScreen(mouse.x, mouse.y), event.preciseY);
    }

    void take(TouchPhase phase, const SDL_TouchFingerEvent& event) {
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
            return; // a touch pad, which moves the mouse
        const Size window = windowSize();
        const int id = mouseId + 1 + static_cast<std::uint16_t>(event.fingerId);
        touch({phase, toScreen(event.x * window.width, event.y * window.height), id});
    }

    /// Passes on the touches that began on the screen, not those in the bars beside it.
    void touch(const Touch& touch) {
        if (touch.phase == TouchPhase::began && platform_.stage.area().contains(touch.at))
            down_.insert(touch.id);
        if (down_.contains(touch.id))
            platform_.touch(touch);
        if (touch.isOver())
            down_.erase(touch.id);
    }

    [[nodiscard]] Size windowSize() const {
        SDL_Point size{};
        SDL_GetWindowSize(parts_.video.window(), &size.x, &size.y);
        return {static_cast<double>(size.x), static_cast<double>(size.y)};
    }

    [[nodiscard]] Point toScreen(double x, double y) const {
        const Size screen = platform_.stage.size();
        const Rect box = letterbox(screen, windowSize());
        return (Point{x, y} - box.topLeft()) * (screen.height / std::max(box.height(), 1.0));
    }

    bool drawIfChanged() {
        platform_.stage.draw(next_);
        if (drawsOwed_ > 0)
            --drawsOwed_;
        else if (next_ == shown_)
            return false;
        parts_.renderer.draw(next_);
        SDL_RenderPresent(parts_.video.renderer().get());
        std::swap(next_, shown_);
        return true;
    }

    Parts& parts_;
    Platform& platform_;
    std::set<int> down_;
    DrawList shown_;
    DrawList next_;
    bool isMoving_ = false;
    int drawsOwed_ = 1; // even of a frame that has not changed
};

Window::Window(const WindowSetup& setup) : parts_(std::make_unique<Parts>(setup)) {
    returnFreedPictures();
    SDL_Window* const window = parts_->video.window();
    if (const Surface icon{IMG_Load(setup.icon.c_str())})
        SDL_SetWindowIcon(window, icon.get());
    SDL_SetWindowMinimumSize(window, smallestSide, smallestSide);
}

Window::~Window() = default;

void Window::run(Platform& platform) {
    SDL_ShowWindow(parts_->video.window());
    Loop(*parts_, platform).run(afterFrame);
    platform.life(LifeEvent::exit);
}

} // namespace zindle
