// The modal frame of every popup: a backdrop that swallows touches, and content that grows and shrinks.
#pragma once

#include "toolkit/layout/layout_group.hpp"

namespace zindle {

/// What becomes of the content once it has shrunk away.
enum class ContentEnd {
    cleaned,
    cleanedLater, ///< by a tenth of the closing time
    kept          ///< it goes with the frame
};

struct PopupParams {
    std::optional<double> alpha; ///< the backdrop's; absent: `popupAlpha` of `config`
    Millis alphaTime = 700ms;    ///< 0: the backdrop neither fades in nor out
    double scaleStart = 0.1;
    double scaleFinish = 1;
    Millis scaleTime = 150ms;

    // How the popups differ.
    bool grows = true;                       ///< false: the content is there at once
    bool isTopAnchored = false;              ///< false: its layout is centred on the screen
    std::optional<Millis> contentCloseTime;  ///< absent: `scaleTime`
    std::optional<Millis> backdropCloseTime; ///< absent: half of `alphaTime`
    std::string backdropPicture;             ///< such as "option_bg": opaque at once, in place of black
    double backdropShare = 1;                ///< of the screen's height
    ContentEnd contentEnd = ContentEnd::cleaned;
    bool isDoneWithContent = false; ///< `onDone` does not wait for the backdrop
    bool isRemovedOnClose = true;

    /// The same, for content that does not grow.
    [[nodiscard]] PopupParams atFullSize() const {
        PopupParams params = *this;
        params.grows = false;
        return params;
    }
    /// The same, with a backdrop that clears before the content has gone.
    [[nodiscard]] PopupParams closingBriskly() const {
        PopupParams params = *this;
        params.contentCloseTime = 200ms;
        params.backdropCloseTime = 150ms;
        return params;
    }
};

/// A popup derives from it, builds its `content()` in its constructor, and is opened by `openPopup`.
class PopupFrame : public Group {
public:
    PopupFrame(Ui& services, std::string moduleName, PopupParams params = {});

    Ui& ui;

    /// Always there: once the content has been cleaned, it is an empty group.
    LayoutGroup& content();

    /// Starts the opening.
    void open();
    /// From now on none of the popup's buttons acts. Only the first call counts.
    void close(Action onDone = {});
    /// Closes the popup when `subject`, the scene or bar that it acts on, is removed.
    void closeWith(Group& subject);

    [[nodiscard]] bool isClosing() const { return isClosing_; }

protected:
    /// Runs once, as the closing begins.
    virtual void onClose() {}

    [[nodiscard]] Node& backdrop() const { return backdrop_; }

private:
    Node& addBackdrop();
    [[nodiscard]] bool fades() const { return params_.alphaTime != 0ms; }
    void shrinkContent();
    void fadeBackdrop();
    void endContent();
    void endClosingTween();
    void reportDone();

    PopupParams params_;
    Node& backdrop_;
    Handle<LayoutGroup> content_;
    Scope opening_;
    std::vector<Handle<Node>> watchers_;
    Action onDone_;
    int closingTweens_ = 0;
    bool isClosing_ = false;
};

/// Opens a popup above everything else, the scene included: `openPopup<clsHelp>(ui, core, params)`.
template <std::derived_from<PopupFrame> Popup, class... Args>
Popup& openPopup(Ui& ui, Args&&... args) {
    auto& popup = ui.platform.stage.root().add<Popup>(ui, std::forward<Args>(args)...);
    popup.open();
    return popup;
}

} // namespace zindle
