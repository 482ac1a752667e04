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
}  // namespace
