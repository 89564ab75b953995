// Number displays that count to their target one unit at a time.
#pragma once

#include "toolkit/anime/anime.hpp"
#include "toolkit/text/glyph_text.hpp"

namespace zindle {

struct CountingPace {
    Millis stepTime;
    std::optional<Millis> instantDelay; ///< before the one step of `setInstant`
};

/// The stepping. What a step looks and sounds like is the deriving display's business.
class CountingDisplay : public Group, public LayoutChild {
public:
    using Count = std::int64_t;
    enum class Align { left, center, right };

    CountingDisplay(Ui& services, CountingPace pace) : ui(services), pace_(pace) {}

    Ui& ui;
    clsAnime anime{ui};
    Handle<GlyphTextObject> glyphText; ///< given by the owner
    Align align = Align::left;

    /// Counts to the target, with the first step at once. Each call starts a chain of steps of its own, so a
    /// call during a count makes it faster.
    void set(Count target = 0);
    /// Takes one step straight to the target.
    void setInstant(Count target = 0);
    /// The number reached so far.
    [[nodiscard]] Count get() const { return value_; }
    [[nodiscard]] Count newValue() const { return newValue_; }
    [[nodiscard]] Count diff() const { return newValue_ - value_; }
    virtual void reset();
    using Group::get;
    using Group::set;

    void setX(double left);
    void setAlign();
    Placement placement() override;

protected:
    /// Shows the number that a step has reached, and clicks.
    virtual void showStep(Count value) = 0;
    /// Greets a large rise.
    virtual void playFanfare() = 0;
    /// Runs for every new target, before any step towards it.
    virtual void showTarget(Count /*target*/, bool /*isInstant*/) {}

    /// Plays a file of the sound folder on any free channel, past the player.
    void playDirectly(std::string_view file) const;

    double xDelta = 0; ///< the width of the digits that the display draws itself

private:
    void setFaze(Count value);
    void stepAnim();
    [[nodiscard]] Count nextValue() const;

    CountingPace pace_;
    Count value_ = 0;
    Count newValue_ = 0;
    double xPos_ = 0;
};

/// Shows its number as it is in `glyphText`.
class clsCounter final : public CountingDisplay {
public:
    explicit clsCounter(Ui& services, Count value = 0);

protected:
    void showStep(Count value) override;
    void playFanfare() override;
};

} // namespace zindle
