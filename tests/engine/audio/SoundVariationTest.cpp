// Plays of a sound vary, from a generator of the sound's own seeded by the run's seed: two plays
// of a frequent sound differ, and the same seed gives the same samples again.

#include "game/audio/SoundTable.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioFormat.h"
#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
// `plays` plays of `sound`, each rendered alone for 0.3 s, with `seed`.
std::vector<std::vector<std::int16_t>> Plays(const char* sound, int plays, std::uint64_t seed) {
    LogSinks::SetStderr(false);
    AudioEngine engine(GameSounds(), {}, true);
    engine.SeedVariation(seed);
    std::vector<std::vector<std::int16_t>> out;
    for (int i = 0; i < plays; ++i) {
        engine.Play(sound, SoundCue{});
        std::vector<std::int16_t> buffer(static_cast<size_t>(0.3 * AudioFormat::SampleRate) * 2);
        engine.Render(buffer.data(), static_cast<int>(buffer.size() / 2));
        engine.EndFrame();
        out.push_back(std::move(buffer));
    }
    return out;
}

double Correlation(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b) {
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        ab += static_cast<double>(a[i]) * b[i];
        aa += static_cast<double>(a[i]) * a[i];
        bb += static_cast<double>(b[i]) * b[i];
    }
    return ab / std::sqrt(aa * bb + 1e-9);
}

TEST(SoundVariationTest, TwoPlaysOfAFrequentSoundDiffer) {
    for (const char* sound : {"chop", "strike", "tuft-pop", "catch-apple", "pick-up", "drop", "coin-tick"}) {
        const auto plays = Plays(sound, 2, 7);
        EXPECT_LT(Correlation(plays[0], plays[1]), 0.99) << sound << ": no two plays the same buffer";
    }
}

TEST(SoundVariationTest, TheSameSeedGivesTheSameSamplesAndAnotherSeedOthers) {
    const auto first = Plays("chop", 6, 42);
    EXPECT_EQ(first, Plays("chop", 6, 42));
    EXPECT_NE(first, Plays("chop", 6, 43));
}

// A sting is played in the key of the tune under it: the wood cut's tune is in G, a fourth
// under C, so its win sting is a third longer and lower.
TEST(SoundVariationTest, AStingKeepsToTheKeyOfTheTune) {
    LogSinks::SetStderr(false);
    const auto length = [](const char* tune) {
        Tune withKey{tune, 120.0f, 4, {}};
        withKey.key = std::string(tune) == "g" ? -5 : 0;
        AudioEngine engine(GameSounds(), {withKey}, true);
        engine.Music(tune);
        engine.Play("win", SoundCue{});
        std::vector<std::int16_t> out(static_cast<size_t>(2.0 * AudioFormat::SampleRate) * 2);
        engine.Render(out.data(), static_cast<int>(out.size() / 2));
        size_t last = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            last = out[i] != 0 ? i : last;
        }
        return static_cast<double>(last);
    };
    EXPECT_NEAR(length("g") / length("c"), std::pow(2.0, 5.0 / 12.0), 0.01);
}
}  // namespace
