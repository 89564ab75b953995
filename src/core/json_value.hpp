// Open data that can be held and handed on without the JSON library's header, and JSON to and from text.
#pragma once

#include "platform/json_fwd.hpp"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace zindle {

/// An unchangeable JSON value, cheap to copy, or an absent one. Null counts as absent.
class JsonValue {
public:
    /// Containers nested deeper are read as null: copying and encoding a value takes stack.
    static constexpr std::size_t deepestNesting = 64;

    JsonValue() = default;
    JsonValue(const Json& value);
    JsonValue(Json&& value);
    JsonValue(const char* text);
    JsonValue(const std::string& text);
    JsonValue(std::string_view text);
    JsonValue(int number);
    JsonValue(double number);

    /// A JSON object. Absent values are left out.
    static JsonValue record(std::initializer_list<std::pair<std::string_view, JsonValue>> fields);

    /// Absent unless `text` is JSON. Numbers beyond a double, and nesting that could exhaust the stack
    /// of whoever walks the value, are read as null.
    static JsonValue decode(std::string_view text);
    /// Absent unless the whole of `text` is JSON as the library reads it, with no number beyond a double
    /// and no NUL, which the library would take for the end of the text. Nesting is cut as by `decode`.
    static JsonValue decodeStrictly(std::string_view text);

    explicit operator bool() const { return value_ != nullptr; }
    /// Null when absent.
    const Json& operator*() const;
    const Json* operator->() const { return &**this; }

private:
    std::shared_ptr<const Json> value_;
};

/// Never fails: bytes that are not UTF-8 become the replacement character.
std::string encodeJson(const Json& value);

/// The field of that name; null when there is none or `record` is no object.
const Json& fieldOf(const Json& record, std::string_view name);

/// The field of that name when it is a text, else the empty text.
std::string textOf(const Json& record, std::string_view name);

/// A whole number is written without a fraction.
Json jsonNumber(double number);

} // namespace zindle
