// The audio engine as game code reaches it through Audio::: what is logged, when loops start and
// stop, spacing of repeated sounds, counted pauses, and a missing soundfont.

#include "engine/audio/Audio.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioFormat.h"
#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
// The engine under test knows these two sounds and no others, which is what makes "tock" an
// unknown name below.
const std::vector<SoundDef> Table = {
    {"tick", {Tone{.wave = Wave::Sine, .startHz = 800, .endHz = 800, .seconds = 0.05f, .release = 0.0f}}, 1.0f, 4, false},
    {"hum", {Tone{.wave = Wave::Sine, .startHz = 100, .endHz = 100, .seconds = 0.1f, .release = 0.0f}}, 1.0f, 1, true},
};

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        previous = Audio::Use(&audio);
    }
    // Runs before the members are destroyed, so Audio lets go of the engine while it still exists.
    void TearDown() override { Audio::Use(previous); }

    // Renders the next stretch of sound and tells whether any sample is not silent. Samples are
    // interleaved stereo, so the buffer holds two per frame and Render is given half its size.
    // Each call moves the audio on by that time.
    bool Heard(double seconds) {
        std::vector<std::int16_t> out(static_cast<size_t>(seconds * AudioFormat::SampleRate) * 2);
        audio.Render(out.data(), static_cast<int>(out.size() / 2));
        return std::any_of(out.begin(), out.end(), [](std::int16_t s) { return s != 0; });
    }

    LogCapture log;
    AudioEngine audio{Table, {}, true};
    AudioSink* previous = nullptr;
};

TEST_F(AudioEngineTest, EachSoundStartedIsLoggedByName) {
    Audio::Play("tick");
    Audio::Loop("hum", true);
    Audio::Loop("hum", true);  // asked every frame while it lasts: one start
    Audio::Loop("hum", false);
    Audio::Loop("hum", true);
    EXPECT_EQ(log.Messages(LogLevel::Info), (std::vector<std::string>{"sound: tick", "sound: hum", "sound: hum"}));
    Audio::Play("tock");
    Audio::Play("tock");
    EXPECT_EQ(log.Messages(LogLevel::Warning), std::vector<std::string>{"No sound named tock"}) << "said once";
}

TEST_F(AudioEngineTest, ASoundAskedForTooSoonAgainIsLetGo) {
    for (int frame = 0; frame < 12; ++frame) {
        Audio::Play("tick", 1.0f, 4);
        audio.EndFrame();
    }
    // With a spacing of 4 frames the sound starts on frames 0, 4 and 8, and the other nine
    // requests are dropped.
    EXPECT_EQ(log.Count("sound: tick"), 3);
}

TEST_F(AudioEngineTest, PausesAreCountedAndASceneChangeStopsItsLoops) {
    Audio::Loop("hum", true);
    EXPECT_TRUE(Heard(0.05));
    Audio::Pause();
    Audio::Pause();
    EXPECT_FALSE(Heard(0.05));
    Audio::Resume();
    EXPECT_FALSE(Heard(0.05)) << "one pause is still on";
    Audio::Resume();
    Audio::Resume();  // one too many changes nothing
    EXPECT_TRUE(Heard(0.05));
    audio.StopLoops();
    // The result is ignored on purpose: this stretch lets the stopped loop die away, and the next
    // one must be silent.
    Heard(0.05);
    EXPECT_FALSE(Heard(0.05));
}

TEST_F(AudioEngineTest, AMissingSoundfontMeansNoMusicAndOneWarning) {
    audio.OpenMusic("/no/such/soundfont.sf2");
    audio.Music("menu");
    audio.Music("woodcut");
    // Opening the file and asking for two tracks give one warning between them, not one per
    // request.
    ASSERT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
    // rfind with position 0 matches at the start or not at all, so this checks the prefix and
    // leaves the rest of the message free.
    EXPECT_EQ(log.Messages(LogLevel::Warning)[0].rfind("No music: ", 0), 0u) << log.Messages(LogLevel::Warning)[0];
    EXPECT_FALSE(Heard(0.1));
    Audio::Play("tick");
    EXPECT_TRUE(Heard(0.05)) << "effects play on";
}

TEST_F(AudioEngineTest, WithoutMixingNothingIsMadeButTheLogIsTheSame) {
    AudioEngine quiet(Table, {}, false);
    Audio::Use(&quiet);
    Audio::Play("tick");
    Audio::Loop("hum", true);
    EXPECT_FALSE(quiet.mixing());
    EXPECT_EQ(log.Messages(LogLevel::Info), (std::vector<std::string>{"sound: tick", "sound: hum"}));
    // The buffer is filled with 7 beforehand, so zeros prove that Render writes silence and does
    // not just leave the buffer alone.
    std::vector<std::int16_t> out(200, 7);
    quiet.Render(out.data(), 100);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 0; }));
}
}  // namespace
