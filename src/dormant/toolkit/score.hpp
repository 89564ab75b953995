// A counting display that draws its own digits, each of which zooms in when it changes.
#pragma once

#include "platform/display/shapes.hpp"
#include "toolkit/widgets/counter.hpp"

namespace zindle {

/// Its bounds are those of its digits at rest.
class clsScore final : public CountingDisplay {
public:
    explicit clsScore(Ui& services);

    void reset() override;
    Placement placement() override;

protected:
    void showStep(Count value) override;
    void playFanfare() override;

private:
    struct Digit {
        char character = 0;
        Handle<Image> picture;
    };

    void showDigit(Digit& digit, char character);
    void keepDigits(std::size_t count);

    std::vector<Digit> digits_;
};

} // namespace zindle
