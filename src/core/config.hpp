// The settings object: build switches, the screen's class, picture names, JSON files, steps and texts.
#pragma once

#include "core/game_mode.hpp"
#include "core/json_value.hpp"
#include "core/profile/step_list.hpp"
#include "core/settings/account_settings.hpp"
#include "core/settings/screen.hpp"
#include "core/settings/text_table.hpp"
#include "platform/platform.hpp"

namespace zindle {

class Config : public AccountSettings {
public:
    explicit Config(Platform& platform, AccountSettings account = {});
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    int isDebug = 0;
    const int isLocaleLanguage = 1;
    const std::string currVer = "1.2";
    const std::string market = "appstore";
    const std::string appName = "zindle_kib_kib";
    const bool isSimulator;
    const std::string flurryId;
    bool isNetworkAvailable = true;

    std::optional<GameMode> currGameMode; ///< absent until the main menu starts a game
    bool allowFrequentBonus = false;
    const std::string scorePrefix = "00"; ///< scores are kept in hundreds

    const Millis saveDataTimerTime = 60'000ms;
    const Millis collectGarbageTimerTime = 10'000ms;
    const Millis preLoadingDelay = 1200ms;

    const double popupAlpha = 0.8;
    const SceneEffect defaultDirectorEffect = SceneEffect::crossfade;
    const std::string path_image = "img_final/";
    const std::string path_font = "font/";

    struct Titles {
        std::string titleGameName = "ZINDLE|KIB-KIB";
    };
    struct PictureFiles {
        struct {
            struct {
                std::string fn = "Default@2x.png";
            } bg;
        } start;
        struct {
            std::string target = "img_final/img_target.png";
        } level;
    };
    struct ObjectLabels {
        struct {
            std::string music1 = "Music 1";
            std::string music2 = "Music 2";
            std::string music3 = "Music 3";
            std::string music_rand = "Random";
        } soundInfo;
    };
    const Titles text{};
    const PictureFiles img{};
    const ObjectLabels object{};

    const Screen screen;
    const double mapWidth; ///< of a layout, in layout units
    const double mapScale; ///< pixels per layout unit

    const std::optional<std::string> uiLanguage;
    Language lang;
    const TextTable txt{localeLanguage(), lang};

    StepList stepList;
    const int stepListLen = 80; ///< how many steps behind the current one a save keeps

    /// "Android", "iPhone OS", "error Win", "error Mac OS X", or nothing.
    [[nodiscard]] std::optional<std::string> getPlatformName() const;

    [[nodiscard]] static std::string addComasToScores(std::string_view score);
    [[nodiscard]] static std::string addComasToScores(std::int64_t score);
    /// A stored count as it is sent and submitted: 12345 gives "1234500".
    [[nodiscard]] std::string scoreText(std::int64_t count) const;
    /// A stored count as it is shown: 12345 gives "1,234,500".
    [[nodiscard]] std::string showScore(std::int64_t count) const;

    /// The file of the resolution that suits the screen best. `baseName` is a path in the application's
    /// files without suffix and extension, such as "img_final/slider_track".
    [[nodiscard]] std::optional<std::string> getImgName(std::string_view baseName) const;
    /// The picture that `getImgName` chooses; null when there is none.
    [[nodiscard]] PictureRef loadImg(std::string_view baseName) const;

    /// A JSON file of the documents folder; absent when it is missing or unreadable.
    [[nodiscard]] JsonValue loadObjectDirect(std::string_view name) const;
    /// False leaves the earlier file whole. The profile and the step list are saved through SaveFiles.
    bool saveObjectDirect(std::string_view name, const Json& value);

    /// Keys come from `stepKey`.
    void saveStep(std::string key, const Json& stepRecord) { stepList.store(std::move(key), stepRecord); }
    /// Absent when there is none. The record may come from a file, so its shape is not to be trusted.
    [[nodiscard]] JsonValue loadStep(std::string_view key) const { return stepList.find(key); }

private:
    [[nodiscard]] bool imageFileExist(const std::string& fileName) const;

    Platform& platform_;
    mutable std::map<std::string, bool> imgNameCache_;
};

} // namespace zindle
