// Reads and writes the fields that profile_fields.hpp describes.
#include "core/profile/profile_fields.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace zindle {
namespace {

template <class Value>
concept Number = std::is_arithmetic_v<Value> && !std::same_as<Value, bool>;

constexpr std::array<const char*, 2> wordsOf(LuckDir) {
    return {nameOf(LuckDir::down), nameOf(LuckDir::up)};
}

constexpr std::array<const char*, 2> wordsOf(GameState) {
    return {"menu", "game"};
}

template <class Value>
concept Word = requires(Value value) {
    wordsOf(value);
};

bool isSaneText(const Json& json) {
    return json.is_string() && json.get_ref<const std::string&>().size() <= sane::textBytes;
}

void emptyAbsurdTexts(Json& json) {
    if (json.is_structured())
        std::ranges::for_each(json, emptyAbsurdTexts);
    else if (json.is_string() && !isSaneText(json))
        json = "";
}

/// Each `read` says whether the JSON was fit for the value. If not, the value keeps what it held, and the
/// field's path is noted when the JSON names it at all.
class Reader {
public:
    Reader(const Json& record, std::string path, std::vector<std::string>& unfit)
        : record_(record), path_(std::move(path)), unfit_(unfit) {}

    void operator()(std::string_view name, auto& value, ValueRange range = {}) const {
        const Json& json = fieldOf(record_, name);
        if (!read(json, value, range, pathOf(name)) && !json.is_null())
            unfit_.push_back(pathOf(name));
    }

private:
    [[nodiscard]] std::string pathOf(std::string_view name) const {
        return path_.empty() ? std::string(name) : path_ + '/' + std::string(name);
    }

    template <Number Value>
    bool read(const Json& json, Value& value, ValueRange range, const std::string&) const {
        if (!json.is_number())
            return false;
        const auto number = json.get<double>();
        const bool isWholeEnough = std::floating_point<Value> || number == std::trunc(number);
        if (!std::isfinite(number) || number < range.low || number > range.high || !isWholeEnough)
            return false;
        value = static_cast<Value>(number);
        return true;
    }

    template <Word Value>
    bool read(const Json& json, Value& value, ValueRange, const std::string&) const {
        const auto words = wordsOf(value);
        const auto word = std::ranges::find_if(words, [&](const char* each) { return json == each; });
        if (word != words.end())
            value = static_cast<Value>(word - words.begin());
        return word != words.end();
    }

    bool read(const Json& json, bool& value, ValueRange, const std::string&) const {
        if (json.is_boolean())
            value = json.get<bool>();
        return json.is_boolean();
    }

    bool read(const Json& json, std::string& value, ValueRange, const std::string&) const {
        if (isSaneText(json))
            value = json.get<std::string>();
        return isSaneText(json);
    }

    /// The texts that are fit; false when any was not.
    bool read(const Json& json, std::vector<std::string>& texts, ValueRange, const std::string&) const {
        if (!json.is_array())
            return false;
        texts.clear();
        for (const Json& text : json)
            if (isSaneText(text))
                texts.push_back(text.get<std::string>());
        return texts.size() == json.size();
    }

    bool read(const Json& json, PopupSwitch& value, ValueRange range, const std::string& path) const {
        if (json.is_boolean()) {
            value = json.get<bool>();
            return true;
        }
        int number = std::holds_alternative<int>(value) ? std::get<int>(value) : 0;
        if (!read(json, number, range, path))
            return false;
        value = number;
        return true;
    }

    /// Each message as it was saved, whatever its texts hold: it goes to the server as it stands.
    bool read(const Json& json, WaitingMessages& waiting, ValueRange, const std::string& path) const {
        if (!json.is_object())
            return false;
        waiting.byId.clear();
        for (const auto& [id, message] : json.items()) {
            if (message.is_object())
                waiting.byId.emplace(id, message);
            else
                unfit_.push_back(path + '/' + id);
        }
        return true;
    }

    bool read(const Json& json, JsonValue& value, ValueRange, const std::string&) const {
        Json open = json;
        emptyAbsurdTexts(open);
        value = std::move(open);
        return true;
    }

