/*
 * Builds a box as a group around one picture, and runs its animations on either of the two. Slides
 * move the group, while hops, pops and shrinking act on the picture, so they can overlap without
 * touching the same values. Destruction ends in clean(), which takes the parts away first and the
 * group later.
 */
#include "game/field/box.hpp"

#include "core/config.hpp"
#include "game/effects/fx_library.hpp"
#include "game/effects/stars.hpp"

namespace zindle {
namespace {

constexpr Size bodySize{85, 85};
constexpr Size beamSize{100, 100};
constexpr Point emitterPlace{42.5, 60};
constexpr double speck = 0.01; // the scale from which a box appears and to which it shrinks
constexpr auto appearTime = 100ms;
constexpr auto growTime = 420ms;
constexpr auto hopTime = 500ms;
constexpr auto beamPhaseTime = 1600ms;

// Asks loadImg for the bonus picture first, under the plain name with the bonus name added. If
// that gives nothing, the plain .png of the colour stands in, even for a bonus piece.
PictureRef pictureOf(Ui& ui, Piece piece) {
    const std::string plain = fmt::format("{}{}_box", ui.config.path_image, nameOf(piece.colour));
    const auto picture =
        ui.config.loadImg(piece.bonus ? fmt::format("{}_{}", plain, nameOf(*piece.bonus)) : plain);
    return picture ? picture : ui.platform.pictures.load(plain + ".png");
}

} // namespace

clsBox::clsBox(GameServices& game, Piece piece, Cell cell)
    : type(piece.colour), subType(piece.bonus), ui_(game.ui), cell_(cell),
      body_(add<Image>(pictureOf(ui_, piece), bodySize)) {
    pivot = cellSize.centre();
    setPosition(cellCentre(cell));
    body_->setPosition(pivot);
    // Plain boxes leave both emitter handles empty, which is why explode() tests them.
    if (subType)
        addEmitters(game.fxLibrary);
    onTouch = [this](const Touch& event) {
        touch(event);
        return false; // the swipe is the field's
    };
}

void clsBox::addEmitters(const FXLibrary& fxLibrary) {
    spark_ = createUniqueEmitter(ui_, *this, "spark_", {.at = emitterPlace, .loops = true});
    spark_->attach("SparkParticles", {.rate = 5, .duration = 99'999ms});
    spark_->setScale(0.7 * ui_.config.mapScale);
    spark_->start();

    // Made here but not started; explode() does that.
    explosion_ = createUniqueEmitter(ui_, *this, "explosion_", {.at = emitterPlace});
    fxLibrary.AttachExplosionHighPerformance(*explosion_);
    explosion_->setScale(2.2);
}

void clsBox::touch(const Touch& event) {
    if (event.phase != TouchPhase::began)
        return;
    // Keeps the hop in front of the neighbours. The next BoxGrid::restack() puts the usual order
    // back.
    toFront();
    anime_.jump().macJump(body_, {.height = bodySize.height / 10, .time = hopTime});
}

void clsBox::scaleBody(double scale, Millis time, Action onDone) {
    ui_.platform.tweens.to(*body_,
                           {.time = time, .xScale = scale, .yScale = scale, .onComplete = std::move(onDone)});
}

void clsBox::appear() {
    body_->setScale(speck);
    scaleBody(1, appearTime);
}

void clsBox::disappear() {
    scaleBody(speck, appearTime);
}

// The picture turns while the whole group grows. The turn takes 100 to 700 ms and the growth 420
// ms, so either can end first.
void clsBox::spinIn() {
    Random& random = ui_.platform.random;
    anime_.jump().moveFrom(body_,
                           {.time = Millis(random.between(100, 700)), .rotation = random.between(700, 1000)});
    anime_.jump().moveFrom(*this, {.time = growTime, .xScale = 0.1, .yScale = 0.1, .alpha = 0.1});
}

void clsBox::slideTo(Cell cell, Millis time) {
    cell_ = cell;
    const Point rest = cellCentre(cell);
    // A new swipe can come before the last slide ends. Without this, two tweens would drive x and
    // y towards different cells.
    slide_.cancel();
    slide_ = ui_.platform.tweens.to(*this, {.time = time, .x = rest.x, .y = rest.y});
}

void clsBox::glow(double scale) {
    anime_.shine(body_, {.time = 2 * timeOfMove, .scale = scale, .order = ShineOrder::back});
}

void clsBox::shrink(Action onDone) {
    scaleBody(speck, destroyTime, std::move(onDone));
}

void clsBox::explode() {
    if (spark_)
        spark_->remove();
    if (explosion_)
        explosion_->start();
}

void clsBox::fireBeams(Action onDone) {
    const std::string beam = ui_.config.path_image + "laser_yellow";
    PictureRef plainBeam = ui_.platform.pictures.load(beam + ".png");
    PictureRef scaledBeam = ui_.config.loadImg(beam);
    toFront();
    fireBeam(scaledBeam ? std::move(scaledBeam) : plainBeam, 0, {});
    // Only the second beam carries onDone, so the pair calls back once.
    fireBeam(std::move(plainBeam), 90, std::move(onDone));
    // The beams were added after the picture and would otherwise cover it.
    body_->toFront();
}

// Two phases of 1600 ms: the beam swells from 100 by 100 to 2000 by 300 and lights up, then thins
// to 2000 by 100 and fades. onDone therefore comes after 3200 ms.
void clsBox::fireBeam(PictureRef picture, double angle, Action onDone) {
    auto& beam = add<Image>(std::move(picture), beamSize);
    beam.setPosition(pivot);
    beam.rotation = angle;
    beam.alpha = 0;
    beam.isTouchable = false;
    Tweens& tweens = ui_.platform.tweens;
    tweens.to(beam,
              {.time = beamPhaseTime, .easing = Easing::outBounce, .xScale = 20, .yScale = 3, .alpha = 1});
    tweens.to(beam, {.time = beamPhaseTime,
                     .delay = beamPhaseTime,
                     .easing = Easing::outBounce,
                     .yScale = 1,
                     .alpha = 0,
                     .onComplete = std::move(onDone)});
}

void clsBox::darkenField(Millis time, Action onDone) {
    auto& shade = add<Image>(ui_.platform.pictures.load(ui_.config.path_image + "blackbox.png"));
    shade.setPosition(shade.bounds().size().centre());
    shade.setScale(10);
    shade.alpha = 0.3;
    shade.isTouchable = false;
    toFront();
    // The shade owns the timer, so the reference to it is not used once the shade is gone.
    ui_.platform.timers.after(shade, time, [&shade, onDone = std::move(onDone)] {
        shade.remove();
        onDone();
    });
}

void clsBox::clean() {
    for (const Handle<Node>& part : {Handle<Node>(body_), Handle<Node>(spark_), Handle<Node>(explosion_)})
        if (part)
            part->remove();
    isTouchable = false;
    // The group must outlast its picture: scheduleReward() still asks cleared boxes for their
    // cell() after the clearing, to find where the bonus box goes.
    ui_.platform.timers.after(*this, afterglowTime, [this] { remove(); });
}

} // namespace zindle
