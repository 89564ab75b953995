/*
 * Tests what the game derives from its device and its files: the screen's format, the picture for
 * a scale, the platform's name and key, the account settings and the translated texts. Device
 * cases run from tables, with a new test platform for each row, because the configuration is
 * worked out from the device it is given. File cases work in temporary folders. The last tests go
 * over the real translations and check that they are complete, drawable and short enough.
 */
#include "support/test_core.hpp"
#include "toolkit/text/charset_table.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sys/stat.h>

namespace zindle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Screen, IsClassifiedByItsSidesAndModel) {
    // The format follows the longer side divided by the shorter, so turning the screen changes
    // nothing: 800 / 480 is 1.67 and gives f166. Ratios beyond the ends take the nearest format:
    // 2160 / 1080 is 2 and gives f180, a square gives f133.
    const struct {
        Size size;
        const char* model;
        const char* format;
        const char* type;
    } cases[] = {
        {{320, 480}, "", "f150", "normal"}, {{640, 960}, "", "f150", "normal"},
        {{960, 640}, "", "f150", "normal"}, {{480, 800}, "", "f166", "normal"},
        {{480, 854}, "", "f177", "large"},  {{640, 1136}, "iPhone4", "f177", "normal"},
        {{768, 1024}, "", "f133", "large"}, {{600, 1024}, "", "f170", "large"},
        {{800, 1280}, "", "f160", "large"}, {{1080, 2160}, "", "f180", "large"},
        {{900, 900}, "", "f133", "large"},
    };
    for (const auto& [size, model, format, type] : cases) {
        const Screen screen({.screen = size, .model = model});
        EXPECT_EQ(nameOf(screen.formatName), format) << size.width << 'x' << size.height;
        EXPECT_EQ(nameOf(screen.type), type) << size.width << 'x' << size.height;
    }
    using enum ScreenFormat;
    // The formats to fall back on, without the screen's own f166: first the longer ones, nearest
    // first, then the shorter ones, nearest first.
    EXPECT_THAT(Screen({.screen = {480, 800}}).comp(), ElementsAre(f170, f177, f180, f160, f150, f133));
}

TEST(Config, ChoosesThePictureThatSuitsTheScale) {
    const TempFolder resources;
    // One picture has all three variants, one lacks the plain one, and one has the small one
    // alone.
    for (const char* name :
         {"all.png", "all_hd.png", "all_ld.png", "ends_hd.png", "ends_ld.png", "low_ld.png"})
        std::ofstream(resources.path() / name) << "picture";
    // Widths from 576 to 1152 take the plain picture, both ends included; below is `_ld`, above is
    // `_hd`. If the plain one is missing, the larger variant is chosen over the smaller.
    const struct {
        double width;
        const char* all;
        const char* ends;
    } cases[] = {{575, "all_ld.png", "ends_ld.png"},
                 {576, "all.png", "ends_hd.png"},
                 {1152, "all.png", "ends_hd.png"},
                 {1153, "all_hd.png", "ends_hd.png"}};
    for (const auto& [width, all, ends] : cases) {
        // Each width needs its own `Config`, as answers are remembered.
        TestPlatform test({.device = {.screen = {width, 2000}}, .resources = resources.path()});
        const Config config(test.platform);
        EXPECT_EQ(config.getImgName("all"), all);
        EXPECT_EQ(config.getImgName("ends"), ends);
        EXPECT_EQ(config.getImgName("low"), "low_ld.png");

        // A miss is remembered too, so the file written next is not noticed.
        EXPECT_FALSE(config.getImgName("late"));
        std::ofstream(resources.path() / "late.png") << "picture";
        EXPECT_FALSE(config.loadImg("late")) << "the first answer is remembered";
        // Otherwise the next round would find the file at its first question.
        remove(resources.path() / "late.png");
    }
}

TEST(Config, GroupsTheDigitsOfScores) {
    // Scores are counted in hundreds: a count of 5 is shown as 500, and 0 stays a single digit.
    const TestCore test;
    for (const auto& [count, shown] : std::map<std::int64_t, std::string>{
             {0, "0"}, {5, "500"}, {10, "1,000"}, {9999, "999,900"}, {12345, "1,234,500"}})
        EXPECT_EQ(test.config.showScore(count), shown);
}

TEST(Config, NamesThePlatformAndItsAnalyticsKey) {
    const AccountSettings::AnalyticsKeys keys;
    // The model matters only on "iPhone OS": an "iPad" under Android still gets Android's key. An
    // unknown model there has an empty key, "Win" puts an error text in both places, and any other
    // platform has no name.
    const struct {
        const char* platform;
        const char* model;
        std::optional<std::string> name;
        std::string key;
    } cases[] = {
        {"Android", "iPad", "Android", keys.android},  {"iPhone OS", "iPhone", "iPhone OS", keys.iPhone},
        {"iPhone OS", "iPad", "iPhone OS", keys.iPad}, {"iPhone OS", "iPod", "iPhone OS", ""},
        {"Win", "", "error Win", "error Win"},         {"Other", "", {}, ""}};
    for (const auto& [platform, model, name, key] : cases) {
        TestPlatform test({.device = {.platformName = platform, .model = model}});
        Config config(test.platform);
        EXPECT_EQ(config.getPlatformName(), name);
        EXPECT_EQ(config.flurryId, key);
        // Debugging overrides the name, even where there was none.
        config.isDebug = 1;
        EXPECT_EQ(config.getPlatformName(), "Android");
    }
}

