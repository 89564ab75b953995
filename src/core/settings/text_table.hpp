// Every word that the game shows, in seven languages.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zindle {

enum class Language { en, ru, ua, de, fr, it, es };

constexpr std::array<std::string_view, 7> languageCodes{"en", "ru", "ua", "de", "fr", "it", "es"};

constexpr std::string_view nameOf(Language language) {
    return languageCodes[static_cast<std::size_t>(language)];
}

/// The language for a device's interface-language preference.
Language languageFor(const std::optional<std::string>& uiLanguage);

struct TextEntry {
    using Texts = std::array<std::string_view, languageCodes.size()>; ///< in the order of `Language`

    std::string_view key;
    Texts texts;
};

/// The game's texts.
std::span<const TextEntry> localeLanguage();

class TextTable {
public:
    /// The table follows later changes of `lang`.
    TextTable(std::span<const TextEntry> entries, const Language& lang) : entries_(entries), lang_(lang) {}

    /// The text in the current language, else in English, else the key itself.
    [[nodiscard]] std::string get(std::string_view key) const;

private:
    std::span<const TextEntry> entries_;
    const Language& lang_;
};

} // namespace zindle
