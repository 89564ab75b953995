// A list that scrolls by drag, fling and wheel, with a sticky header above each category of rows.
#pragma once

#include "platform/controls/scroller.hpp"
#include "platform/display/node.hpp"
#include "platform/time/timers.hpp"

namespace zindle {

class Platform;

struct KineticListParams {
    /// One for each row. Rows are gathered under their categories in the order in which these first occur.
    std::vector<std::string> categories;
    /// Fills the empty group of the row with that index; called at once for every row, in order. The group's
    /// bounds (its `fixedBounds`, if the builder sets them) give the row's top and height; its x stays.
    std::function<void(Group& row, std::size_t index)> buildRow;
    double topMargin = 0;
    double bottomMargin = 0;
    PictureRef headerPicture; ///< stretched to the list's width
    double headerTextSize = 30;
    double headerScale = 1; ///< of the picture's height and of the text
};

/// As large as the screen, with its origin at the top left. It takes every touch that its rows leave.
class KineticList : public Group {
public:
    KineticList(Platform& platform, const KineticListParams& params);

    /// How far the rows have moved up from their first place.
    [[nodiscard]] double scrolled() const { return scroller_.position(); }

    bool interceptTouch(const Touch& touch) override;
    bool wheel(double notches) override;

private:
    class Rows;

    struct Section {
        Handle<Node> header;
        double top = 0;
        double lastHeaderTop = 0; ///< where the next section pushes the header out
    };

    struct Finger {
        int id = 0;
        double startY = 0;
        bool isDragging = false;
    };

    double stack(const KineticListParams& params);
    Node& addHeader(const std::string& category, const KineticListParams& params);
    bool drag(const Touch& touch);
    void glide();
    void place();

    Platform& platform_;
    double topMargin_;
    Rows& rows_;
    std::vector<Section> sections_;
    Scroller scroller_;
    std::optional<Finger> finger_;
    Timer gliding_;
};

} // namespace zindle
