/*
 * Takes a command line apart from the left, without copying it. The object keeps a view of what is
 * left, trimmed at both ends, so that it is empty exactly when no word remains. A missing word is
 * refused in rest, on which word builds, and choice and the number readers build on word in turn.
 * The views point into the caller's text, which must outlive them.
 */
#include "programs/drive/arguments.hpp"

#include "platform/quoted.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <utility>

namespace zindle {
namespace {

constexpr std::string_view blanks = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    // In a text of blanks alone the search finds nothing, and the size is used instead, leaving an
    // empty view.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

template <class Number>
Number readNumber(std::string_view text, std::string_view what, Number low, Number high) {
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole word must be used up, so "12px" is refused, as is "1.5" for an int. A NaN fails
    // both comparisons.
    if (error == std::errc() && end == text.end() && value >= low && value <= high)
        return value;
    throw Refusal(fmt::format("{} must be a number from {} to {}", what, low, high));
}

} // namespace

Arguments::Arguments(std::string_view line) : rest_(trimmed(line)) {}

std::string_view Arguments::word(std::string_view what) {
    const std::string_view all = rest(what);
    const std::string_view first = all.substr(0, all.find_first_of(blanks));
    // rest has emptied rest_, so the remainder is put back: "tap ok 2" returns "tap" and leaves
    // "ok 2".
    rest_ = trimmed(all.substr(first.size()));
    return first;
}

std::size_t Arguments::choice(std::string_view what, std::initializer_list<std::string_view> words) {
    const auto* const found = std::ranges::find(words, word(what));
    if (found == words.end())
        throw Refusal(fmt::format("{} must be one of: {}", what, fmt::join(words, ", ")));
    // Callers use this position as an index or an enum value, so the order of their words matters.
    return static_cast<std::size_t>(found - words.begin());
}

double Arguments::number(std::string_view what, double low, double high) {
    return readNumber(word(what), what, low, high);
}

int Arguments::wholeNumber(std::string_view what, int low, int high) {
    return readNumber(word(what), what, low, high);
}

std::string_view Arguments::rest(std::string_view what) {
    if (isAtEnd())
        throw Refusal(fmt::format("{} is missing", what));
    return std::exchange(rest_, {});
}

void Arguments::end() const {
    if (!isAtEnd())
        throw Refusal(fmt::format("unexpected words: {}", inQuotes(rest_)));
}

} // namespace zindle
