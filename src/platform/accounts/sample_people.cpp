/*
 * Answers two graph paths with JSON text built on the spot from fixed names and computed ids.
 * sampleReply picks the builder by path, and asciiText turns its result into a string. Nothing is
 * stored between calls, so the same path and address give the same reply.
 */
#include "platform/accounts/sample_people.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>

namespace zindle {
namespace {

using nlohmann::json;

// clang-format off
constexpr std::array friendNames{
    "Apple Strudel", "Berry Tart",    "Butter Scotch",  "Candy Floss",  "Caramel Swirl", "Cherry Bonbon",
    "Choco Chip",    "Cinnamon Bun",  "Coco Macaroon",  "Crème Brûlée", "Custard Cream", "Fig Roll",
    "Fudge Brownie", "Ginger Snap",   "Gummy Bear",     "Hazel Praline", "Honey Comb",   "Jelly Bean",
    "Lemon Drop",    "Lolly Pop",     "Maple Waffle",   "Marzi Pan",    "Minty Humbug",  "Nutty Nougat",
    "Peach Cobbler", "Plum Pudding",  "Poppy Muffin",   "Rocky Road",   "Sherbet Fizz",  "Toffee Apple",
    "Tutti Frutti",  "Vanilla Wafer", "Ириска",         "Мятный Пряник", "Сладкая Вата", "Белый Зефир",
    "Медовик"};
// clang-format on

/// Ids come in the three lengths that the network has given out over the years.
std::string friendId(std::size_t index) {
    constexpr std::array<std::uint64_t, 3> firstIds{500'000'001, 1'500'000'001, 100'000'500'000'001};
    // The index picks one of the three ranges and is also added to it, so no two friends share an
    // id. Index 0 gives 500000001, 1 gives 1500000002, 2 gives 100000500000003, and 3 is back in
    // the first range with 500000004.
    return std::to_string(firstIds[index % firstIds.size()] + index);
}

json profile(std::string_view graphUrl) {
    constexpr auto id = "100000000000042";
    return {{"id", id},
            {"name", "Sugar Plum"},
            {"first_name", "Sugar"},
            {"last_name", "Plum"},
            {"link", fmt::format("{}/{}", graphUrl, id)},
            {"birthday", "04/01/1990"},
            {"gender", "female"},
            {"timezone", 0},
            {"locale", "en_US"},
            {"updated_time", "2020-01-01T12:00:00+0000"}};
}

json friends(std::string_view graphUrl) {
    json data = json::array();
    for (std::size_t i = 0; i < friendNames.size(); ++i)
        data.push_back({{"name", friendNames[i]}, {"id", friendId(i)}});
    // The data above already holds every friend, yet a link to a following page is included. It
    // names the last friend as the point to go on from: index 36, with the id 500000037.
    const std::string next = fmt::format("{}/me/friends?sdk=ios&sdk_version=2&access_token={}&format=json"
                                         "&limit=5000&offset=5000&__after_id={}",
                                         graphUrl, sampleToken, friendId(friendNames.size() - 1));
    return {{"data", data}, {"paging", {{"next", next}}}};
}

std::string asciiText(const json& value) {
    return value.dump(-1, ' ', true, json::error_handler_t::replace);
}

} // namespace

std::optional<std::string> sampleReply(std::string_view path, std::string_view graphUrl) {
    // Paths are compared whole, so "/me" or a path with a query gets no reply.
    if (path == "me")
        return asciiText(profile(graphUrl));
    if (path == "me/friends")
        return asciiText(friends(graphUrl));
    return std::nullopt;
}

} // namespace zindle
