/*
 * Finds a plug-in and then an action by name, and runs it on the requested object or on body. The
 * first lookup that fails decides the error returned. Action tables are built at first use and
 * kept in plugin_.
 */
#include "toolkit/anime/anime.hpp"

namespace zindle {

AnimeResult clsAnime::call(const AnimeRequest& request) {
    const Console& console = ui.platform.console;
    if (request.plugin.empty()) {
        console.print("... clsAnime, error: plugin not set");
        return {.error = "error_plugin_not_set"};
    }
    const AnimePlugin* plugin = findPlugin(request.plugin);
    if (!plugin) {
        console.print("... clsAnime, error: loading plugin: {}", request.plugin);
        return {.error = "error_loading_plugin"};
    }
    const auto action = plugin->find(request.action);
    if (action == plugin->end()) {
        console.print("... clsAnime, error: method not found!");
        return {.error = "error_method_not_found"};
    }
    return {.run = action->second(request.object ? request.object : body.get(), request.param)};
}

const AnimePlugin* clsAnime::findPlugin(const std::string& name) {
    // The pointer returned stays valid when more plug-ins are added, because a std::map does not
    // move its elements.
    if (const auto kept = plugin_.find(name); kept != plugin_.end())
        return &kept->second;
    if (name == "Jump")
        return &(plugin_[name] = jump().actions());
    if (name == "Shine")
        return &(plugin_[name] = clsAnimePluginShine(ui).actions());
    const auto maker = ui.animePlugins.find(name);
    // An unknown name is not stored, so a maker registered later will still be found.
    return maker == ui.animePlugins.end() ? nullptr : &(plugin_[name] = maker->second(*this));
}

} // namespace zindle
