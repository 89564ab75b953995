// A tutorial balloon: a picture that fades in, and fades out when it is touched or no longer needed.
#pragma once

#include "core/user_data.hpp"
#include "platform/display/shapes.hpp"
#include "platform/time/tweens.hpp"
#include "toolkit/ui.hpp"

namespace zindle {

struct BalloonLook {
    const char* picture;
    Point offset; ///< of its centre from what it points at
    double scale;
    Millis touchFadeTime;
};

class Balloon final : public Image {
public:
    /// `unit` multiplies the look's offset and scale.
    Balloon(Ui& ui, const BalloonLook& look, Point anchor, double unit);

    void fadeIn(const Owner& owner, Action onShown = {});
    /// Removes it at the end. Only the first call counts.
    void fadeOut(Millis time);
    /// From now on a touch fades it out, while the profile allows that. The touch goes on to what lies
    /// beneath.
    void yieldToTouch(const UserData& userData);

    [[nodiscard]] bool isLeaving() const { return isLeaving_; }

private:
    Tweens& tweens_;
    Millis touchFadeTime_;
    Tween fadeIn_;
    bool isLeaving_ = false;
};

} // namespace zindle
