// The vegetable game headless: a whole level played by its bot, and a level left running for ten
// minutes of game time with the can pouring, to see that the drops stay bounded.

#include "bots/GrowItBot.h"
#include "engine/host/LevelReport.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "scenes/BuildOrder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// A GrowIt level with the bot at the controls, from the load to the win.
struct BotLevel {
    BotLevel(std::uint64_t seed) {
        LogSinks::SetStderr(false);
        RegisterGameScenes(engine);
        Random::InitState(seed);
        listener = LevelReport::AddListener([this](const std::string&, bool won) { ended = won ? 1 : -1; });
        hook = engine.AddFrameStartHook([this] {
            // Once the level is over, the bot would go on to the next game: keep the garden, and
            // let go of whatever the bot held when the last vegetable went in.
            if (ended == 0) {
                bot->Think(engine, engine.input());
            } else if (!letGo) {
                engine.input().PointerUp();
                letGo = true;
            }
        });
        engine.LoadSceneNow("GrowIt");
    }
    ~BotLevel() {
        engine.RemoveFrameStartHook(hook);
        LevelReport::RemoveListener(listener);
    }

    // The drops in the garden now, and every drop the pool has made.
    int LiveDrops() {
        int live = 0;
        if (const GameObject* pool = Water()) {
            for (const Transform* drop : pool->transform().children()) {
                live += drop->gameObject().activeInHierarchy() ? 1 : 0;
            }
        }
        return live;
    }
    int MadeDrops() {
        const GameObject* pool = Water();
        return pool != nullptr ? pool->transform().childCount() : 0;
    }
    // The parent of the pool's drops.
    GameObject* Water() {
        if (!water) {
            water = engine.scene().Find("Water");
        }
        return water.Get();
    }

    ScopedPlayerPrefs prefs;
    Engine engine;
    std::unique_ptr<Bot> bot = MakeGrowItBot();
    int ended = 0;  // 1 won, -1 lost
    bool letGo = false;
    Ref<GameObject> water;
    int listener = 0;
    int hook = 0;
};

constexpr double LevelLimitSeconds = 120.0;

// Seed by seed, one level from load to win: how many times faster than real time it plays.
void BM_GrowItLevelByBot(benchmark::State& state) {
    double gameSeconds = 0.0;
    double slowestLevel = 0.0;
    int won = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        BotLevel level(seed);
        seed = seed % 20 + 1;
        while (level.ended == 0 && level.engine.time().time < LevelLimitSeconds) {
            level.engine.Step();
        }
        gameSeconds += level.engine.time().time;
        slowestLevel = std::max(slowestLevel, level.engine.time().time);
        won += level.ended == 1 ? 1 : 0;
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["levels_won"] = won;
    state.counters["longest_level_game_s"] = slowestLevel;
}
BENCHMARK(BM_GrowItLevelByBot)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The bot wins, then the level is left open with the can pouring ten drops a second until ten
// minutes of game time have passed. The drops return to their pool a few seconds after they are
// placed, so the number in the garden, and of drops ever made, stays flat.
void BM_GrowItTenMinuteLevelDrops(benchmark::State& state) {
    constexpr double LevelSeconds = 600.0;
    int mostLive = 0;
    int made = 0;
    double gameSeconds = 0.0;
    for (auto _ : state) {
        BotLevel level(1);
        while (level.engine.time().time < LevelSeconds) {
            level.engine.Step();
            mostLive = std::max(mostLive, level.LiveDrops());
        }
        made = level.MadeDrops();
        gameSeconds += level.engine.time().time;
    }
    state.counters["most_live_drops"] = mostLive;
    state.counters["drops_made"] = made;
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GrowItTenMinuteLevelDrops)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
