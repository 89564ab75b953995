// The balloons of a new player's first classic game: at the first move, the step back and the friends.
#pragma once

#include "game/field/field_links.hpp"
#include "game/field/metrics.hpp"
#include "game/game_services.hpp"
#include "platform/time/tweens.hpp"

namespace zindle {

class Balloon;

class Tutorial {
public:
    /// The first balloon goes into `field`, and the other two into `overlay`.
    Tutorial(GameServices& game, Group& field, Group& overlay, const FieldLinks& links)
        : game_(game), field_(field), overlay_(overlay), links_(links) {}

    void showFirstMove(Cell balloonBox);
    /// Whether a swipe can be followed by a balloon.
    [[nodiscard]] bool isOn() const;
    /// Shows the balloon that belongs to the present classic step, if any.
    void checkBalloon();
    /// Fades out the balloon that belongs to that step.
    void removeBalloon(int step, Millis fadeTime);

    void shineStepBackButton() const;

private:
    void showStepBack();
    void showSocial();
    void logShown(std::string_view event, std::string_view when) const;

    GameServices& game_;
    Group& field_;
    Handle<Group> overlay_;
    const FieldLinks& links_;
    Handle<Balloon> firstMove_;
    Handle<Balloon> stepBack_;
    Handle<Balloon> social_;
    bool hasShownStepBack_ = false;
    bool isSocialRemovable_ = false;
};

} // namespace zindle
