// Sounds made ready to mix: loops that join without a click.

#include "engine/audio/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// A loop's seam is as smooth as its middle: no jump where its end meets its start.
TEST(SoundBankTest, ALoopJoinsItsEndToItsStartWithoutAJump) {
    const SoundBank bank({{"buzz",
                           {Tone{.wave = Wave::Saw, .startHz = 120, .endHz = 120, .seconds = 0.5f, .attack = 0.0f,
                                 .release = 0.0f, .lowpassHz = 1800, .noise = 0.1f}},
                           0.5f, 1, true}});
    const std::vector<float>& s = bank.Clip(0).samples;
    ASSERT_EQ(s.size(), 24000u);
    float largestStep = 0.0f;
    for (size_t i = 1; i < s.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    }
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep * 1.5f);
}
}  // namespace
