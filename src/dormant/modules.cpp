#include "dormant/modules.hpp"

#include "dormant/screen_modules.hpp"
#include "dormant/toolkit_modules.hpp"

namespace zindle {

void addDormantModules(Application& app, ModuleTable& table) {
    addDormantToolkit(app, table);
    addDormantScreens(app, table);
}

Node& showInScene(Application& app, std::unique_ptr<Node> object) {
    Group* const scene = app.platform.scenes.current();
    if (!scene)
        throw ModuleRefused("that needs a scene to stand in: wait for the first one");
    return scene->insert(std::move(object));
}

Node& showCentred(Application& app, std::unique_ptr<Node> object) {
    Node& shown = showInScene(app, std::move(object));
    shown.setPosition(shown.position() + app.platform.stage.size().centre() - shown.screenBounds().centre());
    return shown;
}

} // namespace zindle
