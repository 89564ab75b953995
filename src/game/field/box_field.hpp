// The playing field. It asks the rules what a move does and has its collaborators act it out.
#pragma once

#include "game/field/celebration.hpp"
#include "game/field/demolition.hpp"
#include "game/field/hints.hpp"
#include "game/field/step_records.hpp"
#include "game/field/swipe.hpp"
#include "game/field/tutorial.hpp"

namespace zindle {

struct ModeState;

class clsBoxField final : public Group {
public:
    /// `overlay` takes all that floats above the bars. It has the screen's coordinates and lasts as long as
    /// the field.
    clsBoxField(GameServices& game, GameMode mode, Group& overlay);

    FieldLinks links;

    /// Fits whole rows between the field's top and `reserve` pixels above the bottom of the screen.
    void maximaze(double reserve);
    /// Sets out the board: the classic game under way, or a new one.
    void init();
    void initNewGame();

    /// Slides the run that the swipe begins, and resolves the move when it has arrived.
    void boxMoveTo(Swipe swipe);
    /// False, with the board as it was, when there is no earlier step to go to.
    bool stepBack();

    /// The boxes on the board, those being destroyed included.
    [[nodiscard]] int culcFielFull() const { return countBoxes(boxes_.board()); }
    [[nodiscard]] bool isGameOver() const { return culcFielFull() == boxes_.extent().area(); }

    [[nodiscard]] BoxGrid& boxes() const { return boxes_; }
    [[nodiscard]] Hints& hints() const { return *hints_; }
    /// Fades out the balloon of the present classic step.
    void removeBalloon();

protected:
    void onRemove() override;

private:
    // Setting out a board.
    void replaceBoard(const Board& board);
    void dealBoard(const Board& board);
    void resetArrayBoxField();
    void startClassicGame();
    bool load(int step);
    void updateBoxRect();

    // From a touch to a slide.
    void touch(const Touch& touch);
    void afterSwipe();

    // Resolving a move: box_field_moves.cpp.
    void resolveMove(const Move& move);
    void clearGroups(const Clearing& clearing, const Demolition::Chain& chain);
    void scoreClearing(int count);
    void addPoints(int points);
    void reportScore();
    void reportCutChains();
    void scheduleReward(const Cluster& cluster, Piece reward);
    void placeReward(Cell wanted, Piece reward);
    void addNewBoxes(int count);
    bool initNewBox();
    void checkGameOver();
    void scheduleFillCheck();
    double checkBoxFill();
    void noticeEmptyBoard();
    void amendRecord();

    [[nodiscard]] bool isClassic() const { return mode_ == GameMode::normal; }
    Timer onThisBoard(Millis delay, Action action);

    GameServices& game_;
    Platform& platform_;
    UserData& userData_;
    const GameMode mode_;
    ModeState& state_;

    GridLines& setka_;
    CellTints& tints_;
    BoxGrid& boxes_;
    Handle<Lightning> lightning_;
    Handle<Celebration> celebration_;
    Handle<Hints> hints_;
    SwipeInput input_;
    Demolition demolition_;
    StepRecords records_;
    Tutorial tutorial_;

    Timer latestResolution_;
    Timer latestFillCheck_;
    int openChains_ = 0;
    bool isBestUnreported_ = false; ///< the best score has risen since the last report
};

} // namespace zindle
