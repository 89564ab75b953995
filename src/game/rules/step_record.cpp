/*
 * Writes a step as JSON and reads it back. Colours and bonus kinds are two tables of texts,
 * indexed by row and then column, with the move beside them. Look-ups go through part(), which
 * answers with null for whatever is missing, so they can be chained without a check at each level.
 * The shape checks stand apart from the readers, which do not call them.
 */
#include "game/rules/step_record.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

constexpr std::string_view nothing = "0";

// part() returns a reference, so the null value has to outlive the call.
const Json& absent() {
    static const Json null;
    return null;
}

/// A member or an element, or null when the value has no such thing.
const Json& part(const Json& json, const char* key) {
    // contains() is false for anything but an object, and reading a missing key from a const value
    // is undefined, so the test guards the access.
    return json.contains(key) ? json[key] : absent();
}

const Json& part(const Json& json, int position) {
    // Positions count from 1. Position 0 wraps round to a huge index, which then fails the size
    // test.
    const auto index = static_cast<std::size_t>(position - 1);
    return json.is_array() && index < json.size() ? json[index] : absent();
}

/// The text in the cell's place of rows of texts; null when there is none.
const std::string* textAt(const Json& rows, Cell cell) {
    return part(part(rows, cell.yPos), cell.xPos).get_ptr<const std::string*>();
}

// The text for an empty cell matches no name, so it gives nothing, just as an unknown word does.
template <class Word, std::size_t count>
std::optional<Word> readWord(const Json& rows, Cell cell, const std::array<Word, count>& words) {
    if (const std::string* text = textAt(rows, cell))
        for (const Word word : words)
            if (nameOf(word) == *text)
                return word;
    return std::nullopt;
}

// The clamp comes before the cast because a double outside the range of int has no defined result:
// 1e12 becomes 1000. Anything that is not a number counts as 0.
int readCount(const Json& json, const char* key) {
    constexpr double beyondAnyBoard = 1000;
    const Json& value = part(json, key);
    return value.is_number()
               ? static_cast<int>(std::clamp(value.get<double>(), -beyondAnyBoard, beyondAnyBoard))
               : 0;
}

// The cells are not held against any extent, and an entry without xPos gets column 0, so check
// them before indexing a board with them.
Move readMove(const Json& json) {
    Move move{.delta = {readCount(json, "xDelta"), readCount(json, "yDelta")}};
    if (const Json& boxes = part(json, "box"); boxes.is_array())
        for (const Json& box : boxes)
            move.box.push_back({readCount(box, "xPos"), readCount(box, "yPos")});
    return move;
}

bool isRowsOfTexts(const Json& rows, Extent extent) {
    // size() answers for objects and plain values too, so is_array() has to be asked first.
    const auto isRowOfTexts = [extent](const Json& row) {
        return row.is_array() && std::ssize(row) == extent.xDim && std::ranges::all_of(row, &Json::is_string);
    };
    return rows.is_array() && std::ssize(rows) == extent.yDim && std::ranges::all_of(rows, isRowOfTexts);
}

} // namespace

bool isSoundStepRecord(const Json& json, Extent extent) {
    // Only the colours are required. The bonus kinds and the move may be absent, but must have the
    // right shape when present.
    return json.is_object() && isRowsOfTexts(part(json, "state"), extent) &&
           (!json.contains("subType") || isRowsOfTexts(json["subType"], extent)) &&
           (!json.contains("move") || json["move"].is_object());
}

std::optional<Extent> extentOfRecord(const Json& json) {
    const Json& rows = part(json, "state");
    const Json& firstRow = part(rows, 1);
    if (!firstRow.is_array())
        return std::nullopt;
    // The first row sets the width, and the soundness check then holds every other row to it.
    const Extent own{static_cast<int>(firstRow.size()), static_cast<int>(rows.size())};
    return own.area() > 0 && isSoundStepRecord(json, own) ? std::optional(own) : std::nullopt;
}

bool isStepRecordOfAnotherSize(const Json& json, Extent extent) {
    const auto own = extentOfRecord(json);
    // An unsound record gives false too, so false does not mean that the sizes match.
    return own && *own != extent;
}

Json toJson(const StepRecord& record) {
    Json state = Json::array();
    Json subType = Json::array();
    for (const Cell cell : record.board.cells()) {
        const auto row = static_cast<std::size_t>(cell.yPos - 1);
        const auto piece = standingAt(record.board, cell);
        // Indexing one past the end of the array adds a null, which push_back() turns into a new
        // row. This relies on cells() going row by row.
        state[row].push_back(piece ? nameOf(piece->colour) : nothing);
        subType[row].push_back(piece && piece->bonus ? nameOf(*piece->bonus) : nothing);
    }
    Json boxes = Json::array();
    for (const Cell cell : record.move.box)
        boxes.push_back({{"xPos", cell.xPos}, {"yPos", cell.yPos}});
    const Shift delta = record.move.delta;
    return {{"state", std::move(state)},
            {"subType", std::move(subType)},
            {"move", {{"box", std::move(boxes)}, {"xDelta", delta.xDelta}, {"yDelta", delta.yDelta}}}};
}

StepRecord readStepRecord(const Json& json, Extent extent) {
    StepRecord record{Board(extent), readMove(part(json, "move"))};
    // The colour decides whether there is a box: a bonus kind in a cell without a known colour is
    // dropped.
    for (const Cell cell : extent.cells())
        if (const auto colour = readWord(part(json, "state"), cell, allColours))
            record.board[cell] = Piece{*colour, readWord(part(json, "subType"), cell, allBonuses)};
    return record;
}

// Looks at the raw texts because readStepRecord() leaves a cell empty for a written "0" and for an
// unreadable entry alike.
std::vector<Cell> readEmptyCells(const Json& json, Extent extent) {
    std::vector<Cell> empty;
    const Json& state = part(json, "state");
    for (const Cell cell : extent.cells())
        if (const std::string* text = textAt(state, cell); text && *text == nothing)
            empty.push_back(cell);
    return empty;
}

} // namespace zindle
