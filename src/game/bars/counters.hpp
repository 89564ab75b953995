// The top bar's two counters. They draw nothing themselves: each writes into a text of the bar.
#pragma once

#include "core/player.hpp"
#include "toolkit/widgets/button.hpp"
#include "toolkit/widgets/counter.hpp"

namespace zindle {

/// The score, which counts up with a click and a pulse for every point.
class clsGameControlGameScore final : public CountingDisplay {
public:
    clsGameControlGameScore(Ui& services, SoundGroup& sound, Count score);

protected:
    void showTarget(Count target, bool isInstant) override;
    void showStep(Count value) override;
    void playFanfare() override;

private:
    SoundGroup& sound_;
    bool isPulsing_ = false;
};

/// The step-back charges, on the label of their button.
class clsGameControlStepBack final : public CountingDisplay {
public:
    clsGameControlStepBack(Ui& services, Count charges);

    /// Takes the button and writes its label.
    void setButton(UiButton* button);

protected:
    void showTarget(Count target, bool isInstant) override;
    void showStep(Count value) override;
    void playFanfare() override;

private:
    Handle<UiButton> thisButton_;
};

} // namespace zindle
