/*
 * Plays random commands against the game on several devices and stops a run at its first failure.
 * One Sightings and one Random serve all rounds of a device, so the tally grows across games and
 * at its end shows whether the run reached the rare states. Half-way through each round the game
 * restarts, and its step and score must survive. Two short tests then check that a written script
 * replays to the same state and that a broken rule is reported with the commands that led to it.
 */
#include "programs/drive/screen_view.hpp"
#include "scenarios/abuse/soak.hpp"

namespace zindle {
namespace {

using testing::HasSubstr;

/// Counts what a game comes to show, each time it begins to.
class Sightings {
public:
    // The callback keeps references to this object and to `play`, so both must live as long as
    // frames are drawn. Since `shown_` outlives a single Play, a scene that is up at the end of
    // one round and at the start of the next counts once.
    void watch(Play& play) {
        play.drive->afterFrame = [this, &play] {
            std::set<std::string> present = look(play);
            for (const std::string& sight : present)
                counts[sight] += shown_.contains(sight) ? 0 : 1;
            // This must follow the loop, which compares with the frame before. A popup that stays
            // for 40 frames counts once, and one that goes and comes back counts twice.
            shown_ = std::move(present);
        };
    }

    std::map<std::string, int> counts;

private:
    std::set<std::string> look(const Play& play) {
        const auto popups = play.popups();
        std::set<std::string> sights(popups.begin(), popups.end());
        sights.insert(play.scene());
        const UserData& profile = play.profile();
        const int coins = profile.exist.at("coin");
        // The exchange runs on each frame, in the shop or not. Coins won elsewhere are thus
        // absorbed at once and aren't taken for a sale when the shop opens.
        if (const int before = std::exchange(coins_, coins); coins != before && sights.contains("clsShop"))
            sights.insert(coins > before ? "sale" : "purchase");
        if (profile.isFbLogin)
            sights.insert("login");

        const Board board = play.board();
        int bonusesGoingOff = 0;
        for (const Cell cell : board.cells())
            if (const auto& piece = board[cell]; piece && piece->isLeaving) {
                sights.emplace(piece->bonus ? nameOf(*piece->bonus) : "clearing");
                bonusesGoingOff += piece->bonus ? 1 : 0;
            }
        // One leaving bonus box is no chain; two in the same frame are.
        if (bonusesGoingOff > 1)
            sights.insert("chain");
        return sights;
    }

    std::set<std::string> shown_;
    int coins_ = 0;
};

/// Bonus boxes are rare in play, and chains of them rarer. This enters a classic game that is full of them.
void enterMinefield(Play& play, Random& random) {
    // Of the 240 cells about 160 get a box, and about 40 of those carry a bonus. Only the first
    // four colours are used, which makes groups likelier.
    constexpr Extent largest{8, 30};
    Board board(largest);
    for (const Cell cell : board.cells())
        if (random.between(1, 3) > 1)
            board[cell] =
                Piece{random.pick(std::span(allColours).first(4)),
                      random.between(1, 4) == 1 ? std::optional(random.pick(allBonuses)) : std::nullopt};
    play("open reloader");
    // The step is raised before the key is made, so the new board is recorded under the very step
    // that the profile now points to.
    play.app().config.saveStep(stepKey(++play.profile().gameSetting.normal.step), toJson(StepRecord{board}));
    play.profile().exist["coin"] += 1000; // for the shop
    play("wait 600");
}

struct Screens {
    const char* device;
    std::array<const char*, 3> sizes;
};

class MonkeyOn : public testing::TestWithParam<Screens> {};

TEST_P(MonkeyOn, BreaksNothing) {
    constexpr int longestRound = 2500;
    constexpr std::array languages{"en", "ru", "de", "ua"};
    const auto& [device, sizes] = GetParam();
    Sightings sightings;
    Random random(device[0]);
    // Without ZINDLE_SOAK `left` is 1000, which gives one round. A factor of 10 gives 10000, so
    // four rounds of 2500.
    for (int left = soaked(1000), round = 0; left > 0 && !HasFailure(); left -= longestRound, ++round) {
        // Three sizes and four languages share no factor, so twelve rounds cover each pair. The
        // seed differs for each round and for each first letter of a device.
        const std::vector<std::string> options{"--device", device,
                                               "--size",   sizes[round % sizes.size()],
                                               "--lang",   languages[round % languages.size()],
                                               "--seed",   std::to_string(round * 256 + device[0])};
        SCOPED_TRACE(testing::PrintToString(options));
        Play play(options);
        const auto playHalf = [&] {
            constexpr int spells = 5;
            sightings.watch(play);
            for (int spell = 0; spell < spells && !HasFailure(); ++spell) {
                if (spell % 2 == 1)
                    enterMinefield(play, random);
                // With 1000 left this is 1000 / 2 / 5 = 100 commands a spell, and a full round has
                // 250. Spells 1 and 3 of each half begin in a minefield.
                play(fmt::format("monkey {}", std::min(left, longestRound) / 2 / spells));
            }
        };
        playHalf();

        // A copy, not a reference: it has to keep the values from before the restart.
        const ModeState game = play.profile().gameSetting.normal;
        play.restart();
        EXPECT_EQ(play.profile().gameSetting.normal.step, game.step);
        EXPECT_EQ(play.profile().gameSetting.normal.score, game.score);
        playHalf();
    }
    fmt::print("The monkey saw {}\n", Json(sightings.counts).dump());
    // Guards the test itself: if no chain was ever seen, the monkey no longer reaches the states
    // it is meant to try.
    EXPECT_GT(sightings.counts["chain"], 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, MonkeyOn,
                         testing::Values(Screens{"phone", {"640x960", "640x1136", "320x480"}},
                                         Screens{"tablet", {"768x1024", "1536x2048", "1000x1024"}},
                                         Screens{"android", {"480x800", "1080x2160", "800x1280"}},
                                         Screens{"simulator", {"640x960", "2048x3072", "320x1000"}}),
                         [](const auto& each) { return each.param.device; });

TEST(Monkey, ItsScriptReplaysTheSameGame) {
    Play first;
    const auto script = first.documents.path() / "script";
    first(fmt::format("monkey 200 {}", script.string()));

    Play second;
    std::ifstream commands(script);
    for (std::string command; std::getline(commands, command);)
        second(command);
    EXPECT_EQ(second.state(), first.state());
}

// The hook empties the step list after each frame, so the monkey's own check must fail and quote a
// recent command, here a wait.
TEST(Monkey, NamesTheBrokenInvariantAndTheLastCommands) {
    Play play;
    play.startClassic(powderKeg);
    play.drive->afterFrame = [&play] { play.app().config.stepList = {}; };
    const std::string error = textOf(*play.drive->answer("monkey 100"), "error");
    EXPECT_THAT(error, HasSubstr("has no record"));
    EXPECT_THAT(error, HasSubstr("wait "));
}

} // namespace
} // namespace zindle
