// Alerts: the platform's own dialogs, above the game. They take all touches while the game goes on beneath.
#pragma once

#include "platform/display/fonts.hpp"
#include "platform/display/stage.hpp"

#include <deque>

namespace zindle {

struct Alert {
    std::string title;
    std::string message; ///< may have several lines
    std::vector<std::string> buttons{"OK"};
};

class Alerts {
public:
    /// Gets the number of the button that was pressed, from 1.
    using Handler = std::function<void(int button)>;

    Alerts(Stage& stage, Fonts& fonts) : stage_(stage), fonts_(fonts) {}

    /// Opens the alert as soon as those before it are answered.
    void show(Alert alert);
    /// The alert stays if its owner goes; only the handler lapses.
    void show(const Owner& owner, Alert alert, Handler onPress);

    /// The open alert, or null.
    [[nodiscard]] const Alert* current() const { return queue_.empty() ? nullptr : &queue_.front().alert; }
    /// Answers the open alert; false when there is none, or it has no such button.
    bool press(int button);

private:
    struct Entry {
        Alert alert;
        Lease lease;
        Handler onPress;
    };

    void enqueue(Entry entry);
    void openFirst();

    Stage& stage_;
    Fonts& fonts_;
    std::deque<Entry> queue_;
    Handle<Node> view_;
};

} // namespace zindle
