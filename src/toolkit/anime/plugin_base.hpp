// The step runner and the relative tweens that the animation plug-ins are built on.
#pragma once

#include "toolkit/ui.hpp"

#include <type_traits>
#include <vector>

namespace zindle {

/// A change relative to wherever the object is. Each frame applies only its own share of the change, so
/// the motions of one object combine, and other code may move the object meanwhile.
struct Motion {
    Millis time = 500ms;
    std::optional<Millis> delay; ///< even a delay of 0 costs a frame
    Easing transition = Easing::outQuad;

    // Amounts to add.
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> rotation;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> maskX;
    std::optional<double> maskY;
    std::optional<double> maskRotation;

    // Factors to multiply by.
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> maskScaleX;
    std::optional<double> maskScaleY;
    std::optional<double> alpha; ///< of `alphaLong`; always linear

    /// Whose `onComplete` it is, when not the object's own. Without that owner the motion just ends.
    const Owner* owner = nullptr;
    Action onComplete;
};

struct AnimeStep {
    Motion motion;
    bool isReverse = false;
    /// Runs as the step begins.
    Action onBegin;
};

/// The step that makes the change.
inline AnimeStep transitionTo(Motion motion) {
    return {.motion = std::move(motion)};
}

/// The step that jumps by the change at once, and tweens back.
inline AnimeStep transitionFrom(Motion motion) {
    return {.motion = std::move(motion), .isReverse = true};
}

/// The object of an animation, however the caller holds it. One that is missing or gone is not animated.
class Animated {
public:
    Animated(Node& object) : Animated(&object) {}
    Animated(Node* object) : object_(object && !object->isGone() ? object : nullptr) {}
    template <class T>
    Animated(const Handle<T>& object) : object_(object.get()) {}

    explicit operator bool() const { return object_ != nullptr; }
    Node& operator*() const { return *object_; }
    Node* operator->() const { return object_; }

private:
    Node* object_;
};

/// A plug-in keeps nothing of a request, so it is made on the spot and serves any number of them.
class clsAnimePluginBase {
public:
    explicit clsAnimePluginBase(Ui& ui) : ui_(ui) {}

    /// Runs the steps one after another, beginning now. The run ends with its object.
    RunId execute(Animated object, std::vector<AnimeStep> steps) const;

protected:
    Ui& ui_;
};

/// A typed action as one that a request can name.
template <class Plugin, class Result, class Record>
AnimeAction namedAction(const Plugin& plugin, Result (Plugin::*action)(Animated, const Record&) const) {
    return [plugin, action](Node* object, const std::any& param) {
        if constexpr (std::is_void_v<Result>) {
            (plugin.*action)(object, Scenes::read<Record>(param));
            return RunId();
        } else {
            return (plugin.*action)(object, Scenes::read<Record>(param));
        }
    };
}

/// Snapshots of where objects stood and how large they were, by key.
class AnimeStates {
public:
    struct State {
        double x, y, xScale, yScale;
    };

    void saveState(const Node& object, const std::string& key);
    [[nodiscard]] std::optional<State> getState(const std::string& key) const;

private:
    std::map<std::string, State> stateList_;
};

} // namespace zindle
