// How an alert looks: a rounded card in the middle of a dimmed screen.
#pragma once

#include "platform/controls/alerts.hpp"

namespace zindle {

class AlertView : public Group {
public:
    AlertView(Fonts& fonts, Size screen, const Alert& alert, Alerts::Handler onPress);

private:
    /// These add to the card from `top` down, and return where they end.
    double addLines(const std::vector<std::string>& lines, Font font, Rgba colour, double top);
    double addButtons(const std::vector<std::string>& labels, double top);
    void addButton(int number, const std::string& label, const Rect& box);

    /// Cuts what does not fit in that many lines.
    [[nodiscard]] std::vector<std::string> wrap(std::string_view text, Font font, double lineCount) const;

    Fonts& fonts_;
    Alerts::Handler onPress_;
    double unit_; // screen pixels in a unit of the card's design
    Group& card_;
};

} // namespace zindle
