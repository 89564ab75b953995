// One classic step as it is stored: the board after it and the move that led there.
#pragma once

#include "game/rules/board.hpp"
#include "platform/json_fwd.hpp"

namespace zindle {

struct Move {
    std::vector<Cell> box; ///< where the run's boxes stand after the slide
    Shift delta;

    friend bool operator==(const Move&, const Move&) = default;
};

struct StepRecord {
    Board board;
    Move move;
};

/// Boxes that are leaving are written as empty cells.
Json toJson(const StepRecord& record);

/// Whether it has the shape of a record that the game writes on a board of this extent: a row of texts for
/// each row of cells for the colours, and for the bonus kinds and the move where it has them. What the texts
/// say is not judged. A record of another board's size would be cropped or padded, so it is not sound here.
bool isSoundStepRecord(const Json& json, Extent extent);

/// The board of which it is a sound record; nothing where it is of none.
std::optional<Extent> extentOfRecord(const Json& json);

/// Whether it is a sound record of a board of another extent than this one, as a screen of another size
/// writes them.
bool isStepRecordOfAnotherSize(const Json& json, Extent extent);

/// Takes what can be read and fits a board of this extent; all else is left empty.
StepRecord readStepRecord(const Json& json, Extent extent);

/// The cells of this extent that the record writes as empty. A cell that it lacks, or names in a way
/// that this build does not know, is not among them.
std::vector<Cell> readEmptyCells(const Json& json, Extent extent);

} // namespace zindle
