// The loudness meter the mix is judged by, against the figures BS.1770 itself gives.

#include "engine/audio/Loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
constexpr int Rate = 48000;
constexpr double Pi = 3.14159265358979323846;

std::vector<float> Sine(double hz, double amplitude, double seconds, bool left, bool right) {
    const auto frames = static_cast<size_t>(seconds * Rate);
    std::vector<float> stereo(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        const auto x = static_cast<float>(amplitude * std::sin(2.0 * Pi * hz * static_cast<double>(i) / Rate));
        stereo[2 * i] = left ? x : 0.0f;
        stereo[2 * i + 1] = right ? x : 0.0f;
    }
    return stereo;
}

double Measure(const std::vector<float>& stereo) { return Loudness::Integrated(stereo.data(), stereo.size() / 2, Rate); }

TEST(LoudnessTest, ReadsTheStandardsOwnTones) {
    // A full-scale 997 Hz sine in one channel reads -3.01 LUFS; at -20 dBFS in both, -20.
    EXPECT_NEAR(Measure(Sine(997, 1.0, 5.0, true, false)), -3.01, 0.05);
    EXPECT_NEAR(Measure(Sine(997, 0.1, 5.0, true, true)), -20.0, 0.05);
    // The K weighting: a low hum counts for less than its level, the presence range for more.
    EXPECT_LT(Measure(Sine(40, 0.1, 5.0, true, true)), -20.5);
    EXPECT_GT(Measure(Sine(4000, 0.1, 5.0, true, true)), -19.0);
}

TEST(LoudnessTest, SilenceAndQuietStretchesAreGatedOut) {
    std::vector<float> tone = Sine(997, 0.1, 5.0, true, true);
    std::vector<float> withGaps = tone;
    withGaps.resize(withGaps.size() * 3, 0.0f);  // ten seconds of silence after it
    // Ungated the silence would pull it down 4.8 dB; only the blocks across the tone's end count.
    EXPECT_NEAR(Measure(withGaps), Measure(tone), 0.2);
    // A murmur 30 dB under the tone is under the relative gate too.
    const std::vector<float> murmur = Sine(997, 0.003, 10.0, true, true);
    tone.insert(tone.end(), murmur.begin(), murmur.end());
    EXPECT_NEAR(Measure(tone), -20.0, 0.2);
    EXPECT_EQ(Measure(std::vector<float>(Rate * 4, 0.0f)), Loudness::Silence);
}

TEST(LoudnessTest, AHighPassTakesTheLowsAndLeavesTheMids) {
    const auto mono = [](double hz) {
        std::vector<float> s(Rate);
        for (size_t i = 0; i < s.size(); ++i) {
            s[i] = static_cast<float>(std::sin(2.0 * Pi * hz * static_cast<double>(i) / Rate));
        }
        return s;
    };
    EXPECT_GT(Loudness::HighPassLoss(mono(80), Rate, 300.0), 20.0);
    EXPECT_NEAR(Loudness::HighPassLoss(mono(300), Rate, 300.0), 3.0, 0.3);
    EXPECT_LT(Loudness::HighPassLoss(mono(2000), Rate, 300.0), 0.2);
}
}  // namespace
