#include "AllocationCounter.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "scenes/LevelFlowBuilder.h"

#include <benchmark/benchmark.h>

namespace {

void BuildFlowScene(Scene& s) {
    LevelFlowOptions options;
    options.stageCircles = true;
    AddLevelFlow(s, options);
}

// One frame of a level in play with nothing happening: what the level flow costs every frame.
void BM_LevelFlowIdleFrame(benchmark::State& state) {
    LogSinks::SetStderr(false);
    ScopedPlayerPrefs prefs;
    Engine engine;
    engine.AddScene("Bench", BuildFlowScene);
    engine.LoadSceneNow("Bench");
    engine.RunFor(4.0);  // past the caption and the main menu's slide
    const long long before = AllocationCounter::Now();
    long long frames = 0;
    for (auto _ : state) {
        engine.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCounter::Now() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_LevelFlowIdleFrame)->Unit(benchmark::kMicrosecond);

// Building and starting a scene of the level flow alone, as every level load does.
void BM_LevelFlowSceneLoad(benchmark::State& state) {
    LogSinks::SetStderr(false);
    ScopedPlayerPrefs prefs;
    Engine engine;
    engine.AddScene("Bench", BuildFlowScene);
    for (auto _ : state) {
        engine.LoadSceneNow("Bench");
        engine.Step();
    }
}
BENCHMARK(BM_LevelFlowSceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