    template <class Value>
    bool read(const Json& json, std::optional<Value>& value, ValueRange range,
              const std::string& path) const {
        if (json.is_null()) {
            value.reset();
            return true;
        }
        Value present = value.value_or(Value{});
        if (!read(json, present, range, path))
            return false;
        value = present;
        return true;
    }

    /// An entry that is unfit keeps the value it had, and one that had none is left out.
    template <class Value>
    bool read(const Json& json, ByName<Value>& map, ValueRange range, const std::string& path) const {
        if (!json.is_object())
            return false;
        const ByName<Value> before = std::exchange(map, {});
        const Reader entries(json, path, unfit_);
        for (const auto& [name, entry] : json.items()) {
            const auto earlier = before.find(name);
            Value value = earlier == before.end() ? Value{} : earlier->second;
            const bool isFit = entries.read(entry, value, range, entries.pathOf(name));
            if (!isFit)
                unfit_.push_back(entries.pathOf(name));
            if (isFit || earlier != before.end())
                map.emplace(name, std::move(value));
        }
        return true;
    }

    template <class Record>
    bool read(const Json& json, Record& record, ValueRange, const std::string& path) const {
        if (const Reader fields(json, path, unfit_); json.is_object())
            describe(fields, record);
        return json.is_object();
    }

    const Json& record_;
    std::string path_;
    std::vector<std::string>& unfit_;
};

/// Writes over the JSON that was read, so that what the description does not name stays as it came. A number
/// is written within its field's range, so that whatever play makes of it reads back whole.
class Writer {
public:
    explicit Writer(Json& record) : record_(record) {
        if (!record_.is_object())
            record_ = Json::object();
    }

    void operator()(std::string_view name, const auto& value, ValueRange range = {}) const {
        Json& field = record_[name];
        write(field, value, range);
        if (field.is_null())
            record_.erase(name);
    }

private:
    template <Number Value>
    static void write(Json& json, const Value& value, ValueRange range) {
        json = jsonNumber(range.nearest(static_cast<double>(value)));
    }

    template <Word Value>
    static void write(Json& json, const Value& value, ValueRange) {
        json = wordsOf(value)[static_cast<std::size_t>(value)];
    }

    static void write(Json& json, bool value, ValueRange) { json = value; }
    static void write(Json& json, const std::string& text, ValueRange) { json = text; }
    static void write(Json& json, const std::vector<std::string>& texts, ValueRange) { json = texts; }
    static void write(Json& json, const JsonValue& value, ValueRange) { json = *value; }

    /// In place of what was read: a message that the server has taken is gone from the file too.
    static void write(Json& json, const WaitingMessages& waiting, ValueRange) {
        json = Json();
        for (const auto& [id, message] : waiting.byId)
            json[id] = *message;
    }

    static void write(Json& json, const PopupSwitch& value, ValueRange range) {
        std::visit([&](auto held) { write(json, held, range); }, value);
    }

    template <class Value>
    static void write(Json& json, const std::optional<Value>& value, ValueRange range) {
        if (value)
            write(json, *value, range);
        else
            json = Json();
    }

    template <class Value>
    static void write(Json& json, const ByName<Value>& map, ValueRange range) {
        const Writer writer(json);
        for (const auto& [name, value] : map)
            writer(name, value, range);
    }

    template <class Record>
    static void write(Json& json, const Record& record, ValueRange) {
        const Writer writer(json);
        describe(writer, record);
    }

    Json& record_;
};

void mendPopupBodies(ByName<PopupEntry>& popups) {
    for (auto& [name, entry] : popups)
        if (entry.body && !entry.body->is_object())
            entry.body = shippedPopups()[name].body;
}

} // namespace

JsonValue profileJson(const UserData& userData) {
    Json json = *userData.source;
    const Writer writer(json);
    describe(writer, userData);
    return json;
}

std::vector<std::string> readProfile(const JsonValue& source, UserData& userData) {
    std::vector<std::string> unfit;
    const Reader fields(*source, {}, unfit);
    describe(fields, userData);
    mendPopupBodies(userData.popup);
    userData.source = source;
    return unfit;
}

UserData readProfile(const JsonValue& source) {
    UserData userData;
    readProfile(source, userData);
    return userData;
}

} // namespace zindle
