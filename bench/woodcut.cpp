/*
 * Times the wood-cut game at two scales: a whole level driven by its bot, and one swing step of
 * the attack bar. The level run repeats setup, load and play inside the timed loop, with a fresh
 * engine each time, and steps frames until a level report listener sets a flag. The swing run
 * loads the scene once and then calls the bar directly, so the rest of the engine's frame is not
 * measured.
 */
#include "AllocationCounter.h"

#include "bots/WoodCutBot.h"
#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/host/LevelReport.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "game/woodcut/AttackBar.h"
#include "scenes/BuildOrder.h"
#include "support/ReturningPlayer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One headless wood-cut level from scene load to the win panel, played by the bot. The rate
// counter is game seconds simulated per wall-clock second.
void BM_WoodCutLevelPlayedByBot(benchmark::State& state) {
    LogSinks::SetStderr(false);
    double gameSeconds = 0.0;
    long long levels = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        ScopedPlayerPrefs prefs;
        AnswerTheAdQuestion();
        Engine engine;
        RegisterGameScenes(engine);
        Random::InitState(seed);
        // Seeds run from 1 to 20 and start over (1 gives 2, 20 gives 1), so long runs replay the
        // same twenty.
        seed = seed % 20 + 1;
        bool ended = false;
        // Refers to this iteration's flag, so it is removed below before the flag goes out of
        // scope, on a timeout too.
        const int listener = LevelReport::AddListener([&ended](const std::string&, bool) { ended = true; });
        std::unique_ptr<Bot> bot = MakeWoodCutBot();
        engine.AddFrameStartHook([&] { bot->Think(engine, engine.input()); });
        engine.LoadSceneNow("WoodCut");
        // The limit is in game time, so a stuck bot ends in an error instead of an endless loop.
        while (!ended && engine.time().time < 120.0) {
            engine.Step();
        }
        gameSeconds += engine.time().time;
        ++levels;
        LevelReport::RemoveListener(listener);
        if (!ended) {
            state.SkipWithError("the level did not end within 120 s");
            break;
        }
    }
    // Three levels of 40 game seconds in 2 measured seconds give a rate of 60 here and 40 per
    // level below.
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s_per_level"] = gameSeconds / static_cast<double>(levels);
}
BENCHMARK(BM_WoodCutLevelPlayedByBot)->Unit(benchmark::kMillisecond);

// The attack bar's swing: one physics step of the rolling bar (slider move, turn, label update).
void BM_AttackBarSwingStep(benchmark::State& state) {
    LogSinks::SetStderr(false);
    ScopedPlayerPrefs prefs;
    Engine engine;
    RegisterGameScenes(engine);
    engine.LoadSceneNow("WoodCut");
    engine.Step();
    AttackBar* bar = engine.scene().FindObjectOfType<AttackBar>();
    EventAggregation::EventAggregator::Publish<OnStartGame>();
    for (int i = 0; i < 200; ++i) {
        bar->FixedUpdate();  // warm up: the labels reach their longest text
    }
    const long long before = AllocationCounter::Now();
    long long steps = 0;
    for (auto _ : state) {
        bar->FixedUpdate();
        ++steps;
    }
    benchmark::DoNotOptimize(bar->slider->value());
    state.counters["allocs_per_step"] =
        static_cast<double>(AllocationCounter::Now() - before) / static_cast<double>(steps);
}
BENCHMARK(BM_AttackBarSwingStep);

}  // namespace
