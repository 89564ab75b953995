// A candy cannon that aims while a finger moves and shoots where it is lifted.
#pragma once

#include "platform/display/shapes.hpp"
#include "toolkit/ui.hpp"

namespace zindle {

/// The barrel turns about the gun's origin. Both operations take a point of the screen.
class clsGun final : public Group {
public:
    explicit clsGun(Ui& ui);

    void aim(Point target);
    /// A sweet flies to the target and bursts there. It hits nothing.
    void shoot(Point target);

private:
    Ui& ui_;
    Image& barrel_;
};

class clsShooter final : public Group {
public:
    /// Follows the touches on `bgGroup`, whose own handler goes on deciding what becomes of them.
    clsShooter(Ui& ui, Group& bgGroup);

protected:
    void onRemove() override;

private:
    void follow(const Touch& touch);

    Handle<clsGun> gun_;
    Handle<Image> target_; // at the top level of the stage
};

} // namespace zindle
