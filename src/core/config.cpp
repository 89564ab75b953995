/*
 * Fixes the values that depend on the device, such as layout scale, analytics key and language,
 * once at construction; the methods then format scores, find pictures and read or write JSON
 * files. A picture is found by trying the endings in the order that suits the scale, each against
 * a cached check of the resources.
 */
#include "core/config.hpp"

namespace zindle {
namespace {

constexpr double portraitMapWidth = 768;
constexpr double landscapeMapWidth = 1024;
constexpr double largestPlainScale = 1.5;
constexpr double smallestPlainScale = 0.75;
constexpr std::size_t digitsPerGroup = 3;

std::optional<std::string> mappedPlatformName(const std::string& reported) {
    if (reported == "Android" || reported == "iPhone OS")
        return reported;
    if (reported == "Win" || reported == "Mac OS X")
        return "error " + reported;
    return {};
}

std::string getFlurryInfo(const Device& device, const AccountSettings::AnalyticsKeys& keys) {
    if (device.platformName == "Android")
        return keys.android;
    // Other platforms have no key: "Win" gives "error Win", and an unknown name gives an empty
    // text.
    if (device.platformName != "iPhone OS")
        return mappedPlatformName(device.platformName).value_or("");
    if (device.model == "iPhone")
        return keys.iPhone;
    return device.model == "iPad" ? keys.iPad : "";
}

// All three endings are listed in each case, so a missing resolution falls back to another one.
std::array<const char*, 3> pictureEndings(double scale) {
    if (scale > largestPlainScale)
        return {"_hd.png", ".png", "_ld.png"};
    if (scale < smallestPlainScale)
        return {"_ld.png", ".png", "_hd.png"};
    return {".png", "_hd.png", "_ld.png"};
}

} // namespace

// Members are initialised in the order of their declaration, and mapWidth needs screen, mapScale
// needs both, and lang needs uiLanguage. A portrait screen 1536 wide gets mapWidth 768 and
// mapScale 2, so "_hd.png" is tried first.
Config::Config(Platform& platform, AccountSettings account)
    : AccountSettings(std::move(account)), isSimulator(platform.device.environment == Environment::simulator),
      flurryId(getFlurryInfo(platform.device, flurryKeys)), screen(platform.device),
      mapWidth(screen.width > screen.height ? landscapeMapWidth : portraitMapWidth),
      mapScale(screen.width / mapWidth), uiLanguage(platform.device.uiLanguage),
      lang(isLocaleLanguage == 1 ? languageFor(uiLanguage) : Language::en), platform_(platform) {}

std::optional<std::string> Config::getPlatformName() const {
    return mappedPlatformName(isDebug == 1 ? "Android" : platform_.device.platformName);
}

std::string Config::addComasToScores(std::string_view score) {
    // A count of 0 arrives from scoreText as "000".
    std::string grouped(score == "000" ? "0" : score);
    // Commas go in from the right, so the positions still to come stay valid: "1234500" gets one
    // at 4, then at 1, and becomes "1,234,500".
    for (std::size_t rest = grouped.size(); rest > digitsPerGroup;)
        grouped.insert(rest -= digitsPerGroup, 1, ',');
    return grouped;
}

std::string Config::addComasToScores(std::int64_t score) {
    return addComasToScores(std::to_string(score));
}

std::string Config::scoreText(std::int64_t count) const {
    return std::to_string(count) + scorePrefix;
}

std::string Config::showScore(std::int64_t count) const {
    return addComasToScores(scoreText(count));
}

std::optional<std::string> Config::getImgName(std::string_view baseName) const {
    for (const char* ending : pictureEndings(mapScale))
        if (std::string fileName = std::string(baseName) + ending; imageFileExist(fileName))
            return fileName;
    return {};
}

PictureRef Config::loadImg(std::string_view baseName) const {
    const auto fileName = getImgName(baseName);
    return fileName ? platform_.pictures.load(*fileName) : nullptr;
}

bool Config::imageFileExist(const std::string& fileName) const {
    // The disk is asked once per name and the answer kept, so a file that appears later is not
    // noticed. On an unknown platform the entry stays false and no picture is found.
    const auto [answer, isNew] = imgNameCache_.try_emplace(fileName, false);
    if (isNew && mappedPlatformName(platform_.device.platformName))
        answer->second = platform_.files.exists(Folder::resources, fileName);
    return answer->second;
}

JsonValue Config::loadObjectDirect(std::string_view name) const {
    return JsonValue::decode(platform_.files.read(Folder::documents, name).bytes);
}

bool Config::saveObjectDirect(std::string_view name, const Json& value) {
    return platform_.files.write(name, encodeJson(value));
}

} // namespace zindle
