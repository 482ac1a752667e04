// The tufts of a sheep rise in pitch as it empties: the player hears a sheep coming to its end,
// and the next sheep starts low again.

#include "app/GameBots.h"
#include "bots/BotRegistry.h"
#include "engine/audio/Audio.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/host/LevelReport.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "scenes/BuildOrder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
class HeardSounds : public AudioSink {
public:
    void Play(std::string_view sound, const SoundCue& cue) override { heard.push_back({std::string(sound), cue.pitch}); }
    void Loop(std::string_view, bool) override {}
    void Music(std::string_view) override {}
    void StopLoops() override {}
    void Pause() override {}
    void Resume() override {}
    struct Heard {
        std::string sound;
        float pitch;
    };
    std::vector<Heard> heard;
};

TEST(ShaveSoundsTest, TuftsRiseAsASheepEmpties) {
    LogSinks::SetStderr(false);
    ScopedPlayerPrefs prefs;
    PlayerPrefs::SetInt("AdConsent", 2);
    HeardSounds sounds;
    AudioSink* previous = Audio::Use(&sounds);
    Random::InitState(1);
    Engine engine;
    RegisterGameScenes(engine);
    RegisterGameBots();
    std::unique_ptr<Bot> bot = BotRegistry::Create("SheepShave");
    ASSERT_NE(bot, nullptr);
    std::optional<bool> won;
    const int listener = LevelReport::AddListener([&](const std::string&, bool w) { won = w; });
    engine.AddFrameStartHook([&] { bot->Think(engine, engine.input()); });
    engine.LoadSceneNow("SheepShave");
    while (!won && engine.time().time < 120.0) {
        engine.Step();
    }
    LevelReport::RemoveListener(listener);
    Audio::Use(previous);
    ASSERT_TRUE(won.value_or(false));

    // Sheep by sheep (a bleat ends each): its tufts from low to high.
    std::vector<std::vector<float>> sheep(1);
    for (const auto& h : sounds.heard) {
        if (h.sound == "tuft-pop") {
            sheep.back().push_back(h.pitch);
        } else if (h.sound == "bleat") {
            sheep.emplace_back();
        }
    }
    int shorn = 0;
    for (const std::vector<float>& tufts : sheep) {
        if (tufts.size() < 5) {
            continue;  // the tail after the last sheep
        }
        ++shorn;
        EXPECT_LT(tufts.front(), 1.15f);
        EXPECT_GT(tufts.back(), 1.3f);
        EXPECT_GT(tufts.back(), tufts[tufts.size() / 2]);
    }
    EXPECT_GE(shorn, 2);
}
}  // namespace
