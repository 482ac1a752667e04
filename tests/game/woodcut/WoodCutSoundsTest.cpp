// Every action of the wood cut is heard: a swing on every tap that swings, a strike on every
// blow that meets the log in the disk phase, whether it cuts or not.

#include "bots/WoodCutBot.h"
#include "engine/audio/Audio.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/host/LevelReport.h"
#include "engine/time/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "scenes/BuildOrder.h"
#include "game/woodcut/PlayerAxe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
// Writes down every sound asked for, with its frame.
class HeardSounds : public AudioSink {
public:
    void Play(std::string_view sound, const SoundCue& cue) override {
        heard.push_back({Time::frameCount(), std::string(sound), cue.pan});
    }
    void Loop(std::string_view, bool) override {}
    void Music(std::string_view) override {}
    void StopLoops() override {}
    void Pause() override {}
    void Resume() override {}
    struct Heard {
        long long frame;
        std::string sound;
        float pan;
    };
    std::vector<Heard> heard;
    int Count(const std::string& sound, long long from = 0) const {
        return static_cast<int>(std::count_if(heard.begin(), heard.end(), [&](const Heard& h) {
            return h.sound == sound && h.frame >= from;
        }));
    }
};

class WoodCutSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        PlayerPrefs::SetInt("AdConsent", 2);
        previous = Audio::Use(&sounds);
        RegisterGameScenes(engine);
        Random::InitState(1);
        listener = LevelReport::AddListener([this](const std::string&, bool won) { this->won = won; });
        engine.AddFrameStartHook([this] {
            if (botPlays) {
                bot->Think(engine, engine.input());
            }
        });
        engine.LoadSceneNow("WoodCut");
    }
    void TearDown() override {
        LevelReport::RemoveListener(listener);
        Audio::Use(previous);
    }
    long long FallFrame() const {
        for (const auto& h : sounds.heard) {
            if (h.sound == "tree-fall") {
                return h.frame;
            }
        }
        return -1;
    }

    ScopedPlayerPrefs prefs;
    HeardSounds sounds;
    AudioSink* previous = nullptr;
    Engine engine;
    std::unique_ptr<Bot> bot = MakeWoodCutBot();
    bool botPlays = true;
    std::optional<bool> won;
    int listener = 0;
};

TEST_F(WoodCutSoundsTest, EveryBlowOfALevelIsHeard) {
    while (!won && engine.time().time < 120.0) {
        engine.Step();
    }
    ASSERT_TRUE(won.value_or(false));
    const long long fall = FallFrame();
    ASSERT_GT(fall, 0);
    // The tree: every swing reaches it, and every hit is a chop (the last of them fells it).
    EXPECT_EQ(sounds.Count("swing") - sounds.Count("swing", fall), sounds.Count("chop") - sounds.Count("chop", fall + 1));
    // The disks, swing by swing (a tap in the frame the tree falls swings the cutter's axe too;
    // one swing of the two): each meets the log once, heard as a strike, unless it glances off
    // a fail mark (a miss); each cut of a mark is heard as a chop within a struck swing.
    struct Swing {
        int strikes = 0;
        int misses = 0;
        int chops = 0;
    };
    std::vector<Swing> swings;
    long long lastSwing = -1;
    for (const auto& h : sounds.heard) {
        if (h.frame < fall) {
            continue;
        }
        if (h.sound == "swing" && h.frame != lastSwing) {
            swings.emplace_back();
            lastSwing = h.frame;
        } else if (!swings.empty()) {
            swings.back().strikes += h.sound == "strike" ? 1 : 0;
            swings.back().misses += h.sound == "miss" ? 1 : 0;
            swings.back().chops += h.sound == "chop" ? 1 : 0;
        }
    }
    EXPECT_GT(swings.size(), 4u);
    int strikes = 0;
    for (size_t i = 0; i < swings.size(); ++i) {
        const Swing& s = swings[i];
        strikes += s.strikes;
        EXPECT_LE(s.strikes, 1) << "swing " << i << ": one strike a swing";
        EXPECT_EQ(s.strikes + s.misses, 1) << "swing " << i << " is heard meeting the log or missing it";
        EXPECT_LE(s.chops, s.strikes) << "swing " << i << ": a cut is a blow on the log too";
    }
}

// A player hammering the screen in the disk phase cuts every swing short before it lands: each
// tap still swings, and each is heard.
TEST_F(WoodCutSoundsTest, HammeredTapsAreEachHeardAsASwing) {
    while (FallFrame() < 0 && engine.time().time < 60.0) {
        engine.Step();
    }
    ASSERT_GT(FallFrame(), 0);
    botPlays = false;
    engine.input().PointerUp();  // the bot may have been mid-press
    engine.RunFor(2.0);
    const int before = sounds.Count("swing");
    constexpr int Taps = 20;
    for (int i = 0; i < Taps; ++i) {
        engine.input().PointerDown(540.0f, 960.0f);
        engine.Step();
        engine.input().PointerUp();
        engine.RunFor(0.1);
    }
    EXPECT_EQ(sounds.Count("swing") - before, Taps);
}
}  // namespace
