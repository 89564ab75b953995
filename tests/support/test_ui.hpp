// A test core with the screen toolkit on top: the charsets are registered, and layouts can be built.
#pragma once

#include "support/test_core.hpp"
#include "toolkit/modules.hpp"
#include "toolkit/popup_frame.hpp"
#include "toolkit/text/cls_font.hpp"

namespace zindle {

class TestUi : public TestCore {
public:
    explicit TestUi(PlatformSetup setup = {}, AccountSettings account = {})
        : TestCore(std::move(setup), std::move(account)) {
        modules = toolkitModules(ui, core);
    }

    /// Makes an object on the stage.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return platform.stage.root().add<T>(std::forward<Args>(args)...);
    }

    using TestCore::tap;
    /// Taps the centre of an object, through the hit test.
    void tap(const Node& object) { tap(object.screenBounds().centre()); }

    GlyphText glyphText{platform};
    clsFont font{glyphText};
    ObjectMakers modules;
    Ui ui{platform, config, glyphText, modules};
};

/// The set-up of a phone with a screen of that size.
inline PlatformSetup screenOf(double width, double height) {
    return {.device = {.screen = {width, height}}};
}

} // namespace zindle
