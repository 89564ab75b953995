// The older score counter: it does not count, but looks for a new score ten times a second.
#pragma once

#include "core/player.hpp"
#include "toolkit/widgets/counter.hpp"

namespace zindle {

/// Shows the plain number in `glyphText`, with one click for each change that it finds.
class clsGameControlGameScore_new0 final : public Group, public LayoutChild {
public:
    using Count = CountingDisplay::Count;

    clsGameControlGameScore_new0(Timers& timers, SoundGroup& sound);

    Handle<GlyphTextObject> glyphText; ///< given by the owner

    void set(Count target) { addScore_ = target; }
    /// Leaves no change to find, so the text stays as it is.
    void setInstant(Count value) { addScore_ = score_ = value; }
    [[nodiscard]] Count get() const { return score_; }
    using Group::get;
    using Group::set;

    Placement placement() override { return {.isScale = false}; }

private:
    void refreshTimer();

    SoundGroup& sound_;
    Count addScore_ = 0;
    Count score_ = 0;
};

} // namespace zindle
