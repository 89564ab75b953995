/*
 * Reads numbers and pieces out of texts, counts characters and makes time stamps. The number
 * parser trims its text with the helpers below and also decides which JSON strings turn into
 * numbers. A time stamp gets its fraction by printing the processor time and cutting it at the
 * point with explode.
 */
#include "core/bxlib.hpp"

#include "core/json_value.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>

namespace zindle {
namespace {

constexpr std::string_view whiteSpace = " \t\n\v\f\r";
constexpr auto nowhere = std::string_view::npos;

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(whiteSpace);
    return first == nowhere ? "" : text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

bool takePrefix(std::string_view& text, std::string_view prefix) {
    const bool isThere = text.starts_with(prefix);
    if (isThere)
        text.remove_prefix(prefix.size());
    return isThere;
}

/// Where the first separator begins and ends; both at the end of the text when there is none.
std::pair<std::size_t, std::size_t> findSeparator(std::string_view text,
                                                  std::optional<std::string_view> separator) {
    const std::size_t begin = separator ? text.find(*separator) : text.find_first_of(whiteSpace);
    if (begin == nowhere)
        return {text.size(), text.size()};
    // A white space run that reaches the end of the text gives npos here; the min below turns that
    // into the text's size.
    const std::size_t end = separator ? begin + separator->size() : text.find_first_not_of(whiteSpace, begin);
    return {begin, std::min(end, text.size())};
}

/// The digits after the point, filled up to three: 1.05 gives 50 and 1.5 gives 500.
std::int64_t fractionDigits(double reading) {
    // A whole number prints without a point, so there is one piece and the result is 0.
    const auto pieces = *explode(".", fmt::format("{:.14g}", reading));
    return pieces.size() < 2 ? 0 : std::stoll(fmt::format("{:0<3}", pieces[1]));
}

} // namespace

std::optional<double> toNumber(std::string_view text) {
    text = trimmed(text);
    const bool isNegative = takePrefix(text, "-");
    if (!isNegative)
        takePrefix(text, "+");
    // The prefix must go, since from_chars does not take "0x" in hex format. The sign went first,
    // so "-0x1F" reads as 31 and returns -31.
    const bool isHex = takePrefix(text, "0x") || takePrefix(text, "0X");
    // from_chars alone would also take "inf", "nan" and a second sign.
    if (text.starts_with('-') ||
        text.find_first_not_of(isHex ? "0123456789abcdefABCDEF" : "0123456789.eE+-") != nowhere)
        return {};

    double number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number,
                                              isHex ? std::chars_format::hex : std::chars_format::general);
    // "1.2.3" passes the character check but stops at its second point; "1e999" and an empty text
    // end in an error.
    if (error != std::errc() || end != last)
        return {};
    return isNegative ? -number : number;
}

Json toTypeValue(const Json& value) {
    if (!value.is_string())
        return value;
    const auto& text = value.get_ref<const std::string&>();
    if (const auto number = toNumber(text))
        return jsonNumber(*number);
    if (text == "true" || text == "false")
        return text == "true";
    return value;
}

std::vector<std::string> split(std::string_view text, std::optional<std::string_view> separator, bool keep) {
    // An empty separator would be found at 0 and remove nothing, so the loop below would never
    // end.
    if (separator && separator->empty())
        throw std::invalid_argument("pattern matches empty string!");
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const auto [begin, end] = findSeparator(text, separator);
        // "a,,b" split at "," gives "a" and "b"; with `keep` it gives "a", ",", "," and "b".
        if (begin > 0)
            pieces.emplace_back(text.substr(0, begin));
        if (keep && end > begin)
            pieces.emplace_back(text.substr(begin, end - begin));
        text.remove_prefix(end);
    }
    return pieces;
}

std::optional<std::vector<std::string>> explode(std::string_view separator, std::string_view text) {
    if (separator.empty())
        return {};
    std::vector<std::string> pieces;
    for (std::size_t at; (at = text.find(separator)) != nowhere; text.remove_prefix(at + separator.size()))
        pieces.emplace_back(text.substr(0, at));
    // The rest is added even when empty, so the result holds at least one piece: "a," gives "a"
    // and "".
    pieces.emplace_back(text);
    return pieces;
}

int utfLen(std::string_view text) {
    // Continuation bytes have the form 10xxxxxx and are skipped, so a two-byte character counts
    // once.
    const auto beginsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(text, beginsCharacter));
}

std::string TimeStamps::getUTime(const Clock& clock) {
    const std::int64_t time = clock.wallSeconds();
    const std::int64_t tik = fractionDigits(clock.processorSeconds());
    // The reading is compared, not the printed value: three stamps at tik 50 end in 50, 52 and 53.
    const bool isRepeat = time == lastTime_.time && tik == lastTime_.tik;
    lastTime_ = {time, tik, isRepeat ? lastTime_.count + 1 : 1};
    return fmt::format("{}.{}", time, isRepeat ? tik + lastTime_.count : tik);
}

} // namespace zindle
