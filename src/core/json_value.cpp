#include "core/json_value.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace zindle {
namespace {

constexpr double largestExactWhole = 9e15;

const Json& null() {
    static const Json value;
    return value;
}

void cutNesting(Json& value, std::size_t levelsLeft) {
    if (!value.is_structured())
        return;
    if (levelsLeft == 0)
        value = nullptr;
    else
        for (Json& inner : value)
            cutNesting(inner, levelsLeft - 1);
}

/// The length of the quoted text, the number or else the one character that `text` begins with.
std::size_t tokenLength(std::string_view text) {
    if (text.front() == '"') {
        std::size_t end = 1;
        while (end < text.size() && text[end] != '"')
            end += text[end] == '\\' ? 2 : 1;
        return end + 1;
    }
    return std::max<std::size_t>(1, text.find_first_not_of("0123456789+-.eE"));
}

/// Whether the library reads `token` as a number that no double holds.
bool isOverflowingNumber(std::string_view token) {
    constexpr int numberOverflow = 406; // the library's own number for that error
    struct Overflow final : nlohmann::json_sax<Json> {
        bool null() override { return true; }
        bool boolean(bool) override { return true; }
        bool number_integer(number_integer_t) override { return true; }
        bool number_unsigned(number_unsigned_t) override { return true; }
        bool number_float(number_float_t, const string_t&) override { return true; }
        bool string(string_t&) override { return true; }
        bool binary(binary_t&) override { return true; }
        bool start_object(std::size_t) override { return true; }
        bool key(string_t&) override { return true; }
        bool end_object() override { return true; }
        bool start_array(std::size_t) override { return true; }
        bool end_array() override { return true; }
        bool parse_error(std::size_t, const std::string& read,
                         const nlohmann::detail::exception& error) override {
            isOverflow = error.id == numberOverflow && read == whole; // "1e400.5" is no number at all
            return false;
        }
        std::string_view whole;
        bool isOverflow = false;
    } overflow;
    overflow.whole = token;
    Json::sax_parse(token, &overflow);
    return overflow.isOverflow;
}

/// The parser refuses a whole text for one number that no double can hold.
std::string withoutOverflows(std::string_view text) {
    std::string mended;
    while (!text.empty()) {
        const std::string_view token = text.substr(0, tokenLength(text));
        const bool isNumber = token.find_first_of("-0123456789") == 0;
        mended += isNumber && isOverflowingNumber(token) ? "null" : token;
        text.remove_prefix(token.size());
    }
    return mended;
}

Json parsed(std::string_view text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

} // namespace

JsonValue::JsonValue(Json&& value)
    : value_(value.is_null() ? nullptr : std::make_shared<const Json>(std::move(value))) {}
JsonValue::JsonValue(const Json& value) : JsonValue(Json(value)) {}
JsonValue::JsonValue(const char* text) : JsonValue(Json(text)) {}
JsonValue::JsonValue(const std::string& text) : JsonValue(Json(text)) {}
JsonValue::JsonValue(std::string_view text) : JsonValue(Json(text)) {}
JsonValue::JsonValue(int number) : JsonValue(Json(number)) {}
JsonValue::JsonValue(double number) : JsonValue(jsonNumber(number)) {}

JsonValue JsonValue::record(std::initializer_list<std::pair<std::string_view, JsonValue>> fields) {
    Json record = Json::object();
    for (const auto& [name, value] : fields)
        if (value)
            record[name] = *value;
    return record;
}

JsonValue JsonValue::decode(std::string_view text) {
    Json value = parsed(text);
    if (value.is_discarded())
        value = parsed(withoutOverflows(text));
    if (value.is_discarded())
        return {};
    cutNesting(value, JsonValue::deepestNesting);
    return value;
}

JsonValue JsonValue::decodeStrictly(std::string_view text) {
    if (text.find('\0') != std::string_view::npos)
        return {};
    Json value = parsed(text);
    if (value.is_discarded())
        return {};
    cutNesting(value, JsonValue::deepestNesting);
    return value;
}

const Json& JsonValue::operator*() const {
    return value_ ? *value_ : null();
}

std::string encodeJson(const Json& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

const Json& fieldOf(const Json& record, std::string_view name) {
    const auto field = record.find(name);
    return field == record.end() ? null() : *field;
}

std::string textOf(const Json& record, std::string_view name) {
    const Json& field = fieldOf(record, name);
    return field.is_string() ? field.get<std::string>() : "";
}

Json jsonNumber(double number) {
    if (number == std::trunc(number) && std::abs(number) <= largestExactWhole)
        return static_cast<std::int64_t>(number);
    return number;
}

} // namespace zindle
