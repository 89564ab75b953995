/*
 * Turns the command line into Options and runs a program's body with them. runProgram calls
 * readOptions, where `describe` ties each option to a text in Words and CLI11 fills these in. Only
 * then do platformFrom and accountFrom convert the texts and check them. Whatever is wrong is
 * thrown as an exception, which runProgram prints as one line and turns into the exit status.
 */
#include "programs/launch/options.hpp"

#include "platform/net/web_address.hpp"
#include "platform/quoted.hpp"
#include "programs/launch/asset_folder.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace zindle {
namespace {

constexpr std::int64_t firstVirtualSecond = 1'700'000'000;
constexpr std::int64_t secondsPerSeed = 86'400;
constexpr int failureStatus = 2;
/// Characters of the one line of a failure: more would only hide what it says.
constexpr std::size_t longestFailure = 400;

/// The options as they were typed.
struct Words {
    // Only the device has its default here. The other options stay empty when they are not given,
    // because their defaults depend on the program, the device or the environment.
    std::string device = "phone";
    std::optional<std::string> size;
    std::optional<std::string> lang;
    std::optional<std::string> docs;
    std::optional<std::string> server;
    std::optional<std::string> settings;
    std::optional<std::string> seed;
    std::optional<std::string> killAtFileChange;
    std::optional<std::string> failFileCall;
};

/// What the player must put right: one line that names the option and quotes what was typed.
[[noreturn]] void refuse(std::string_view option, std::string_view value, std::string_view advice) {
    throw std::runtime_error(fmt::format("{} {} {}", option, inQuotes(value), advice));
}

const char* nameOf(Program program) {
    return program == Program::game ? "zindle" : "zindle-drive";
}

Device deviceNamed(const std::string& name) {
    const std::map<std::string, Device> devices{
        {"phone", {{640, 960}, "iPhone OS", "iPhone"}},
        {"tablet", {{768, 1024}, "iPhone OS", "iPad"}},
        {"android", {{480, 800}, "Android", "Android phone"}},
        {"simulator", {{640, 960}, "Win", "Simulator", Environment::simulator}},
    };
    if (!devices.contains(name))
        refuse("--device", name, "must be phone, tablet, android or simulator");
    Device device = devices.at(name);
    device.deviceID = "simulated-" + name;
    return device;
}

Size readSize(std::string_view text) {
    const auto number = [](std::string_view digits) {
        int value = 0;
        // What is not wholly a number becomes 0, and so does one too large for an int, since
        // from_chars then leaves the value alone. The check of the screen below thus has to refuse
        // only sizes, not spellings.
        return std::from_chars(digits.begin(), digits.end(), value).ptr == digits.end() ? value : 0.0;
    };
    const std::size_t cross = text.find('x');
    const Size size{number(text.substr(0, cross)), number(text.substr(cross + 1))};
    if (!isPortraitScreen(size))
        refuse("--size", text, "must be a portrait screen from 320x480 to 2048x3072, such as 1080x2160");
    return size;
}

std::optional<std::string> environment(const char* name) {
    const char* const value = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return value && *value != '\0' ? std::optional<std::string>(value) : std::nullopt;
}

std::optional<std::string> localeLanguage() {
    // The first variable that is set decides alone: LC_ALL=C ends the search even if LANG names a
    // language. The language is what stands before the territory, encoding or modifier, so
    // de_AT.UTF-8 gives de, and uk_UA gives uk, which the game calls ua.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const auto locale = environment(name)) {
            const std::string language = locale->substr(0, locale->find_first_of("_.@"));
            if (language == "C" || language == "POSIX")
                break;
            return language == "uk" ? "ua" : language;
        }
    }
    return std::nullopt;
}

std::filesystem::path userDataFolder() {
    // By the base-directory convention a relative value is invalid: it would follow the working folder.
    if (const auto folder = environment("XDG_DATA_HOME");
        folder && std::filesystem::path(*folder).is_absolute())
        return *folder;
    if (const auto home = environment("HOME"))
        return std::filesystem::path(*home) / ".local/share";
    throw std::runtime_error("there is no home folder for the saved game: name a folder with --docs");
}

