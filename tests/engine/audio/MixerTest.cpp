// The mixer as the device and the WAV writer see it: voice limits, volumes, mutes, the limiter,
// loops and pauses, on a tiny bank of made-up sounds.

#include "engine/audio/AudioFormat.h"
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
Tone Steady(Wave wave, float hz, float seconds, float gain) {
    return Tone{.wave = wave, .startHz = hz, .endHz = hz, .seconds = seconds, .attack = 0.0f, .release = 0.0f,
                .gain = gain};
}

class MixerTest : public ::testing::Test {
protected:
    // "beep": a quiet half-second tone, four at once at most; "loud": a full-scale square;
    // "hum": a loop.
    SoundBank bank{{{"beep", {Steady(Wave::Sine, 440, 0.5f, 1.0f)}, 0.25f, 4, false},
                    {"loud", {Steady(Wave::Square, 220, 0.5f, 1.0f)}, 1.0f, 32, false},
                    {"hum", {Steady(Wave::Sine, 110, 0.1f, 0.5f)}, 1.0f, 1, true}}};
    Mixer mixer{bank};

    std::vector<std::int16_t> Render(double seconds) {
        const int frames = static_cast<int>(seconds * AudioFormat::SampleRate);
        std::vector<std::int16_t> out(static_cast<size_t>(frames) * 2);
        mixer.Render(out.data(), frames);
        return out;
    }
    static int Peak(const std::vector<std::int16_t>& samples) {
        int peak = 0;
        for (const std::int16_t s : samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        return peak;
    }
};

TEST_F(MixerTest, ASoundPastItsVoiceLimitTakesOverItsOldestVoice) {
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(mixer.Play(0));
    }
    EXPECT_EQ(mixer.VoicesOf(0), 4);
    // Forty loud ones fill every voice once and never more.
    for (int i = 0; i < 40; ++i) {
        mixer.Play(1);
    }
    EXPECT_EQ(mixer.ActiveVoices(), Mixer::MaxVoices);
    EXPECT_FALSE(mixer.Play(7)) << "an unknown sound plays nothing";
}

TEST_F(MixerTest, ManySoundsAtOnceStayUnderTheCeiling) {
    for (int i = 0; i < Mixer::MaxVoices; ++i) {
        mixer.Play(1);
    }
    const std::vector<std::int16_t> out = Render(0.3);
    EXPECT_LE(Peak(out), static_cast<int>(std::ceil(Mixer::Ceiling * 32767.0f)));
    EXPECT_GT(Peak(out), 20000) << "still loud, only limited";
}

TEST_F(MixerTest, VolumeScalesThePeakAndMuteIsDigitalSilence) {
    struct Case {
        float volume;
        double expectedPeak;  // of the beep at full volume: 0.25 * Master
    };
    const double full = 0.25 * Mixer::Master * 32767.0;
    for (const Case c : {Case{1.0f, full}, Case{0.5f, full / 2}, Case{0.1f, full / 10}}) {
        Mixer m(bank);
        m.SetVolumes(c.volume, 1.0f, false);
        m.Play(0);
        std::vector<std::int16_t> out(4800 * 2);
        m.Render(out.data(), 4800);
        EXPECT_NEAR(Peak(out), c.expectedPeak, 2.0) << "volume " << c.volume;
    }
    mixer.SetVolumes(0.0f, 0.0f, false);
    mixer.Play(0);
    mixer.Play(1);
    const std::vector<std::int16_t> out = Render(0.2);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 0; }));
}

TEST_F(MixerTest, AVolumeChangeGlidesInsteadOfJumping) {
    mixer.Play(1);
    Render(0.01);
    mixer.SetVolumes(0.0f, 1.0f);
    const std::vector<std::int16_t> out = Render(0.05);
    EXPECT_GT(std::abs(out[2]), 0) << "not cut off on the first sample";
    EXPECT_EQ(Peak({out.end() - 200, out.end()}), 0) << "silent a few milliseconds later";
}

TEST_F(MixerTest, ALoopRunsUntilStoppedThenFadesOut) {
    EXPECT_TRUE(mixer.StartLoop(2));
    EXPECT_TRUE(mixer.StartLoop(2));
    EXPECT_EQ(mixer.VoicesOf(2), 1) << "asked twice, sounding once";
    Render(1.0);  // ten times its length
    EXPECT_EQ(mixer.VoicesOf(2), 1);
    EXPECT_GT(Peak(Render(0.05)), 0);
    mixer.StopLoop(2);
    Render(0.05);
    EXPECT_EQ(mixer.VoicesOf(2), 0);
    EXPECT_EQ(Peak(Render(0.05)), 0);
}

