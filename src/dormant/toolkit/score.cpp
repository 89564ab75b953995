/*
 * Draws a count as a row of digit pictures. Each step turns the value into characters, drops
 * surplus pictures, swaps those whose character changed and then sets the whole row side by side
 * again. The slots in digits_ run from the leading digit, and fixedBounds gathers their resting
 * boxes.
 */
#include "dormant/toolkit/score.hpp"

#include "core/config.hpp"

namespace zindle {
namespace {

constexpr auto stepTime = 550ms;
constexpr auto zoomTime = 500ms;
constexpr double zoomScale = 10;
constexpr double zoomAlpha = 0.2;
/// Neighbouring digits overlap a little.
constexpr double advanceShare = 0.9;
constexpr std::string_view font = "rfont_black";

} // namespace

clsScore::clsScore(Ui& services) : CountingDisplay(services, {.stepTime = stepTime}) {
    align = Align::right;
    set(0);
}

void clsScore::reset() {
    keepDigits(0);
    CountingDisplay::reset();
}

Placement clsScore::placement() {
    return {.setX = CountingDisplay::placement().setX};
}

// xDelta starts from 0 again on every step, as a swapped digit may have another width. Going from
// 99 to 100 replaces both old pictures and adds a third.
void clsScore::showStep(Count value) {
    const std::string characters = std::to_string(value);
    keepDigits(characters.size());
    xDelta = 0;
    fixedBounds.reset();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        showDigit(digits_[i], characters[i]);
        Image& picture = *digits_[i].picture;
        picture.x = xDelta += advanceShare * picture.width();
        const Rect atRest = Rect::around(picture.position(), picture.bounds().size());
        fixedBounds = atRest.united(fixedBounds.value_or(atRest));
    }
    playDirectly("button-16.wav");
}

void clsScore::showDigit(Digit& digit, char character) {
    if (digit.picture && digit.character == character)
        return;
    if (digit.picture)
        digit.picture->remove();
    // The file is named by the character's code, so '7' loads 55.png.
    const std::string file = fmt::format("{}{}/{}.png", ui.config.path_image, font, int{character});
    digit = {character, add<Image>(ui.platform.pictures.load(file))};
    ui.platform.tweens.from(*digit.picture,
                            {.time = zoomTime, .xScale = zoomScale, .yScale = zoomScale, .alpha = zoomAlpha});
}

// Pictures are removed before resize drops their handles; a larger count only adds empty slots,
// which showDigit fills.
void clsScore::keepDigits(std::size_t count) {
    for (std::size_t i = count; i < digits_.size(); ++i)
        if (digits_[i].picture)
            digits_[i].picture->remove();
    digits_.resize(count);
}

void clsScore::playFanfare() {
    playDirectly("youwin.wav");
}

} // namespace zindle
