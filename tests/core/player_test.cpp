/*
 * Checks how the player picks, hands over and stops files, by what a fake audio device has started
 * and which of its channels are busy. Tests use either the player of the test core with its
 * default theme or a custom one built from short lists. Time moves only when a test runs frames,
 * so they decide exactly when a file ends. Looking at the started files empties the record, so
 * each expectation covers just what began since the one before.
 */
#include "support/test_core.hpp"

#include <gmock/gmock.h>

namespace zindle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* menuTune = "zkk/zad_31.wav";
constexpr const char* firstTune = "zkk/zad_32.wav";
constexpr const char* secondTune = "zkk/zad_33.wav";

class Player : public testing::Test, public TestCore {
protected:
    /// The files that have begun since the last look.
    std::vector<std::string> started() {
        // Cuts the name after its first slash, so "sound/zkk/zad_31.wav" gives "zkk/zad_31.wav".
        // The volumes are replaced at each look and match the files by index.
        std::vector<std::string> files;
        volumes.clear();
        for (const auto& [file, volume] : audio.takeStarted()) {
            files.push_back(file.substr(file.find('/') + 1));
            volumes.push_back(volume);
        }
        return files;
    }

    /// Lets that many files on the first channel end.
    void playOut(int count = 1) {
        // Each round holds the playback that is on the channel at that moment, so it ends with
        // that file even if another follows on the same channel.
        for (; count > 0; --count)
            for (const Playback playback = audio.on(1); playback.isPlaying();)
                platform.frame(100ms);
    }

    [[nodiscard]] int busyChannels() const {
        int count = 0;
        for (int channel = 1; channel <= Audio::channelCount; ++channel)
            count += audio.isBusy(channel) ? 1 : 0;
        return count;
    }

    // The reference points into `custom`, so it holds only until the next call, which replaces
    // that player.
    MusicGroup& musicOf(Theme::Lists lists) {
        const Theme theme{.path = "sound/", .music = std::move(lists)};
        custom.emplace(platform, PlayerParams{.playList = {{"test", theme}}}).setTheme("test");
        return custom->music;
    }

    Audio& audio = platform.audio;
    std::vector<double> volumes;
    std::optional<clsPlayer> custom;
};

TEST_F(Player, ListsLoopHandOverAtTheEndOfAFileAndKeepTheirPlace) {
    player.music.play("mainMenu");
    playOut();
    player.music.play("gamePlay");
    EXPECT_THAT(started(), ElementsAre(menuTune, menuTune));
    // The menu tune ends first and hands over to the waiting list, which then plays its three
    // files and starts again: four ends, four starts.
    playOut(4);
    EXPECT_THAT(started(), ElementsAre(firstTune, secondTune, menuTune, firstTune));

    player.music.play("mainMenu");
    playOut();
    // The game list had stopped after its first file, so it resumes with the second. Asking for it
    // again while it plays must not restart it, hence the menu tune, its third file.
    player.music.play("gamePlay");
    playOut();
    player.music.play("gamePlay");
    playOut();
    EXPECT_THAT(started(), ElementsAre(menuTune, secondTune, menuTune));
    EXPECT_EQ(busyChannels(), 1);
}

TEST_F(Player, AStopWaitsForTheEndOfTheFileUnlessItBreaks) {
    player.music.play("gamePlay");
    // A stop for a list that is not playing has no effect on the one that is.
    player.music.stop("mainMenu", StopHow::breakNow);
    playOut();
    player.music.play("mainMenu");
    player.music.stop("gamePlay");
    EXPECT_EQ(busyChannels(), 1);
    playOut();
    EXPECT_EQ(busyChannels(), 0) << "the stop also forgot the waiting list";

    player.music.play("gamePlay");
    player.music.stop("gamePlay", StopHow::breakNow);
    EXPECT_EQ(busyChannels(), 0);
    player.music.play("unknown");
    // Unlike a list that was handed over, a stopped one begins again with its first file.
    player.music.play("gamePlay");
    EXPECT_THAT(started(), ElementsAre(firstTune, secondTune, firstTune, firstTune));

    clsPlayer older(platform, {.heedsStopHow = false});
    older.setTheme("zkk");
    older.music.play("mainMenu");
    older.music.stop("mainMenu", StopHow::breakNow);
    // Such a player ignores the break, so its file plays on beside the music of the first player.
    EXPECT_EQ(busyChannels(), 2);
}

