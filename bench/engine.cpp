/*
 * Times engine steps over a thousand frame handlers and over a thousand waiting coroutines, then
 * the cost of starting a single coroutine. Each benchmark loads a scene of its own into a fresh
 * engine. The two per-frame ones step a few frames before reading the allocation count, to leave
 * start-up work out, then report allocations per frame and time per handler or resume.
 */
#include "AllocationCounter.h"

#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {
class Spinner : public Component {
public:
    float angle = 0.0f;
    void Update() override { angle += Time::deltaTime(); }
};

// The count must match the 1000.0 that turns frames into handler calls in the benchmark below.
void BuildThousand(Scene& s) {
    for (int i = 0; i < 1000; ++i) {
        s.CreateGameObject("spinner").AddComponent<Spinner>();
    }
}

// One frame of a steady scene of 1,000 objects, each with a frame handler.
void BM_FrameOfThousandObjects(benchmark::State& state) {
    LogSinks::SetStderr(false);
    Engine engine;
    engine.AddScene("Bench", BuildThousand);
    engine.LoadSceneNow("Bench");
    engine.StepFrames(10);
    const long long before = AllocationCounter::Now();
    long long frames = 0;
    for (auto _ : state) {
        engine.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCounter::Now() - before) / static_cast<double>(frames);
    // Rate and invert together give seconds per handler call: 1,000 frames in 0.02 s are 1,000,000
    // calls, so 2e-8 s, shown as 20n.
    state.counters["ns_per_handler"] = benchmark::Counter(
        static_cast<double>(frames) * 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfThousandObjects)->Unit(benchmark::kMicrosecond);

class FrameWaiter : public Component {
public:
    // Never finishes by itself: each resume runs round the loop to the next wait, so resuming it
    // creates no new coroutine.
    Routine Loop() {
        while (true) {
            co_await NextFrame{};
        }
    }
    void Start() override {
        for (int i = 0; i < 1000; ++i) {
            StartRoutine(Loop());
        }
    }
};

// Resuming 1,000 routines that each wait one frame; the per-resume cost is the figure.
void BM_RoutineResume(benchmark::State& state) {
    LogSinks::SetStderr(false);
    Engine engine;
    engine.AddScene("Bench", [](Scene& s) { s.CreateGameObject("w").AddComponent<FrameWaiter>(); });
    engine.LoadSceneNow("Bench");
    engine.StepFrames(3);
    const long long before = AllocationCounter::Now();
    long long frames = 0;
    for (auto _ : state) {
        engine.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCounter::Now() - before) / static_cast<double>(frames);
    state.counters["ns_per_resume"] = benchmark::Counter(
        static_cast<double>(frames) * 1000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

class Starter : public Component {
public:
    // Static, so the coroutine holds no pointer to the component.
    static Routine Once() { co_await NextFrame{}; }
};

// Starting a routine (its frame allocation included) that runs to its first wait.
void BM_RoutineStart(benchmark::State& state) {
    LogSinks::SetStderr(false);
    Engine engine;
    engine.AddScene("Bench", [](Scene& s) { s.CreateGameObject("s").AddComponent<Starter>(); });
    engine.LoadSceneNow("Bench");
    auto* s = engine.scene().FindObjectOfType<Starter>();
    int n = 0;
    for (auto _ : state) {
        s->StartRoutine(Starter::Once());
        // Started routines wait for a later frame, so after every 1,000 starts the clock stops and
        // the engine steps to run them on; otherwise the backlog would grow with the iteration
        // count.
        if (++n == 1000) {
            state.PauseTiming();
            engine.Step();
            engine.Step();
            n = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RoutineStart);
}  // namespace
