/*
 * Chooses the text language from the device's preference and looks up the game's words by key.
 */
#include "core/settings/text_table.hpp"

#include <algorithm>

namespace zindle {

Language languageFor(const std::optional<std::string>& uiLanguage) {
    if (uiLanguage == "ru" || uiLanguage == "русский")
        return Language::ru;
    if (uiLanguage == "de")
        return Language::de;
    if (uiLanguage == "ua")
        return Language::ua;
    // A device without a preference also ends here, since an empty optional equals none of the
    // texts above.
    return Language::en;
}

// An empty translation counts as missing, and of entries with the same key the first wins.
std::string TextTable::get(std::string_view key) const {
    const auto entry = std::ranges::find(entries_, key, &TextEntry::key);
    if (entry != entries_.end())
        for (const Language language : {lang_, Language::en})
            if (const std::string_view text = entry->texts[static_cast<std::size_t>(language)]; !text.empty())
                return std::string(text);
    return std::string(key);
}

} // namespace zindle
