// Small services of the system: the web browser, usage analytics and the gyroscope.
#pragma once

#include "platform/console.hpp"
#include "platform/signal.hpp"

#include <string>

namespace zindle {

/// About the device's three axes.
struct RotationRates {
    double x = 0;
    double y = 0;
    double z = 0;
};

class System {
public:
    System(const Console& console, bool isVirtual) : console_(console), isVirtual_(isVirtual) {}

    /// Shows an http or https address in the browser; in virtual time it is only noted. False, with a line
    /// on the console, if it cannot.
    bool openURL(const std::string& url);
    [[nodiscard]] const std::string& lastOpenedURL() const { return lastOpenedURL_; }

    /// The game sends the service no events, so starting it is all there is. It needs a key.
    void startAnalytics(std::string_view key) { isAnalyticsStarted_ = isAnalyticsStarted_ || !key.empty(); }
    [[nodiscard]] bool isAnalyticsStarted() const { return isAnalyticsStarted_; }

    /// Silent on a device without a gyroscope, which all the simulated ones are.
    Signal<RotationRates> gyroscope;

private:
    const Console& console_;
    bool isVirtual_;
    std::string lastOpenedURL_;
    bool isAnalyticsStarted_ = false;
};

} // namespace zindle
