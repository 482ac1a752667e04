#include "AllocationCounter.h"

#include "bots/DropItBot.h"
#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "core/pool/ObjectPool.h"
#include "engine/host/LevelReport.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "game/dropit/FruitController.h"
#include "game/dropit/FruitSpawner.h"
#include "game/dropit/Thrower.h"
#include "scenes/BuildOrder.h"
#include "support/ReturningPlayer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

// A whole headless level of the fruit game, played by its bot from the scene load to the win:
// how many seconds of game time one second of wall time runs.
void BM_DropItLevelByBot(benchmark::State& state) {
    LogSinks::SetStderr(false);
    ScopedPlayerPrefs prefs;
    AnswerTheAdQuestion();
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Engine engine;
        RegisterGameScenes(engine);
        Random::InitState(seed++);
        std::unique_ptr<Bot> bot = MakeDropItBot();
        bool won = false;
        const int listener = LevelReport::AddListener([&](const std::string&, bool w) { won = w; });
        engine.AddFrameStartHook([&] { bot->Think(engine, engine.input()); });
        const auto start = std::chrono::steady_clock::now();
        engine.LoadSceneNow("DropIt");
        while (!won && engine.time().time < 120.0) {
            engine.Step();
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += engine.time().time;
        LevelReport::RemoveListener(listener);
        // The winning catch took a fast fruit out of the world in this frame; tearing the scene
        // down before the next physics step trips over its stale contact in the physics layer.
        engine.RunFor(0.1);
        if (!won) {
            state.SkipWithError("the bot did not win within 120 s");
            break;
        }
    }
    state.counters["game_s_per_level"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["game_s_per_wall_s"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
}
BENCHMARK(BM_DropItLevelByBot)->Unit(benchmark::kMillisecond)->UseRealTime();

// One spawn and one catch in the real scene, once the pools have grown: the waiting fruit is
// dropped into its own basket, and the throw brings the next one. Counts the fruit copies the
// pools make (0 once warm) and the heap allocations of a cycle.
void BM_DropItSpawnCatchCycle(benchmark::State& state) {
    LogSinks::SetStderr(false);
    ScopedPlayerPrefs prefs;
    AnswerTheAdQuestion();
    Engine engine;
    RegisterGameScenes(engine);
    Random::InitState(5);
    engine.LoadSceneNow("DropIt");
    Scene& scene = engine.scene();

    long long copies = 0;
    ObjectPool& pool = *scene.FindObjectOfType<ObjectPool>();
    for (Pool& p : pool.pools) {
        const PrefabRef original = p.prefab;
        p.prefab = MakePrefab(original->name, [original, &copies](GameObject& root) {
            ++copies;
            original->build(root);
        });
    }
    // Spawning goes on past the eighth catch, so the cycle can repeat as long as it is timed.
    FruitSpawner& spawner = *scene.FindObjectOfType<FruitSpawner>();
    Thrower& thrower = *scene.FindObjectOfType<Thrower>();
    engine.RunFor(2.0);  // the caption, then the first fruit
    EventAggregation::EventAggregator::Unsubscribe<OnFinish>(&spawner, &FruitSpawner::GameOver);

    struct CatchCounter {
        long long count = 0;
        void Heard() { ++count; }
    } catches;
    EventAggregation::EventAggregator::Subscribe<OnCatchFruit>(&catches, &CatchCounter::Heard);

    const auto cycle = [&] {
        FruitController& fruit = *thrower.ActiveFruit();
        const std::string basket = fruit.gameObject().name + "Catcher";
        fruit.transform().SetPosition(scene.Find(basket)->transform().position() + Vector3{0.0f, 1.3f, 0.0f});
        fruit.Fly(Vector3::zero());
        EventAggregation::EventAggregator::Publish<OnThrowFruit>();
        const long long caught = catches.count + 1;
        const double spawnedBy = engine.time().time + FruitSpawner::SpawnDelay + 0.02;
        // The caught fruit may come straight back as the next one, so wait for both events.
        while (catches.count < caught || engine.time().time < spawnedBy) {
            engine.Step();
        }
    };
    for (int i = 0; i < 20; ++i) {
        cycle();
    }
    const long long copiesBefore = copies;
    const long long allocsBefore = AllocationCounter::Now();
    long long cycles = 0;
    for (auto _ : state) {
        cycle();
        ++cycles;
    }
    state.counters["copies_per_cycle"] = static_cast<double>(copies - copiesBefore) / static_cast<double>(cycles);
    state.counters["allocs_per_cycle"] =
        static_cast<double>(AllocationCounter::Now() - allocsBefore) / static_cast<double>(cycles);
    state.counters["copies_in_warmup"] = static_cast<double>(copiesBefore);
}
BENCHMARK(BM_DropItSpawnCatchCycle)->Unit(benchmark::kMicrosecond);

}  // namespace