TEST(AccountSettings, AFileReplacesWhatItNamesOrNothingAtAll) {
    const TempFolder folder;
    const auto file = folder.path() / "settings.json";
    // The same object goes through every faulty file, so a change left behind by one of them would
    // show.
    AccountSettings settings;
    EXPECT_THAT(readAccountSettings(file, settings).value_or(""), HasSubstr("no such file"));

    using namespace std::string_literals;
    // Several of these files set a valid `cryptKey` before the fault, to show that nothing is
    // applied until the whole file is accepted. The second holds a NUL after a complete object: a
    // reader that stopped there would take it.
    const std::pair<std::string, const char*> faults[] = {
        {R"({"cryptKey": "secret")", "JSON object"},
        {R"({"cryptKey": "secret"})"s + '\0' + R"(, "pingUrl": "file:///secret"})", "JSON object"},
        {R"({"cryptKey": 1.e400})", "JSON object"},
        {R"({"cryptKey": 1e400})", "JSON object"},
        {R"(["secret"])", "JSON object"},
        {R"({"cryptKey": "secret", "two\nlines": "secret"})", R"(no setting "two\nlines")"},
        {R"({"cryptKey": ["secret"]})", R"("cryptKey" must be a text)"},
        {R"({"cryptKey": "secret", "openfeint": "secret"})", R"("openfeint" must be a JSON object)"},
        {R"({"cryptKey": "secret", "pingUrl": "file:///secret"})", R"("pingUrl" must be an http or https)"},
        {R"({"cryptKey": "secret", "graphUrl": "https://secret:0"})",
         R"("graphUrl" must be an http or https)"},
    };
    for (const auto& [text, complaint] : faults) {
        std::ofstream(file) << text;
        // The complaint names the setting but never its value, for which "secret" stands in these
        // files. It also stays on one line: the line break in a name is shown as an escape.
        EXPECT_THAT(readAccountSettings(file, settings).value_or(""),
                    AllOf(HasSubstr(complaint), Not(HasSubstr("secret")), Not(HasSubstr("\n"))));
        EXPECT_EQ(settings.cryptKey, AccountSettings().cryptKey);
    }

    // The stores' pages are only handed to the system, and a phone's store has schemes of its own.
    std::ofstream(file) << R"({"cryptKey": "k", "flurryId": "F", "pingUrl": "http://127.0.0.1:8/p",
               "openfeint": {"leaderboard": {"highest_score": {"id": "7"}}},
               "appStoreUrl": "itms-apps://itunes.example/app/id1?mt=8",
               "androidStoreUrl": "market://details?id=example.zindle"})";
    EXPECT_EQ(readAccountSettings(file, settings), std::nullopt);
    EXPECT_EQ(settings.appStoreUrl, "itms-apps://itunes.example/app/id1?mt=8");
    EXPECT_EQ(settings.androidStoreUrl, "market://details?id=example.zindle");
    EXPECT_EQ(settings.cryptKey, "k");
    // The single `flurryId` of the file reaches the iPad's key.
    EXPECT_EQ(settings.flurryKeys.iPad, "F");
    EXPECT_EQ(settings.pingUrl, "http://127.0.0.1:8/p");
    EXPECT_EQ(settings.openfeint.leaderboard.highest_score.id, "7");
    // Nested objects are merged: the file gave only the id, so the name keeps its default.
    EXPECT_EQ(settings.openfeint.leaderboard.highest_score.name, "Highest Score");
}

TEST(AccountSettings, OnlyAPlainFileOfSensibleSizeIsRead) {
    const TempFolder folder;
    const auto pipe = folder.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0); // nobody writes to it: opening it would wait for ever
    const auto huge = folder.path() / "huge";
    // The JSON is sound, and followed by a mebibyte of blanks, so only the size can be the reason
    // to refuse it.
    std::ofstream(huge) << R"({"cryptKey": "k"})" << std::string(1 << 20, ' ');
    // A link is judged by what it leads to: this one is refused, the one to a plain file further
    // down is read.
    const auto linkToPipe = folder.path() / "link to pipe";
    std::filesystem::create_symlink(pipe, linkToPipe);
    // The last two are a folder and a device that never ends.
    for (const std::filesystem::path& file :
         {pipe, linkToPipe, huge, folder.path(), std::filesystem::path("/dev/zero")}) {
        AccountSettings settings;
        EXPECT_THAT(readAccountSettings(file, settings).value_or(""), HasSubstr("must be a plain file"))
            << file;
        EXPECT_EQ(settings.cryptKey, AccountSettings().cryptKey);
    }

    // Settings kept elsewhere, and linked to, are read.
    const auto kept = folder.path() / "kept.json";
    std::ofstream(kept) << R"({"cryptKey": "k"})";
    const auto link = folder.path() / "settings.json";
    std::filesystem::create_symlink(kept, link);
    AccountSettings settings;
    EXPECT_EQ(readAccountSettings(link, settings), std::nullopt);
    EXPECT_EQ(settings.cryptKey, "k");
}

