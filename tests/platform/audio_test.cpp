/*
 * Tests sound on three levels: channels and end handlers against the simulated clock, a decoded
 * MP3 sample by sample, and real output that SDL writes to a file. The sounds are WAV files made
 * by writeWav, whose exact length and level make the expected times and samples easy to work out.
 * AudioTest moves time on with wait, and watched collects how playbacks ended. The tests of real
 * output choose the driver through environment variables, which must be set before the first sound
 * is played, as that is when the card is opened.
 */
#include "support/test_platform.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

namespace zindle {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;

// Two channels of two bytes make 4 bytes for each of the 44100 samples in a second.
constexpr std::uint32_t bytesPerSecond = 44100 * 4;

/// A 16-bit stereo WAV that holds one level, with a chunk of odd size before its samples.
void writeWav(const std::filesystem::path& file, std::uint32_t sampleCount, std::uint16_t level = 0) {
    std::ofstream out(file, std::ios::binary);
    // Writes the numbers as they lie in memory, which gives the byte order of a WAV on a
    // little-endian machine.
    const auto put = [&](std::initializer_list<std::uint32_t> numbers) {
        out.write(reinterpret_cast<const char*>(numbers.begin()), std::ssize(numbers) * 4);
    };
    out << "RIFF";
    // The size of what follows: 4 for "WAVE", 24 for the format chunk, 12 for the note with its
    // padding and 8 for the head of the data make 48, plus the samples.
    put({48 + sampleCount * 4});
    out << "WAVEfmt ";
    // Two 16-bit fields share a number, the first in the low half: format 1 with 2 channels, later
    // 4 bytes a sample with 16 bits a channel.
    put({16, 1 | 2 << 16, 44100, bytesPerSecond, 4 | 16 << 16});
    out << "note";
    // The chunk claims 3 bytes but takes 4, because chunks start at even offsets. A reader that
    // skips just 3 misses the data chunk.
    put({3, 0});
    out << "data";
    put({sampleCount * 4});
    // Puts the level into both halves, so left and right are equal.
    while (sampleCount-- > 0)
        put({level * 0x10001U});
}

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        writeWav(resources.path() / "second.wav", 44100);
        second = audio.load("second.wav");
    }

    // Notes the channel and whether the sound ran to its end, for as long as scope is not renewed.
    Playback watched(Playback playback) {
        playback.onEnd(scope, [this](int channel, bool completed) { ends.emplace_back(channel, completed); });
        return playback;
    }

    // Declared before the platform, which is built with its path.
    TempFolder resources;
    TestPlatform test{{.resources = resources.path()}};
    Audio& audio = test.platform.audio;
    SoundRef second;
    Scope scope;
    std::vector<std::pair<int, bool>> ends;
};

TEST_F(AudioTest, LoadsByNameOnceAndRefusesWhatIsNoSound) {
    EXPECT_EQ(audio.load("second.wav"), second);
    // Only the WAV exists, so a name with another extension finds it too.
    EXPECT_EQ(audio.load("second.aac")->length, 1s);

    std::ofstream(resources.path() / "cut.wav") << "RIFF1234WAVEfmt ";
    std::ofstream(resources.path() / "text.mp3") << "ID3 and then no music";
    for (const char* name : {"absent.wav", "cut.wav", "text.mp3", "../second.wav"})
        EXPECT_FALSE(audio.play(audio.load(name), SoundKind::effect).isPlaying()) << name;
}

TEST(SoundStreamTest, AnMp3GivesExactlyTheSamplesThatItPromisesAndGivesThemAgain) {
    SoundStream stream = SoundStream::open(bakedAssets() / "sound/zkk/game_over.mp3").value();
    EXPECT_NEAR(timeOfSamples(stream.size()).count(), 3600, 1);

    std::vector<Sample> samples(stream.size());
    for (int round = 0; round < 2; ++round, stream.rewind()) {
        // Clears the first round's samples, so that the second cannot pass on what was left in the
        // buffer.
        std::ranges::fill(samples, Sample{});
        EXPECT_TRUE(stream.read(samples));
        EXPECT_GT(std::ranges::max(samples, {}, &Sample::left).left, 1000);
        // The stream is used up: not even one more sample can be read.
        EXPECT_FALSE(stream.read(std::span(samples).first(1)));
    }
}

