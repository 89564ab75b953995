/*
 * Builds the two announcements that a new profile starts with, and draws a prize by weight from
 * the profile's prize table. The announcements are plain records turned into JSON by one shared
 * builder, so they differ only in texts, alpha and show time.
 */
#include "core/user_data.hpp"

#include "platform/random.hpp"

#include <algorithm>
#include <climits>

namespace zindle {
namespace {

struct Announcement {
    std::string_view name; ///< also the action of its buttons
    std::string_view title;
    std::string_view words;
    std::string_view label;
    double alpha;
};

// Both text slots get the same words, but only "a" is enabled; of the two buttons only "b" is. The
// flags are the numbers 1 and 0, not booleans.
JsonValue bodyOf(const Announcement& announcement) {
    const auto text = [](int isEnable, std::string_view words) {
        return JsonValue::record({{"isEnable", isEnable}, {"text", words}});
    };
    const auto button = [&](int isEnable) {
        return JsonValue::record({{"isEnable", isEnable},
                                  {"text", announcement.label},
                                  {"image", "blue1"},
                                  {"action", announcement.name}});
    };
    return JsonValue::record({
        {"name", announcement.name},
        {"text", JsonValue::record({{"title", text(1, announcement.title)},
                                    {"a", text(1, announcement.words)},
                                    {"b", text(0, announcement.words)}})},
        {"button",
         JsonValue::record(
             {{"a", button(0)}, {"b", button(1)}, {"close", JsonValue::record({{"isEnable", 1}})}})},
        {"popupBg", 0},
        {"alpha", announcement.alpha},
    });
}

} // namespace

// `isShow` is left at its default, the number 0, which keeps both switched off. Each map key
// repeats the announcement's `name`, which is also its button's action.
ByName<PopupEntry> shippedPopups() {
    constexpr Announcement update{.name = "updateNewVer",
                                  .title = "Update new verson",
                                  .words = "new version is ......",
                                  .label = "Update Now!",
                                  .alpha = 0.1};
    constexpr Announcement login{.name = "fbLogin",
                                 .title = "Play Online Now",
                                 .words = "Login Facebook, play with| friends and see their scores",
                                 .label = "Play Online",
                                 .alpha = 0.3};
    return {{"updateNewVer", {.body = bodyOf(update)}},
            {"fbLogin", {.showTime = 600, .body = bodyOf(login)}}};
}

std::string getPrizeFromUserData(const UserData& userData, Random& random) {
    using Prize = std::pair<std::string, int>;
    std::vector<Prize> prizes(userData.pPrizeItem.begin(), userData.pPrizeItem.end());
    // The order does not change the odds, but it puts any negative weights last, where the draw
    // below ends before reaching them. Equal weights keep the map's order by title.
    std::ranges::stable_sort(prizes, std::greater(), &Prize::second);

    // Summed in 64 bits, since several large int weights could overflow an int.
    std::int64_t total = 0;
    for (const auto& [title, weight] : prizes)
        total += weight;
    if (total <= 0)
        return "";

    // Each weight is taken off the drawn number until nothing is left. With the default weights
    // the total is 386; a draw of 100 leaves 23 after "Coin / 1" (77), and "Love" (70) uses that
    // up and wins. A weight of 0 cannot win, because the rest is still positive when its turn
    // comes.
    std::int64_t rest = random.between(1, static_cast<int>(std::min<std::int64_t>(total, INT_MAX)));
    for (const auto& [title, weight] : prizes)
        if ((rest -= weight) <= 0)
            return title;
    return "";
}

} // namespace zindle
