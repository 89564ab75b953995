// The scenes that only pass the player on: loading at the start, and reloading after a resume.
#pragma once

#include "core/core.hpp"
#include "toolkit/layout/layout_group.hpp"

namespace zindle {

/// The splash picture, stretched over the screen.
Image& addSplash(Ui& ui, Group& parent);

struct LoadingParams {
    std::string gotoScene = "clsLobbyScreen";
};

/// Shows a bar while the sounds load.
class clsLoading final : public LayoutGroup {
public:
    clsLoading(Ui& services, clsPlayer& player, LoadingParams params);

    void setBar(double percent);
    void gotoNextScreen() const;

private:
    LoadingParams params_;
};

/// Shows the splash for a moment, and then builds the classic game again.
class reloader final : public Group {
public:
    reloader(Ui& ui, Core& core);
};

} // namespace zindle
