// A menu decoration: now and then a rocket rises from the bottom of the screen and bursts.
#pragma once

#include "toolkit/ui.hpp"

namespace zindle {

/// It works in the screen's coordinates. Emitters go by name, so a new display ends the one before it.
class clsFireworks final : public Group, public LayoutChild {
public:
    explicit clsFireworks(Ui& ui);

    /// Ends the launches, and the updates that the display runs itself.
    void removeEventListener() { frames_.cancel(); }

    Placement placement() override { return {.isSetX = false, .isSetY = false, .isScale = false}; }

private:
    Emitter& addEmitter(std::string_view emitterName, const EmitterParams& params);
    void step();
    void launch();
    void explode(Point at);
    void paintLightly(std::string_view type) const;

    Platform& platform_;
    SoundRef bang_;
    Handle<Emitter> launcher_;
    std::array<Handle<Emitter>, 2> explosions_; // the next one first
    Timer frames_;
};

} // namespace zindle
