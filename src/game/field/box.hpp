// One box on the field: its picture, and the ways in which it appears, moves and goes.
#pragma once

#include "game/field/metrics.hpp"
#include "game/game_services.hpp"
#include "platform/display/shapes.hpp"
#include "platform/time/tweens.hpp"
#include "toolkit/anime/anime.hpp"

namespace zindle {

class Emitter;

/// Its coordinates start at its cell's corner; its pivot is the cell's centre.
class clsBox final : public Group {
public:
    clsBox(GameServices& game, Piece piece, Cell cell);

    const Colour type;
    const std::optional<Bonus> subType;
    /// True from the moment its destruction begins.
    bool isDestroy = false;

    [[nodiscard]] Piece piece() const { return {type, subType, isDestroy}; }
    [[nodiscard]] Cell cell() const { return cell_; }
    /// False once it has been cleaned.
    [[nodiscard]] bool hasBody() const { return static_cast<bool>(body_); }
    /// The centre of its picture on the screen.
    [[nodiscard]] Point screenCentre() const { return toScreen()(pivot); }

    void appear();
    void disappear();
    /// The entrance of a box that a move brings: it spins and grows.
    void spinIn();
    /// Takes the cell at once; its picture follows within `time`.
    void slideTo(Cell cell, Millis time);
    void glow(double scale);

    // What its destruction looks like. Each calls back when the box's part is over.
    void shrink(Action onDone);
    void explode();
    void fireBeams(Action onDone);
    void darkenField(Millis time, Action onDone);

    /// Ends the picture and the emitters. The group stays a while for the last particles, and then goes.
    void clean();

private:
    void addEmitters(const FXLibrary& fxLibrary);
    void scaleBody(double scale, Millis time, Action onDone = {});
    void fireBeam(PictureRef picture, double angle, Action onDone);
    void touch(const Touch& event);

    Ui& ui_;
    clsAnime anime_{ui_};
    Cell cell_;
    Handle<Image> body_;
    Handle<Emitter> spark_;
    Handle<Emitter> explosion_;
    Tween slide_;
};

} // namespace zindle
