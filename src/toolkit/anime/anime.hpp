// The animation dispatcher: the way to the plug-ins, typed or by name.
#pragma once

#include "toolkit/anime/jump.hpp"
#include "toolkit/anime/shine.hpp"

namespace zindle {

/// Making one allocates nothing, and what it has started goes on without it.
class clsAnime : public AnimeStates {
public:
    explicit clsAnime(Ui& services) : ui(services) {}

    Ui& ui;
    /// The owner's picture: what a request without an object animates.
    Handle<Node> body;

    /// anime.jump().moveFrom(title, {.time = 700ms, .x = -1000});
    [[nodiscard]] clsAnimePluginJump jump() const { return clsAnimePluginJump(ui); }
    /// anime.shine(bar, {.time = 800ms, .order = ShineOrder::front});
    void shine(Animated object, const Shine& param = {}) const {
        clsAnimePluginShine(ui).shine(object, param);
    }

    /// Runs an action by name, or reports on the console and in the result why it cannot.
    AnimeResult call(const AnimeRequest& request);

private:
    const AnimePlugin* findPlugin(const std::string& name);

    std::map<std::string, AnimePlugin> plugin_;
};

} // namespace zindle
