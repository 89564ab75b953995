// The scene manager: one scene at a time, entered by its module name.
#pragma once

#include "platform/console.hpp"
#include "platform/display/stage.hpp"
#include "platform/time/tweens.hpp"

#include <any>
#include <map>

namespace zindle {

enum class SceneEffect { none, crossfade };

class Scenes {
public:
    /// The scene's own parameter record, or nothing.
    using Params = std::any;
    using Maker = std::function<std::unique_ptr<Group>(const Params&)>;

    Scenes(Stage& stage, Tweens& tweens, const Console& console);

    void define(std::string name, Maker maker);

    /// Asks for a scene. The change waits until the present event is over; the last request wins.
    void change(std::string name, Params params = {}, SceneEffect effect = SceneEffect::none);
    /// Carries out the change that was asked for, if any. No handler may be running.
    void settle();

    [[nodiscard]] const std::string& currentName() const { return currentName_; }
    [[nodiscard]] Group* current() const { return current_.get(); }

    /// The record of that type in `params`, or its defaults.
    template <class Record>
    static Record read(const Params& params) {
        const auto* record = std::any_cast<Record>(&params);
        return record ? *record : Record{};
    }

private:
    struct Request {
        std::string name;
        Params params;
        SceneEffect effect;
    };

    void enter(const Request& request, const Maker& maker);

    Stage& stage_;
    Tweens& tweens_;
    const Console& console_;
    std::map<std::string, Maker, std::less<>> makers_;
    std::optional<Request> request_;
    Handle<Group> view_;
    Handle<Group> current_;
    std::string currentName_;
};

} // namespace zindle
