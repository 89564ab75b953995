/*
 * Offers two ways to inspect JSON: a filtered copy whose walk is printed to the console, and a
 * dump of values as indented lines. Both recurse through `forEachEntry`, which gives list entries
 * their numbers, and both indent by level. The copy stops at a fixed depth, while the dump's depth
 * and expansion follow flags among its own arguments.
 */
#include "dormant/core/debug_dump.hpp"

#include "core/json_value.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace zindle {
namespace {

constexpr int emptiedLevel = 10;

std::string indent(int level) {
    return std::string(static_cast<std::size_t>(2 * level), ' ');
}

/// The entries of a list count from 1.
template <class Visitor>
void forEachEntry(const Json& table, Visitor visitor) {
    int index = 0;
    for (const auto& [key, value] : table.items())
        visitor(table.is_array() ? std::to_string(++index) : key, value);
}

// Kinds that are not copied come back as null, which the caller drops from an object but keeps in
// a list, so that later entries hold their positions. The line for an entry is printed before its
// own entries are walked, so parents precede children.
Json copyValue(const Json& value, int level, const Console& console) {
    if (!value.is_structured())
        return value.is_boolean() || value.is_number() || value.is_string() ? value : Json();
    // Starts as an empty list or object of the same kind, which is also what a table at the
    // emptied level becomes.
    Json copy(value.type());
    if (level == emptiedLevel)
        return copy;
    forEachEntry(value, [&](const std::string& key, const Json& entry) {
        console.print("{}{}: {}", indent(level), key, entry.type_name());
        Json copied = copyValue(entry, level + 1, console);
        if (copy.is_array())
            copy.push_back(std::move(copied));
        else if (!copied.is_null())
            copy[key] = std::move(copied);
    });
    return copy;
}

class Dumper {
public:
    std::vector<std::string> lines;

    // The last argument is taken as a value even if it is a text, so a name is never left over.
    // `exchange` clears the name, so it labels one value only. Once "u" is set, no later text can
    // change the flags.
    void take(const Json& argument, bool isLast) {
        if (!argument.is_string() || isLast || textsAreValues_)
            addValue(std::exchange(name_, {}), argument, 0);
        else if (const auto& text = argument.get_ref<const std::string&>(); text.starts_with('-'))
            setFlags(text);
        else
            name_ = text;
    }

private:
    void setFlags(std::string_view flags) {
        // Taken by reference because `from_chars` needs the address of the character after "d".
        // The digits are then visited as well but match no flag. Without a number the depth stays
        // as it was.
        for (const char& flag : flags) {
            if (flag == 'v' || flag == 'n')
                expands_ = flag == 'v';
            else if (flag == 'u')
                textsAreValues_ = true;
            else if (flag == 'd')
                std::from_chars(&flag + 1, flags.data() + flags.size(), depth_);
        }
    }

    // With depth 1 and the name "profile", an object holding a number "a" and a one-entry object
    // "b" opens as "profile = object(2) {", shows "a" with its value, and gives "b" only as
    // "object(1)".
    void addValue(const std::string& name, const Json& value, int level) {
        const std::string head = indent(level) + (name.empty() ? "" : name + " = ") + value.type_name();
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            // The size counts bytes, so a Cyrillic letter in UTF-8 adds two.
            lines.push_back(fmt::format("{}({}) {}", head, text.size(), encodeJson(value)));
        } else if (!value.is_structured()) {
            lines.push_back(value.is_null() ? head : fmt::format("{} {}", head, encodeJson(value)));
        } else if (!expands_ || level >= depth_) {
            lines.push_back(fmt::format("{}({})", head, value.size()));
        } else {
            lines.push_back(fmt::format("{}({}) {{", head, value.size()));
            forEachEntry(value,
                         [&](const std::string& key, const Json& entry) { addValue(key, entry, level + 1); });
            lines.push_back(indent(level) + "}");
        }
    }

    std::string name_;
    bool expands_ = true;
    bool textsAreValues_ = false;
    int depth_ = std::numeric_limits<int>::max();
};

} // namespace

Json formatForJSON(const Json& table, const Console& console) {
    return copyValue(table, 0, console);
}

Dump var_dump(const Json& arguments) {
    Dumper dumper;
    std::size_t left = arguments.size();
    for (const Json& argument : arguments)
        dumper.take(argument, --left == 0);
    return {fmt::format("{}", fmt::join(dumper.lines, "\n")), dumper.lines};
}

} // namespace zindle
