// The console: where the game reports, a line at a time, what the player need not see.
#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <functional>
#include <string_view>
#include <utility>

namespace zindle {

class Console {
public:
    using Sink = std::function<void(std::string_view line)>;

    /// Without a sink the lines go to standard error.
    explicit Console(Sink sink = {}) : sink_(std::move(sink)) {}

    template <class... Args>
    void print(fmt::format_string<Args...> format, Args&&... args) const {
        const std::string line = fmt::format(format, std::forward<Args>(args)...);
        if (sink_)
            sink_(line);
        else
            std::fputs((line + '\n').c_str(), stderr);
    }

private:
    Sink sink_;
};

} // namespace zindle
