// Music handed in from outside (the browser build decodes pre-rendered tunes): a tune is silent
// until its loop arrives, then plays through the mixer like a rendered one, under the player's
// music volume; one that could not be had stays silent.

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioFormat.h"
#include "engine/log/Debug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
class ProvidedMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        audio.ExpectProvidedMusic();
    }

    bool Heard() {
        std::vector<std::int16_t> out(2048 * AudioFormat::Channels);
        audio.Render(out.data(), 2048);
        return std::any_of(out.begin(), out.end(), [](std::int16_t s) { return s != 0; });
    }

    // A second of a steady level: any sample of it is heard.
    static std::vector<float> Loop() { return std::vector<float>(AudioFormat::SampleRate * AudioFormat::Channels, 0.25f); }

    AudioEngine audio{{}, {Tune{"menu", 100.0f, 16, {}}, Tune{"woodcut", 126.0f, 16, {}}}, true};
};

TEST_F(ProvidedMusicTest, ATuneIsSilentUntilItsLoopArrivesThenPlaysUnderTheMusicVolume) {
    audio.Apply({});
    audio.Music("menu");
    audio.EndFrame();
    EXPECT_FALSE(Heard());
    audio.ProvideTune("woodcut", Loop());
    audio.EndFrame();
    EXPECT_FALSE(Heard()) << "another scene's tune does not play in this one";
    audio.ProvideTune("menu", Loop());
    audio.EndFrame();
    EXPECT_TRUE(Heard());
    audio.Apply({.musicMuted = true});
    for (int i = 0; i < 30; ++i) {  // past any fade of the change
        Heard();
    }
    EXPECT_FALSE(Heard());
}

TEST_F(ProvidedMusicTest, ATuneThatCouldNotBeHadStaysSilentAndTheOthersPlay) {
    audio.Apply({});
    audio.ProvideTune("woodcut", {});
    audio.ProvideTune("menu", Loop());
    audio.Music("woodcut");
    audio.EndFrame();
    EXPECT_FALSE(Heard());
    audio.Music("menu");
    audio.EndFrame();
    EXPECT_TRUE(Heard());
}
}  // namespace
