/*
 * Fills a table with named entries that each bring up one scene, popup or widget, and registers
 * child object makers and animation plugins besides. Scenes are defined first and changed to
 * later; popups go through openInScene, which ties them to the current scene; most small widgets
 * are put on a card by showCard and given sample values. Entries and makers that capture the
 * application do so by reference and run after registration, so it must outlive them.
 */
#include "dormant/toolkit_modules.hpp"

#include "dormant/core/old_entry.hpp"
#include "dormant/core/placeholders.hpp"
#include "dormant/modules.hpp"
#include "dormant/toolkit/anime_plugins.hpp"
#include "dormant/toolkit/cls_slider.hpp"
#include "dormant/toolkit/label.hpp"
#include "dormant/toolkit/old_popups.hpp"
#include "dormant/toolkit/score.hpp"
#include "dormant/toolkit/slide_group_view.hpp"

namespace zindle {
namespace {

// Only stores a factory and an entry; no scene is built here. Both may run long after this call,
// so the entry captures the name by copy.
template <class Scene>
void addScene(Application& app, ModuleTable& table, const std::string& name) {
    app.platform.scenes.define(name,
                               [&app](const Scenes::Params&) { return std::make_unique<Scene>(app.ui); });
    table[name] = [&app, name] { app.platform.scenes.change(name); };
}

void addChildObjects(Application& app) {
    ObjectMakers& makers = app.childObjects;
    makers["clsAds"] = [](const ObjectParams&) { return std::make_unique<clsAds>(); };
    makers["clsScore"] = [&app](const ObjectParams&) { return std::make_unique<clsScore>(app.ui); };
    makers["clsSlider"] = [&app](const ObjectParams&) { return std::make_unique<clsSlider>(app.ui); };
    makers["clsSliderFart"] = [&app](const ObjectParams&) {
        return std::make_unique<clsSliderFart>(app.ui, app.core);
    };
}

std::unique_ptr<Image> picture(Application& app, const std::string& name) {
    return std::make_unique<Image>(app.config.loadImg(app.config.path_image + name));
}

/// Opens a popup that closes when the current scene goes.
template <class Popup, class Content>
Popup& openInScene(Application& app, Content content) {
    auto& frame = openPopup<Popup>(app.ui, std::move(content));
    // With no current scene the popup still opens, but it is not tied to one.
    if (Group* scene = app.platform.scenes.current())
        frame.closeWith(*scene);
    return frame;
}

void openPopupBase(Application& app) {
    // The button's callback needs a popup that does not exist yet, so it shares a handle that is
    // filled in once openInScene returns. A handle captured by value would stay empty.
    const auto frame = std::make_shared<Handle<clsPopupBase>>(); // the button is made before it
    ButtonList buttons;
    buttons.push_back(namedButton(app.ui, "button_close",
                                  [frame] { (*frame)->close([&closed = **frame] { closed.remove(); }); }));
    *frame = openInScene<clsPopupBase>(app, std::move(buttons));
    if (Group* scene = app.platform.scenes.current())
        removeWith(*scene, **frame);
}

void openPlainPopup(Application& app) {
    auto cake = picture(app, "cake");
    // Taken before the move: only ownership passes on, so the reference stays good while `cake`
    // itself becomes null. The touch handler is set last because it needs the frame.
    Image& shown = *cake;
    shown.setPosition(app.platform.stage.size().centre());
    auto& frame = openInScene<popup>(app, std::move(cake));
    shown.onTouch = [&frame](const Touch&) {
        frame.close();
        return true;
    };
}

/// A card in the middle of the scene, on which a small object can be made out. Its origin is its
/// centre.
Group& showCard(Application& app) {
    auto card = std::make_unique<Group>();
    card->add<Image>(app.config.loadImg(app.config.path_image + "sticker"), Size{620, 400});
    // Scales the whole card, so what is added to it later is scaled along with it.
    card->setScale(app.config.mapScale);
    return *showCentred(app, std::move(card)).asGroup();
}

void showScore(Application& app) {
    auto& score = showCard(app).add<clsScore>(app.ui);
    score.setX(40);
    // Gives the count its starting point, so the set that follows has only the 7 up to 1241 to
    // cover.
    score.setInstant(1234);
    score.set(1241);
}

void showSlider(Application& app) {
    auto& slider = showCard(app).add<clsSlider>(app.ui);
    // The range goes in before the value; -40 then lies 30% of the way from -100 to 100.
    slider.setMinMaxValue(-100, 100);
    slider.setValue(-40);
    slider.initLabel(
        {.labelTitle = "Luck", .labelOrigin = LabelOrigin::top, .fontName = "zkk4", .fontScale = 0.5});
    // The height follows from the width to keep the proportions: a slider of 240 by 60 would
    // become 480 by 120.
    slider.scaleTo({480, 480 * slider.height() / slider.width()});
}

void showLabel(Application& app) {
    showCard(app).insert(newLabel(app.platform.fonts, {.bounds = Rect::around({}, {440, 80}),
                                                       .text = "Zindle Kib-Kib",
                                                       .font = {48, true},
                                                       .textColor = {90, 40, 20}}));
}

void showCarousel(Application& app) {
    std::vector<std::unique_ptr<Node>> sweets;
    for (const char* name : {"coffe", "pie", "cake", "candy", "ice_cream"})
        sweets.push_back(picture(app, name));
    // The selection counts from 1, so the cake starts in the centre with two sweets on each side.
    showInScene(app, std::make_unique<slideGroupView>(app.platform, std::move(sweets),
                                                      CarouselOptions{.selected = 3}));
}

} // namespace

void addDormantToolkit(Application& app, ModuleTable& table) {
    addScene<screen_loadmainmenu>(app, table, "screen_loadmainmenu");
    addScene<clsLobbyTmpScreen>(app, table, "clsLobbyTmpScreen");
    addChildObjects(app);
    app.ui.animePlugins.merge(dormantAnimePlugins());

    table["clsPopupBase"] = [&app] { openPopupBase(app); };
    table["popup"] = [&app] { openPlainPopup(app); };
    table["clsAds"] = [&app] { showInScene(app, std::make_unique<clsAds>()); };
    table["clsScore"] = [&app] { showScore(app); };
    table["clsSlider"] = [&app] { showSlider(app); };
    table["clsSliderFart"] = [&app] { showCard(app).add<clsSliderFart>(app.ui, app.core); };
    table["newLabel"] = [&app] { showLabel(app); };
    table["slideGroupView"] = [&app] { showCarousel(app); };
}

} // namespace zindle
