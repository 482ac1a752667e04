// Tunes through FluidSynth: a loop exactly as long as its beats, heard, the same every time.

#include "engine/audio/AudioFormat.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/MusicRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
TEST(MusicRendererTest, ATuneBecomesALoopOfItsBeats) {
    std::string error;
    auto renderer = MusicRenderer::Open(FindSoundfont(), error);
    if (!renderer) {
        GTEST_SKIP() << "no music here: " << error;
    }
    // Two bars at 120 bpm: 4 seconds, a note ringing over the end into the next round.
    const Tune tune{"test", 120.0f, 8, {{0, 0, 100, {{0.0f, 1.0f, 60, 100}, {7.0f, 2.0f, 67, 100}}}}};
    const std::vector<float> loop = renderer->Render(tune);
    ASSERT_EQ(loop.size(), static_cast<size_t>(4 * AudioFormat::SampleRate * 2));
    EXPECT_NEAR(Loudness::Integrated(loop.data(), loop.size() / 2, AudioFormat::SampleRate), MusicRenderer::TuneLoudness, 0.1)
        << "every tune as loud as the next";
    // A quiet tune and a loud one of the same notes come out alike.
    Tune soft = tune;
    soft.parts[0].volume = 40;
    const std::vector<float> quiet = renderer->Render(soft);
    EXPECT_NEAR(Loudness::Integrated(quiet.data(), quiet.size() / 2, AudioFormat::SampleRate), MusicRenderer::TuneLoudness, 0.1);
    EXPECT_GT(std::abs(loop[200]), 0.0f) << "the last note still rings at the top of the loop";
    auto again = MusicRenderer::Open(FindSoundfont(), error);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Render(tune), loop) << "another renderer";
    EXPECT_EQ(renderer->Render(tune), loop) << "the same renderer after another tune";
}

TEST(MusicRendererTest, AMissingSoundfontIsAnErrorNotACrash) {
    std::string error;
    EXPECT_EQ(MusicRenderer::Open("/no/such/font.sf2", error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(MusicRenderer::Open("", error), nullptr);
}
}  // namespace