// A loop of noise starts wherever its samples happen to be: it comes in over a few
// milliseconds instead of jumping there in one sample, and a voice that gives way fades too.
TEST(MixerEdgesTest, LoopsAndVoicesThatGiveWayFadeInsteadOfClicking) {
    const SoundBank bank({{"hiss", {Tone{.wave = Wave::Noise, .seconds = 0.2f, .attack = 0.0f, .release = 0.0f}}, 1.0f, 1, true},
                          {"tone", {Tone{.wave = Wave::Sine, .startHz = 100, .endHz = 100, .seconds = 0.5f, .attack = 0.0f,
                                         .release = 0.0f}},
                           1.0f, 1, false}});
    Mixer mixer(bank);
    mixer.StartLoop(0);
    std::vector<std::int16_t> out(480 * 2);
    mixer.Render(out.data(), 480);  // 10 ms
    int firstMs = 0;
    int later = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        (i < 96 ? firstMs : later) = std::max(i < 96 ? firstMs : later, std::abs(static_cast<int>(out[i])));
    }
    EXPECT_LT(firstMs, later / 3) << "the first millisecond is still coming in";
    mixer.StopLoop(0);
    std::vector<std::int16_t> rest(1440 * 2);
    mixer.Render(rest.data(), 1440);
    // The tone, cut short at its crest by a second play of itself: the old play fades out under
    // the new one instead of dropping from full to nothing.
    mixer.Play(1);
    std::vector<std::int16_t> a(4920 * 2);
    mixer.Render(a.data(), 4920);
    mixer.Play(1);
    std::vector<std::int16_t> b(480 * 2);
    mixer.Render(b.data(), 480);
    int largestStep = 0;
    for (size_t i = 2; i < b.size(); i += 2) {
        largestStep = std::max(largestStep, std::abs(b[i] - b[i - 2]));
    }
    EXPECT_GT(std::abs(a[a.size() - 2]), 20000) << "cut at its crest";
    EXPECT_LT(std::abs(b[0] - a[a.size() - 2]), 1000) << "no jump where the new play begins";
    EXPECT_LT(largestStep, 1000);
}

TEST_F(MixerTest, PausedIsSilentAndPicksUpWhereItWas) {
    mixer.Play(0);
    const std::vector<std::int16_t> before = Render(0.1);
    mixer.SetPaused(true);
    EXPECT_EQ(Peak(Render(1.0)), 0);
    EXPECT_EQ(mixer.VoicesOf(0), 1) << "a half-second sound outlives a second of pause";
    mixer.SetPaused(false);
    Mixer straight(bank);
    straight.Play(0);
    std::vector<std::int16_t> expected(9600 * 2);
    straight.Render(expected.data(), 9600);
    EXPECT_EQ(Render(0.1), std::vector<std::int16_t>(expected.begin() + 9600, expected.end()));
}

TEST_F(MixerTest, MusicLoopsRoundAndSitsUnderItsOwnVolume) {
    const std::vector<float> music = {0.5f, -0.5f, 0.25f, -0.25f};  // two frames
    mixer.SetMusic(music.data(), 2, 0.8f);
    mixer.SetVolumes(1.0f, 0.5f, false);
    EXPECT_LT(std::abs(Render(0.001)[0]), 100) << "fades in, no click";
    Render(Mixer::CrossfadeSeconds);
    const std::vector<std::int16_t> out = Render(0.001);
    const auto level = [](float x) { return static_cast<std::int16_t>(std::lrint(x * 0.8f * 0.5f * Mixer::Master * 32767.0f)); };
    EXPECT_EQ(std::abs(out[0]), std::abs(level(0.5f)));
    EXPECT_EQ(out[0] + out[2], level(0.5f) + level(0.25f)) << "its two frames, round and round";
    EXPECT_EQ(out[1], -out[0]);
    mixer.SetMusic(nullptr, 0);
    EXPECT_GT(Peak(Render(0.01)), 0) << "fades out";
    Render(Mixer::CrossfadeSeconds);
    EXPECT_EQ(Peak(Render(0.01)), 0);
}

// A new tune comes in as the old one goes: halfway, both sound at about half.
TEST_F(MixerTest, ANewTuneCrossfadesFromTheOld) {
    const std::vector<float> first(2 * 100, 0.5f);
    const std::vector<float> second(2 * 100, -0.5f);
    mixer.SetMusic(first.data(), 100);
    Render(Mixer::CrossfadeSeconds + 0.01);
    mixer.SetMusic(second.data(), 100);
    Render(Mixer::CrossfadeSeconds / 2);
    EXPECT_LT(std::abs(Render(0.001)[0]), 200) << "the two cancel halfway";
    Render(Mixer::CrossfadeSeconds);
    EXPECT_NEAR(Render(0.001)[0], -0.5 * Mixer::Master * 32767.0, 2.0) << "the new one alone";
}

// Under a sting the music steps back, and comes back after it.
TEST(MixerDuckTest, MusicStepsBackUnderASting) {
    const std::vector<SoundDef> table = {
        {"sting", {Tone{.wave = Wave::Sine, .startHz = 500, .endHz = 500, .seconds = 0.3f, .release = 0.0f}}, 0.001f, 1,
         false, 1, true}};
    const SoundBank bank(table);
    Mixer mixer(bank);
    const std::vector<float> music(2 * 100, 0.5f);
    mixer.SetMusic(music.data(), 100);
    std::vector<std::int16_t> out(48000 * 2);
    mixer.Render(out.data(), 24000);
    const int before = out[2 * 23999];
    mixer.Play(0);
    mixer.Render(out.data(), 9600);  // 0.2 s into the sting
    EXPECT_NEAR(out[2 * 9000], before * Mixer::DuckedMusic, 40);
    mixer.Render(out.data(), 48000);  // a second after it
    EXPECT_EQ(out[2 * 47000], before);
}
}  // namespace
