/*
 * Gathers the two groups of dormant modules and places their objects in the current scene.
 */
#include "dormant/modules.hpp"

#include "dormant/screen_modules.hpp"
#include "dormant/toolkit_modules.hpp"

namespace zindle {
namespace {

/// Lies unseen in a group, and takes an object that lies elsewhere along when that group goes.
class Tether final : public Group {
public:
    explicit Tether(Node& object) : object_(object) {}

protected:
    // The handle is tested first, as the object may have gone before the group.
    void onRemove() override {
        if (object_)
            object_->remove();
    }

private:
    Handle<Node> object_;
};

} // namespace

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
    // Works only after the insertion, since the bounds are the screen's. An object whose middle
    // shows at x 100 on a screen 480 wide moves 140 to the right.
    shown.setPosition(shown.position() + app.platform.stage.size().centre() - shown.screenBounds().centre());
    return shown;
}

void removeWith(Group& subject, Node& object) {
    subject.add<Tether>(object);
}

} // namespace zindle