TEST_F(AudioTest, EndsAfterItsLengthAndLoopsLeavingOutPausesAndSuspensions) {
    // One loop means two passes, so 2 s in all. The waits of 1950 and 50 ms make up exactly that,
    // and neither the 5 s of pause nor the 5 s of suspension count.
    Playback playback = watched(audio.playOn(3, second, {.loops = 1}));
    const Playback endless = audio.playOn(4, second, {.loops = PlayOptions::forever});
    test.wait(1950ms);
    playback.pause();
    test.wait(5s);
    playback.resume();
    test.platform.life(LifeEvent::suspend);
    test.wait(5s);
    test.platform.life(LifeEvent::resume);
    EXPECT_THAT(ends, IsEmpty());

    test.wait(50ms);
    EXPECT_THAT(ends, ElementsAre(Pair(3, true)));
    EXPECT_FALSE(audio.isBusy(3));
    EXPECT_TRUE(endless.isPlaying());
}

TEST_F(AudioTest, APlaybackCannotReachTheNextSoundOnItsChannel) {
    Playback replaced = watched(audio.playOn(1, second));
    watched(audio.playOn(1, second));
    EXPECT_THAT(ends, ElementsAre(Pair(1, false)));

    // The handle belongs to the sound that was replaced. Its pause and stop must leave the newer
    // sound on channel 1 running to its end.
    replaced.pause();
    replaced.stop();
    test.wait(1s);
    EXPECT_THAT(ends, ElementsAre(Pair(1, false), Pair(1, true)));
}

TEST_F(AudioTest, EndHandlersMayStopAndStartSoundsAndEndWithTheirOwner) {
    // Both sounds are due to end at 1 s. Channel 1 reports first and replaces the sound on channel
    // 2, which therefore ends as not completed.
    audio.playOn(1, second).onEnd(scope, [&](int, bool) { watched(audio.playOn(2, second)); });
    watched(audio.playOn(2, second));
    test.wait(1980ms);
    EXPECT_THAT(ends, ElementsAre(Pair(2, false)));

    // The replacement ends at 2 s, but its handler went with the old scope, so nothing is added.
    scope.renew();
    test.wait(1s);
    EXPECT_EQ(ends.size(), 1);
}

TEST_F(AudioTest, PicksFreeChannelsFromTheTopUntilNoneIsLeft) {
    // Channels run from 0 to 32. With the top one taken, play hands out 31 down to 0.
    audio.playOn(32, second);
    for (int channel = 31; channel >= 0; --channel)
        EXPECT_EQ(audio.play(second, SoundKind::effect).channel(), channel);
    EXPECT_FALSE(audio.playOn(33, second).isPlaying());
}

TEST_F(AudioTest, LogsWhatStartsAtTheVolumeOfItsKind) {
    audio.setVolume(SoundKind::music, 0.5);
    audio.setVolume(SoundKind::effect, 0);
    audio.play(second, SoundKind::music, {.volume = 0.5});
    audio.play(second, SoundKind::effect);
    audio.playOn(1, second, {.volume = 7});
    // Music at 0.5 times its own 0.5 gives 0.25. A muted effect is still logged, at 0. The 7 is
    // cut to 1, and playOn follows neither kind's volume.
    EXPECT_THAT(audio.takeStarted(), ElementsAre(FieldsAre("second.wav", 0.25), FieldsAre("second.wav", 0),
                                                 FieldsAre("second.wav", 1)));
    EXPECT_THAT(audio.takeStarted(), IsEmpty());
}

