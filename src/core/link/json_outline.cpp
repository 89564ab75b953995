#include "core/link/json_outline.hpp"

#include "platform/json_fwd.hpp"
#include "platform/quoted.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <functional>

namespace zindle {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view simpleEscapes = "\"\\/bfnrt";
constexpr std::size_t hexDigitsOfEscape = 4;
constexpr unsigned firstHighSurrogate = 0xD800;
constexpr unsigned firstLowSurrogate = 0xDC00;
constexpr unsigned lastLowSurrogate = 0xDFFF;
constexpr unsigned char firstPrintable = 0x20;

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Bytes that a string holds as they are, which its checking can pass over quickly.
constexpr std::array<bool, 256> plainBytes = [] {
    std::array<bool, 256> plain{};
    for (std::size_t byte = firstPrintable; byte < 0x80; ++byte)
        plain[byte] = byte != '"' && byte != '\\';
    return plain;
}();

/// Reads JSON text as RFC 8259 has it, a token at a time, without recursion: a reply may nest deep.
class Scanner {
public:
    Scanner(std::string_view text, const JsonProbe& probe) : text_(text), probe_(probe) {
        if (text_.starts_with(byteOrderMark))
            at_ = byteOrderMark.size();
    }

    /// Hands each member of the outermost object on; false unless the text is JSON of an object.
    bool outline(const std::function<void(const JsonMember&)>& handOn) {
        skipSpace();
        if (peek() != '{')
            return false;
        std::string closers; // of the open arrays and objects, innermost last
        std::size_t values = 0;
        std::string_view memberName;
        std::size_t valueStart = 0;
        std::size_t valuesBefore = 0;
        // The probed record of a member, two levels down, and its field whose value is being read.
        JsonProbe::Found found;
        bool awaitsRecord = false;
        bool isInRecord = false;
        std::optional<std::size_t> probedField;
        std::size_t fieldStart = 0;
        enum class Next { value, name, after } next = Next::value;
        while (true) {
            skipSpace();
            if (next == Next::name) {
                const std::size_t nameStart = at_;
                if (!string())
                    return false;
                const std::string_view name = text_.substr(nameStart, at_ - nameStart);
                skipSpace();
                if (!take(':'))
                    return false;
                skipSpace();
                if (closers.size() == 1) {
                    memberName = name;
                    valueStart = at_;
                    valuesBefore = values;
                    found = {};
                } else if (closers.size() == recordLevel - 1 && !probe_.record.empty() &&
                           isString(name, probe_.record)) {
                    awaitsRecord = true; // as in a decoded object, the last record counts
                    found = {};
                } else if (closers.size() == recordLevel && isInRecord) {
                    const auto field = std::ranges::find_if(probe_.fields, [&](std::string_view wanted) {
                        return !wanted.empty() && isString(name, wanted);
                    });
                    if (field != probe_.fields.end()) {
                        probedField = static_cast<std::size_t>(field - probe_.fields.begin());
                        fieldStart = at_;
                    }
                }
                next = Next::value;
            } else if (next == Next::value) {
                ++values;
                const bool opensRecord = std::exchange(awaitsRecord, false) && peek() == '{';
                if (peek() == '{' || peek() == '[') {
                    closers += text_[at_++] == '{' ? '}' : ']';
                    isInRecord = isInRecord || opensRecord;
                    skipSpace();
                    next = closers.back() == '}' ? Next::name : Next::value;
                    if (take(closers.back())) {
                        closers.pop_back();
                        next = Next::after;
                    }
                } else if (scalar()) {
                    next = Next::after;
                } else {
                    return false;
                }
            } else if (closers.empty()) {
                return at_ == text_.size();
            } else {
                // Only the members of the outermost object are noted.
                if (closers.size() == 1)
                    handOn({.name = memberName,
                            .value = text_.substr(valueStart, valueEnd_ - valueStart),
                            .values = values - valuesBefore,
                            .probed = found});
                if (closers.size() == recordLevel && probedField)
                    found[*std::exchange(probedField, std::nullopt)] =
                        text_.substr(fieldStart, valueEnd_ - fieldStart);
                if (take(','))
                    next = closers.back() == '}' ? Next::name : Next::value;
                else if (take(closers.back()))
                    closers.pop_back();
                else
                    return false;
                isInRecord = isInRecord && closers.size() >= recordLevel;
            }
        }
    }

private:
    [[nodiscard]] char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    bool take(char character) {
        if (peek() != character)
            return false;
        valueEnd_ = ++at_;
        return true;
    }

