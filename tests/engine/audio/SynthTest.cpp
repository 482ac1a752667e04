// Sounds made from numbers: as long as asked, at the pitch asked, the same every time.

#include "engine/audio/AudioFormat.h"
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr int Rate = AudioFormat::SampleRate;

int RisingZeroCrossings(const std::vector<float>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i) {
        n += s[i - 1] < 0.0f && s[i] >= 0.0f ? 1 : 0;
    }
    return n;
}

TEST(SynthTest, ToneLastsAsAskedAndSweepsItsPitch) {
    const Tone tone{.wave = Wave::Sine, .startHz = 1000, .endHz = 250, .at = 0.1f, .seconds = 0.4f, .release = 0.0f};
    const std::vector<float> s = Synthesise({tone}, Rate);
    ASSERT_EQ(s.size(), static_cast<size_t>(0.5 * Rate));
    EXPECT_TRUE(std::all_of(s.begin(), s.begin() + Rate / 10, [](float x) { return x == 0.0f; })) << "starts at .at";
    // Over the first and the last 20 ms: about 1000 Hz falling to about 250 Hz.
    const size_t start = Rate / 10;
    EXPECT_NEAR(RisingZeroCrossings(s, start, start + Rate / 50), 20, 2);
    EXPECT_NEAR(RisingZeroCrossings(s, s.size() - Rate / 50, s.size()), 5, 1);
}

TEST(SynthTest, TheSameTonesGiveTheSameSamplesAndStayInRange) {
    const std::vector<Tone> tones = {{.wave = Wave::Noise, .seconds = 0.2f, .lowpassHz = 2000},
                                     {.wave = Wave::Saw, .startHz = 300, .endHz = 900, .seconds = 0.2f, .noise = 0.3f}};
    const std::vector<float> a = Synthesise(tones, Rate);
    EXPECT_EQ(a, Synthesise(tones, Rate));
    EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](float x) { return std::abs(x) <= 2.0f; }));
    EXPECT_GT(*std::max_element(a.begin(), a.end()), 0.1f);
}
// The strength of `hz` in `s`, against a full-scale sine (Goertzel).
double LevelDb(const std::vector<float>& s, double hz) {
    const double w = 2.0 * 3.14159265358979323846 * hz / Rate;
    double re = 0.0, im = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        // A Hann window keeps the neighbours of a strong harmonic out of a quiet bin.
        const double hann = 0.5 - 0.5 * std::cos(2.0 * 3.14159265358979323846 * static_cast<double>(i) / static_cast<double>(s.size()));
        re += s[i] * hann * std::cos(w * static_cast<double>(i));
        im += s[i] * hann * std::sin(w * static_cast<double>(i));
    }
    return 20.0 * std::log10(std::sqrt(re * re + im * im) / (0.25 * static_cast<double>(s.size())) + 1e-12);
}

// A square of 1900 Hz drawn with sharp edges folds its harmonics above 24 kHz back down (to
// 23.3, 19.5, 15.7, 11.9 kHz, ...): none of those is to be heard, each under -60 dB.
TEST(SynthTest, SquaresAndSawsFoldNothingBack) {
    for (const Wave wave : {Wave::Square, Wave::Saw}) {
        const Tone tone{.wave = wave, .startHz = 1900, .endHz = 1900, .seconds = 0.2f, .attack = 0.0f, .release = 0.0f};
        const std::vector<float> s = Synthesise({tone}, Rate);
        const double fundamental = LevelDb(s, 1900);
        EXPECT_GT(fundamental, -6.0);
        for (int k = 13; k <= 25; ++k) {
            const double image = std::abs(48000.0 - 1900.0 * k);
            if (std::fmod(image, 1900.0) < 50.0 || std::fmod(image, 1900.0) > 1850.0) {
                continue;  // falls on a true harmonic
            }
            EXPECT_LT(LevelDb(s, image) - fundamental, -60.0) << "image of harmonic " << k << " at " << image << " Hz";
        }
    }
}
}  // namespace