TEST(Texts, FollowTheLanguageAndFallBackToEnglishThenToTheKey) {
    // A preference may be a code or, for Russian, the language's own name. "Deutsch" is not
    // recognised, though "de" is, and falls back to English like an unknown code or none.
    for (const auto& [preference, word] :
         std::map<std::optional<std::string>, std::string>{{"русский", "Загрузка"},
                                                           {"ru", "Загрузка"},
                                                           {"ua", "Завантаження"},
                                                           {"de", "Laden"},
                                                           {"fr", "Loading"},
                                                           {"Deutsch", "Loading"},
                                                           {std::nullopt, "Loading"}}) {
        TestPlatform test({.device = {.uiLanguage = preference}});
        EXPECT_EQ(Config(test.platform).txt.get("Loading"), word);
    }

    // Texts stand in the order of the languages, English first. Those not given are empty, which
    // counts as missing.
    const TextEntry entries[] = {{"half", {"English", "Russian"}}, {"none", {}}};
    Language lang = Language::ru;
    const TextTable table(entries, lang);
    // The table holds on to `lang` itself, not its value, so the change below takes effect without
    // a new table.
    EXPECT_EQ(table.get("half"), "Russian");
    lang = Language::de; // NOLINT(clang-analyzer-deadcode.DeadStores): the table reads it
    EXPECT_EQ(table.get("half"), "English");
    EXPECT_EQ(table.get("none"), "none");
    EXPECT_EQ(table.get("unknown"), "unknown");
}

std::vector<std::string> charactersOf(std::string_view text) {
    std::vector<std::string> characters;
    for (const char& byte : text) {
        // A byte counts as one character only if it begins one; the others are appended to the
        // character before. The three bytes of "€" thus make one entry. The text has to start with
        // a first byte, since there is nothing to append to before that.
        if (utfLen({&byte, 1}) == 1)
            characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

TEST(Texts, AreCompleteAndCanBeDrawn) {
    // The space and the "|" that separates lines are allowed in addition to the characters of the
    // font.
    const std::string drawable = std::string(charsetString) + " |";
    std::set<std::string_view> keys;
    for (const auto& [key, texts] : localeLanguage()) {
        // Inserting fails on a key that is already there, which exposes duplicates in the list.
        EXPECT_TRUE(keys.insert(key).second) << key;
        for (const std::string_view text : texts) {
            // The fallback to English would otherwise hide a missing translation.
            EXPECT_FALSE(text.empty()) << key;
            for (const std::string& character : charactersOf(text))
                EXPECT_THAT(drawable, HasSubstr(character)) << key;
            // A placeholder must be in every language or in none, with English as the measure; one
            // lost in translation would leave out the score or the name.
            for (const char* placeholder : {"{hScore}", "{friendName}"})
                EXPECT_EQ(text.find(placeholder) == text.npos, texts[0].find(placeholder) == text.npos)
                    << key;
        }
    }
}

TEST(Texts, FitTheirPlaces) {
    // The most lines a place has room for, and the most characters in each.
    const struct {
        const char* key;
        std::size_t lines;
        int width;
    } places[] = {{"textHelpPart1", 4, 18}, {"textHelpPart2", 4, 18},    {"fbShareTextInGame", 2, 24},
                  {"btStepBack", 1, 10},    {"brMarket", 1, 10},         {"blzPause", 1, 10},
                  {"Menu", 1, 10},          {"bodySpecialThanks", 3, 26}};
    // Goes by position, so `languageCodes` and `Language` have to keep the same order.
    for (std::size_t language = 0; language < languageCodes.size(); ++language) {
        const auto lang = static_cast<Language>(language);
        const TextTable txt(localeLanguage(), lang);
        // The two states of the switch must be told apart by their text in each language.
        EXPECT_NE(txt.get("osHintOn"), txt.get("osHintOff"));
        for (const auto& [key, lineCount, width] : places) {
            // `split` drops empty parts, so a blank line between two "|" is not counted.
            const auto lines = split(txt.get(key), "|");
            EXPECT_LE(lines.size(), lineCount) << key;
            for (const std::string& line : lines)
                EXPECT_LE(utfLen(line), width) << line;
        }
    }
}

} // namespace
} // namespace zindle