std::uint32_t readSeed(std::string_view text) {
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
    // No error is not enough: 12x reads as 12 and stops at the x, which only the comparison with
    // the end notices. A minus sign is refused because the type is unsigned, and 4294967296
    // because it is out of range.
    if (text.empty() || error != std::errc() || end != text.end())
        refuse("--seed", text, "must be a whole number from 0 to 4294967295");
    return seed;
}

int readChangeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The type is signed, so 0 and -3 are read without an error and need the check of the lower
    // bound.
    if (text.empty() || error != std::errc() || end != text.end() || number < 1)
        refuse("--kill-at-file-change", text, "must be a whole number from 1 to 2147483647");
    return number;
}

/// "rename:3" fails the third rename, "rename:3+" that one and every later one.
PlatformSetup::FileCallFault readFileCallFault(std::string_view text) {
    // Traced for rename:3+: the kind is rename, the count 3+, and taking off the plus leaves 3 and
    // sets isLasting. Without a colon the whole text is the kind and the count is empty, which is
    // refused below.
    const std::size_t colon = text.find(':');
    const std::string_view kind = text.substr(0, colon);
    const auto call = std::ranges::find(allFileCalls, kind, [](FileCall each) { return nameOf(each); });
    std::string_view count = colon == std::string_view::npos ? "" : text.substr(colon + 1);
    const bool isLasting = count.ends_with('+');
    if (isLasting)
        count.remove_suffix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(count.begin(), count.end(), number);
    if (call == allFileCalls.end() || count.empty() || error != std::errc() || end != count.end() ||
        number < 1)
        refuse(
            "--fail-file-call", text,
            "must be a kind of call and its number, such as rename:3, or rename:3+ for every one from it on; "
            "the kinds are open, read, write, sync, rename, remove, link and makeFolder");
    // refuse does not return, so here `call` points at a known kind.
    return {*call, number, isLasting};
}

/// In-process stand-ins answer for the social network's host, which would then catch every ping.
void checkApart(const AccountSettings& account) {
    // An origin is scheme, host and port, so two addresses that differ only in their path are
    // refused as well.
    if (parseWebAddress(account.pingUrl)->origin == parseWebAddress(account.graphUrl)->origin)
        throw std::runtime_error("the server of --server and the setting \"graphUrl\" of --settings have the "
                                 "same scheme, host and port: give one of them another");
}

AccountSettings accountFrom(const Words& words) {
    AccountSettings account;
    if (words.settings)
        if (const auto fault = readAccountSettings(*words.settings, account))
            refuse("--settings", *words.settings, fmt::format("cannot be used: {}", *fault));
    // After the settings, so that --server wins over an address given there. checkApart comes last
    // because it must see the addresses that will be used.
    if (words.server) {
        if (!parseWebAddress(*words.server))
            refuse("--server", *words.server,
                   "must be an http or https address with a host, such as https://example.org/ping2.php");
        account.pingUrl = *words.server;
    }
    checkApart(account);
    return account;
}

/// The board follows from the screen and a saved game fits only its own board, so each screen keeps its
/// game apart: "phone" for the device's own, "phone-640x1136" for another.
std::string folderOfScreen(const std::string& device, Size screen, Size own) {
    // A --size equal to the device's own screen changes nothing: a phone with 640x960 goes on with
    // the game saved under "phone".
    if (screen == own)
        return device;
    return fmt::format("{}-{}x{}", device, screen.width, screen.height);
}

