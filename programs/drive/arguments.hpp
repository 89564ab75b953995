// The words of one command, taken from left to right.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zindle {

/// A command that cannot be carried out. The message says why.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Every operation throws a Refusal that names `what` when the next word is missing or unfit.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    [[nodiscard]] bool isAtEnd() const { return rest_.empty(); }

    std::string_view word(std::string_view what);
    /// The position of the next word among `words`.
    std::size_t choice(std::string_view what, std::initializer_list<std::string_view> words);
    double number(std::string_view what, double low, double high);
    int wholeNumber(std::string_view what, int low, int high);
    /// All that is left, blanks included.
    std::string_view rest(std::string_view what);
    /// Refuses any word that is left.
    void end() const;

private:
    std::string_view rest_;
};

} // namespace zindle