    void skipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }

    bool scalar() {
        const char first = peek();
        const bool isRead = first == '"'   ? string()
                            : first == 't' ? word("true")
                            : first == 'f' ? word("false")
                            : first == 'n' ? word("null")
                                           : number();
        valueEnd_ = at_;
        return isRead;
    }

    bool word(std::string_view literal) {
        if (!text_.substr(at_).starts_with(literal))
            return false;
        at_ += literal.size();
        return true;
    }

    bool digits() {
        const std::size_t start = at_;
        while (isDigit(peek()))
            ++at_;
        return at_ > start;
    }

    bool number() {
        take('-');
        if (!take('0') && !(peek() >= '1' && peek() <= '9' && digits()))
            return false;
        if (take('.') && !digits())
            return false;
        if (take('e') || take('E')) {
            if (!take('+'))
                take('-');
            if (!digits())
                return false;
        }
        return true;
    }

    bool string() {
        if (!take('"'))
            return false;
        bool awaitsLowSurrogate = false;
        while (at_ < text_.size()) {
            while (at_ < text_.size() && plainBytes[static_cast<unsigned char>(text_[at_])] &&
                   !awaitsLowSurrogate)
                ++at_;
            if (at_ == text_.size())
                break;
            const auto byte = static_cast<unsigned char>(text_[at_]);
            if (byte == '"' && !awaitsLowSurrogate) {
                ++at_;
                return true;
            }
            if (byte == '\\') {
                ++at_;
                const std::optional<unsigned> unit = escape();
                if (!unit)
                    return false;
                const bool isHigh = *unit >= firstHighSurrogate && *unit < firstLowSurrogate;
                const bool isLow = *unit >= firstLowSurrogate && *unit <= lastLowSurrogate;
                if (isLow != awaitsLowSurrogate)
                    return false;
                awaitsLowSurrogate = isHigh;
                continue;
            }
            if (awaitsLowSurrogate || byte < firstPrintable)
                return false;
            const std::size_t length = byte < 0x80 ? 1 : utf8Length(text_.substr(at_));
            if (length == 0)
                return false;
            at_ += length;
        }
        return false;
    }

    /// The code unit of the escape after a backslash; a simple one counts as a character of its own.
    std::optional<unsigned> escape() {
        if (simpleEscapes.find(peek()) != std::string_view::npos && peek() != '\0') {
            ++at_;
            return 0;
        }
        if (!take('u') || text_.size() - at_ < hexDigitsOfEscape)
            return {};
        unsigned unit = 0;
        for (std::size_t digit = 0; digit < hexDigitsOfEscape; ++digit, ++at_) {
            const char hex = text_[at_];
            const int value = isDigit(hex)               ? hex - '0'
                              : hex >= 'a' && hex <= 'f' ? hex - 'a' + 10
                              : hex >= 'A' && hex <= 'F' ? hex - 'A' + 10
                                                         : -1;
            if (value < 0)
                return std::nullopt;
            unit = unit << 4U | static_cast<unsigned>(value);
        }
        return unit;
    }

    /// The depth of brackets inside a probed record: the reply, the message, its status.
    static constexpr std::size_t recordLevel = 3;

    std::string_view text_;
    JsonProbe probe_;
    std::size_t at_ = 0;
    std::size_t valueEnd_ = 0; ///< where the last token ended, before any blank
};

} // namespace

std::optional<std::vector<JsonMember>> outlineObject(std::string_view text, const JsonProbe& probe) {
    std::vector<JsonMember> members;
    if (!Scanner(text, probe).outline([&](const JsonMember& member) { members.push_back(member); }))
        return {};
    return members;
}

bool isString(std::string_view json, std::string_view text) {
    if (json.find('\\') != std::string_view::npos)
        return textOfString(json) == text;
    return json.size() == text.size() + 2 && json.substr(1, text.size()) == text;
}

std::string textOfString(std::string_view json) {
    if (json.size() < 2 || json.front() != '"')
        return {};
    if (json.find('\\') == std::string_view::npos)
        return std::string(json.substr(1, json.size() - 2));
    const Json value = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    return value.is_string() ? value.get<std::string>() : std::string();
}

} // namespace zindle