PlatformSetup platformFrom(const Words& words, Program program) {
    PlatformSetup setup{.device = deviceNamed(words.device), .resources = findAssetFolder()};
    // Kept before --size replaces it, since folderOfScreen compares the two.
    const Size own = setup.device.screen;
    if (words.size)
        setup.device.screen = readSize(*words.size);
    setup.device.uiLanguage = words.lang ? words.lang : localeLanguage();
    // userDataFolder throws when there is no home folder, but it is called only without --docs, so
    // naming a folder is enough to run without a home.
    setup.documents =
        words.docs ? std::filesystem::path(*words.docs)
                   : userDataFolder() / "zindle" / folderOfScreen(words.device, setup.device.screen, own);
    setup.seed = std::random_device()();
    if (program == Program::drive) {
        // A drive without --seed takes 1, not the random number above, so that its chance and its
        // clock are the same in each run.
        const std::uint32_t seed = words.seed ? readSeed(*words.seed) : 1;
        setup.seed = seed;
        // Seed 1 starts the clock at 1700086400. The product is computed in 64 bits, where even
        // the largest seed gives only about 3.7e14.
        setup.virtualWallStart = firstVirtualSecond + seed * secondsPerSeed;
        if (words.killAtFileChange)
            setup.killAtFileChange = readChangeNumber(*words.killAtFileChange);
        if (words.failFileCall)
            setup.fileCallFault = readFileCallFault(*words.failFileCall);
    }
    return setup;
}

void describe(CLI::App& parser, Words& words, Program program) {
    // CLI11 keeps a reference to each value and writes to it while parsing, so `words` must
    // outlive the parse. An option that is not added here for a program, such as --seed for the
    // game, ends up among the strays and is refused by readOptions.
    const auto option = [&](const char* name, const char* type, auto& value, const char* meaning) {
        parser.add_option(name, value, meaning)->type_name(type);
    };
    option("--device", "NAME", words.device, "phone (the default), tablet, android or simulator");
    option("--size", "WxH", words.size, "another portrait screen, 320x480 to 2048x3072");
    option("--lang", "TEXT", words.lang, "the device's language: en, ru, de or ua; default: the locale's");
    option("--docs", "DIR", words.docs,
           "where the game is saved; default: ~/.local/share/zindle/<device>, or <device>-WxH for another "
           "--size");
    option("--server", "URL", words.server, "the maker's server; default: a stand-in inside the program");
    option("--settings", "FILE", words.settings, "a JSON object of account settings, such as cryptKey");
    if (program == Program::drive)
        option("--seed", "N", words.seed, "fixes chance and the wall clock's start; default: 1");
    if (program == Program::drive)
        option("--kill-at-file-change", "N", words.killAtFileChange,
               "kills the drive just before its N-th change to the saved files, as a crash would");
    if (program == Program::drive)
        option(
            "--fail-file-call", "CALL:N[+]", words.failFileCall,
            "fails the N-th call of that kind on the saved files, and with + every later one, as the system "
            "would");
}

} // namespace

std::optional<Options> readOptions(Program program, const std::vector<std::string>& arguments) {
    CLI::App parser(program == Program::game
                        ? "Zindle Kib-Kib: slide the sweets, clear groups of four or more."
                        : "Plays Zindle Kib-Kib without a window, by commands on standard input.",
                    nameOf(program));
    Words words;
    describe(parser, words, program);
    // The values stay text and strays are left over, so that CLI11 quotes nothing that was typed.
    parser.allow_extras();
    try {
        // CLI11 takes a vector of arguments last one first, hence the reverse iterators.
        parser.parse(std::vector(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so it must be caught before it. The empty result
        // lets runProgram end with status 0 without running the body.
        fmt::print("{}", parser.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }
    if (const auto strays = parser.remaining(); !strays.empty())
        throw std::runtime_error(fmt::format("there is no option {} (see --help)", inQuotes(strays.front())));
    // The parts are built from left to right, so with both --size and --server wrong the failure
    // names --size.
    return Options{platformFrom(words, program), accountFrom(words)};
}

int runProgram(Program program, std::span<char*> commandLine,
               const std::function<void(const Options&)>& body) {
    try {
        // The first argument is the program's own name and is left out, so commandLine must not be
        // empty. The body runs inside the same try: an exception that leaves it is reported like a
        // wrong option.
        if (const auto options = readOptions(program, {commandLine.begin() + 1, commandLine.end()}))
            body(*options);
        return 0;
    } catch (const std::exception& error) {
        // Whatever it quotes, the failure stays one line.
        Console().print("{}: {}", nameOf(program), printable(error.what(), longestFailure));
        return failureStatus;
    }
}

} // namespace zindle
