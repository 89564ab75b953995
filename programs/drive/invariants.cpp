/*
 * Looks for broken rules in the running game, changing nothing, and describes the first one found;
 * an empty result means that none was found. findGameFault is for any frame and goes from the
 * popups to the field and then to the saved record. findRestFault holds only for a board that has
 * had time to settle, so its caller must judge the time. findDrawingFault looks at what the stage
 * would draw, whatever the scene.
 */
#include "programs/drive/invariants.hpp"

#include "programs/drive/screen_view.hpp"

namespace zindle {
namespace {

std::optional<std::string> findPopupFault(const Platform& platform, const clsBoxField* field) {
    // The prefix takes in every popup whose name begins that way, while the pause popup must match
    // exactly.
    const auto stopsTheGame = [](const PopupFrame* popup) {
        return popup->name.starts_with("clsPopupGameOver") || popup->name == "clsPopupPause";
    };
    const auto count = std::ranges::count_if(openPopups(platform), stopsTheGame);
    // Over a field one such popup may be open; without a field, none.
    if (count > (field ? 1 : 0))
        return fmt::format("{} game-over or pause popups are open over {}", count,
                           platform.scenes.currentName());
    // Without touches or such a popup the player would have no way to go on.
    if (field && !field->isTouchable && count == 0)
        return "the field takes no touches, and no popup leads on";
    return std::nullopt;
}

std::optional<std::string> findRecordFault(const Application& app, const clsBoxField& field) {
    // The start judged the saved steps by the size that the field would take, before there was one.
    const Extent board = field.boxes().extent();
    // A difference in either direction counts: 8 by 9 against 9 by 8 is a fault, though both have
    // 72 cells.
    if (const Extent judged = fieldExtent(app.ui); board != judged)
        return fmt::format(
            "the board has {} columns and {} rows, but the saved steps were judged by {} and {}", board.xDim,
            board.yDim, judged.xDim, judged.yDim);
    // This step belongs to the normal mode, so the check below leaves other modes out.
    const int step = app.userData.gameSetting.normal.step;
    // A game whose record was lost on the disk starts from an empty board, and has one again at the refill.
    if (app.config.currGameMode == GameMode::normal && !app.config.stepList.contains(stepKey(step)) &&
        field.culcFielFull() > 0)
        return fmt::format("step {} has no record", step);
    return std::nullopt;
}

/// Whether a node is drawn at that point of its parent, at full size, upright and opaque.
bool standsAt(const Node& node, Point place) {
    constexpr double slack = 0.01;
    // Each entry is 0 for a node exactly in place. The remainder folds whole turns away: 720
    // degrees gives 0 and 359.995 gives -0.005, both within the slack, while 180 fails. A NaN
    // fails the comparison and so counts as out of place.
    const std::array deviations{length(node.position() - place), node.xScale - 1, node.yScale - 1,
                                node.alpha - 1, std::remainder(node.rotation, 360)};
    return std::ranges::all_of(deviations, [](double each) { return std::abs(each) < slack; });
}

bool isFinite(const Quad& quad) {
    // One test covers both coordinates, since an infinity or a NaN in either makes the sum not
    // finite.
    return std::ranges::all_of(quad.corners, [](Point corner) { return std::isfinite(corner.x + corner.y); });
}

bool isAtRest(const clsBox& box) {
    const auto pictures = visibleIn<Image>(box);
    // The size is tested before front() is used, as a box may show no picture. Two visible
    // pictures also mean that the box is not at rest.
    return !box.isDestroy && standsAt(box, cellCentre(box.cell())) && pictures.size() == 1 &&
           standsAt(*pictures.front(), box.pivot);
}

} // namespace

std::optional<std::string> findGameFault(const Application& app) {
    const clsBoxField* const field = fieldOnScreen(app.platform);
    // Without a field the popup check is the whole verdict, and the result may be empty. The
    // checks below need the field.
    if (auto fault = findPopupFault(app.platform, field); fault || !field)
        return fault;
    if (auto fault = findFieldFault(*field))
        return fault;
    return findRecordFault(app, *field);
}

std::optional<std::string> findRestFault(const Application& app) {
    const clsBoxField* const field = fieldOnScreen(app.platform);
    // With no board on screen, or with the game suspended, nothing is expected to settle.
    if (!field || app.platform.isSuspended())
        return std::nullopt;
    if (field->culcFielFull() == 0)
        return "the board stays empty";
    // Empty cells are passed over, and the first box out of place ends the search.
    for (const Cell cell : field->boxes().extent().cells())
        if (const clsBox* box = field->boxes().at(cell); box && !isAtRest(*box))
            return fmt::format("the box at {},{} has not come to rest in its cell", cell.xPos, cell.yPos);
    return std::nullopt;
}

std::optional<std::string> findDrawingFault(const Stage& stage) {
    // The stage draws into a list instead of onto a screen, so the corners of each quad can be
    // examined.
    DrawList list;
    stage.draw(list);
    if (!std::ranges::all_of(list, isFinite))
        return "something is drawn at a place that is no number";
    return std::nullopt;
}

} // namespace zindle