/// Real audio, played into a file by SDL's disk driver.
class SoundCardTest : public testing::Test {
protected:
    SoundCardTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    }
    ~SoundCardTest() override { unsetenv("SDL_AUDIODRIVER"); }

    // The file is named after its level, so a test needs a different level for each tone.
    SoundRef tone(std::uint16_t level, std::uint32_t sampleCount) {
        const std::string name = std::to_string(level) + ".wav";
        writeWav(folder.path() / name, sampleCount, level);
        return audio.load(name);
    }

    /// Each level with its number of samples, from the first sound to the first silence after it.
    std::vector<std::pair<int, int>> heard() {
        // SDL writes the recording while this reads it, so the file is read again from its start
        // until sound followed by silence turns up. Without such a silence it does not return.
        for (;; std::this_thread::sleep_for(10ms)) {
            std::vector<std::pair<int, int>> runs;
            std::ifstream in(recording, std::ios::binary);
            for (std::array<std::int16_t, 2> sample{}; in.read(reinterpret_cast<char*>(sample.data()), 4);) {
                if (sample[0] == 0 && !runs.empty())
                    return runs;
                // A change of level starts a new run; leading silence is left out because no run
                // exists yet.
                if (sample[0] != 0 && (runs.empty() || runs.back().first != sample[0]))
                    runs.emplace_back(sample[0], 0);
                if (!runs.empty())
                    ++runs.back().second;
            }
        }
    }

    TempFolder folder;
    std::filesystem::path recording = folder.path() / "recording";
    Files files{folder.path(), folder.path()};
    Console console{[](std::string_view) {}};
    Audio audio{files, console, false};
    Scope scope;
};

TEST_F(SoundCardTest, AFollowerJoinsAtTheVerySampleAndObeysALiveVolume) {
    const SoundRef first = tone(1000, 1501);
    const SoundRef follower = tone(4000, 703);
    EXPECT_FALSE(exists(recording)) << "loading must not open the card";

    audio.setSuspended(true); // holds the card still, so that the outcome does not hang on timing
    audio.playOn(1, first).onEnd(scope,
                                 [&](int, bool) { audio.play(follower, SoundKind::music, {.loops = 1}); });
    // A paused and a stopped sound must add nothing to the recording.
    audio.playOn(2, follower).pause();
    audio.playOn(3, follower).stop();
    audio.frame(frameTime);
    audio.setVolume(SoundKind::music, 0.5);
    audio.setSuspended(false);

    // Half of 4000 is 2000, and 703 samples played twice make 1406. A single silent sample between
    // the tones would end the list after the first.
    EXPECT_THAT(heard(), ElementsAre(Pair(1000, 1501), Pair(2000, 2 * 703)));
}

TEST_F(SoundCardTest, WithoutACardSoundsKeepTheirTime) {
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    const Playback playback = audio.playOn(1, tone(1000, 44100));
    // Without a card, frame is what moves the sound on: 990 + 10 ms completes its one second.
    audio.frame(990ms);
    EXPECT_TRUE(playback.isPlaying());
    audio.frame(10ms);
    EXPECT_FALSE(playback.isPlaying());
    EXPECT_THAT(audio.takeStarted(), IsEmpty());
}

TEST(SoundLibraryTest, WithoutACardOnlyTheGamesOwnLineIsPrinted) {
    const TempFolder folder;
    writeWav(folder.path() / "second.wav", 44100);
    // The library is told of a card that is not there, whatever this machine has.
    const auto settings = folder.path() / "asound.conf";
    std::ofstream(settings) << R"(pcm.!default { type hw card "missing" })";
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", settings.c_str(), 1);

    std::vector<std::string> lines;
    const Console console{[&lines](std::string_view line) { lines.emplace_back(line); }};
    Files files{folder.path(), folder.path()};
    // ALSA prints its own complaints to stderr, past the console.
    testing::internal::CaptureStderr();
    {
        // The inner block ends the Audio before the capture is read, so whatever closing prints is
        // caught too.
        Audio audio{files, console, false};
        audio.playOn(1, audio.load("second.wav"));
    }
    const std::string printed = testing::internal::GetCapturedStderr();
    unsetenv("ALSA_CONFIG_PATH");
    unsetenv("SDL_AUDIODRIVER");

    EXPECT_EQ(printed, "");
    EXPECT_THAT(lines, ElementsAre(testing::HasSubstr("Playing without sound")));
}

} // namespace
} // namespace zindle