TEST_F(Player, InTheBreakModeARequestCutsInAndAPauseEndsWithItsList) {
    MusicGroup& music = musicOf({{"a", {"slash1.wav", "pause:500", "odd:1", "frame", "slash2.wav", "goto:x"}},
                                 {"b", {"thunder.wav", "goto:9"}}});
    music.play("a");
    playOut();
    wait(400ms);
    // Comes with 100ms of the pause left and starts the list afresh. Had the old pause lived on,
    // slash2.wav would have begun within the 450ms below.
    music.play("a");
    playOut();
    wait(450ms);
    EXPECT_THAT(started(), ElementsAre("slash1.wav", "slash1.wav"));
    wait(50ms);
    playOut();
    music.play("b");
    // After slash2.wav, "goto:x" led back to the first file, which "b" then cut short. "goto:9"
    // points past the end of its list, so thunder.wav is not repeated.
    wait(1min);
    EXPECT_THAT(started(), ElementsAre("slash2.wav", "slash1.wav", "thunder.wav"));
}

TEST_F(Player, InANonModeARequestWaitsForTheNextInterruptCommand) {
    MusicGroup& music = musicOf({{"a", {"int:no", "slash1.wav", "slash2.wav", "int:wait", "slash3.wav"}},
                                 {"b", {"thunder.wav"}},
                                 {"c", {"youwin.wav"}}});
    music.play("a");
    music.play("b");
    music.play("c");
    wait(1min);
    // The first request that waited, "b", took over at "int:wait", and "c" was not kept. List "a"
    // goes on behind that command, with slash3.wav.
    music.play("a");
    EXPECT_THAT(started(), ElementsAre("slash1.wav", "slash2.wav", "thunder.wav", "slash3.wav"));
}

TEST_F(Player, BrokenListsNeitherHangNorBlockTheNextOne) {
    MusicGroup& music = musicOf({{"circle", {"int:wait", "goto:1"}},
                                 {"missing", {"int:wait", "absent.wav", "goto:2"}},
                                 {"sound", {"thunder.wav"}}});
    music.play("circle");
    music.play("missing");
    wait(5s);
    music.play("sound");
    wait(2s);
    EXPECT_THAT(started(), ElementsAre("thunder.wav"));
}

TEST_F(Player, SoundsShareTheChannelsWithMusicAndDirectPlays) {
    player.music.play("mainMenu");
    const Playback music = audio.on(1);
    const Playback direct = audio.playOn(2, audio.load("sound/zkk/act1.mp3"));
    player.sound.play("unknown");
    for (int count = 0; count < 40; ++count)
        player.sound.play("boxHide5");
    // Music and the direct play hold two channels, which leaves 30 for the 40 requests. The other
    // ten are dropped and take no channel from a running file.
    EXPECT_EQ(std::ranges::count(started(), "magic_chime_00.wav"), 30);
    wait(10s);
    EXPECT_EQ(busyChannels(), 2);
    EXPECT_TRUE(music.isPlaying() && direct.isPlaying());
}

TEST_F(Player, EveryPlayFollowsTheVolumeOfItsGroup) {
    player.music.play("mainMenu");
    player.music.setVolume(0.3);
    player.sound.setVolume(0, VolumeScope::all);
    playOut();
    player.sound.play("tapSound");
    audio.play(audio.load("sound/zkk/act1.mp3"), SoundKind::music);
    audio.play(audio.load("sound/tapsound.wav"), SoundKind::effect);
    // Called for its side effect: it fills `volumes`.
    started();
    EXPECT_THAT(volumes, ElementsAre(0.5, 0.3, 0, 0.3, 0));
}

TEST_F(Player, EveryFileOfTheThemeExists) {
    const Theme theme = playList().at("zkk");
    for (const Theme::Lists& lists : {theme.music, theme.sound})
        for (const auto& [name, items] : lists)
            for (const std::string& item : items)
                EXPECT_EQ(audio.load(theme.path + item) != nullptr, item.find(':') == item.npos) << item;
}

TEST_F(Player, PreloadsOneFileAStepAndThenMovesOn) {
    Scope owner;
    std::vector<double> bar;
    int moves = 0;
    const LoadingScreen screen{[&](double percent) { bar.push_back(percent); }, [&] { ++moves; }};
    player.loading(owner, screen);
    EXPECT_THAT(bar, ElementsAre(testing::DoubleEq(100.0 / 21)));
    // The first file loads at once and one more every 100ms, so the 21st comes at 2000ms and the
    // move at 2100ms.
    wait(2100ms - frameTime);
    EXPECT_EQ(bar.size(), 21U);
    EXPECT_EQ(bar.back(), 100);
    EXPECT_EQ(moves, 0);
    wait(frameTime);
    EXPECT_EQ(moves, 1);

    player.loading(owner, screen);
    owner.renew();
    bar.clear();
    wait(3s);
    EXPECT_EQ(moves, 1) << "that screen has gone";

    clsPlayer empty(platform);
    empty.setTheme("unknown");
    empty.loading(owner, screen);
    EXPECT_EQ(moves, 2);
    // Also covers the three seconds above, since the bar was cleared before them: the renewed
    // scope silenced the progress as well as the move.
    EXPECT_THAT(bar, IsEmpty());
}

} // namespace
} // namespace zindle
