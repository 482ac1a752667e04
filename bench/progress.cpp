/*
 * Measures what it costs to pass a progress update to its listeners, first through a bare channel
 * and then through scene bars, and what a frame costs while bars sit idle. Each benchmark builds
 * its listeners first, reads AllocationCounter just before the timed loop and divides the growth
 * by its own loop count, so setup allocations stay out of the figure. The bars listen on
 * BenchBar's static channels, so the scene holding them is loaded before those channels are
 * invoked.
 */
#include "AllocationCounter.h"

#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/progress/ProgressChannel.h"
#include "game/progress/SceneLineProgressBar.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
struct Counter {
    long long total = 0;
    void Hear(const UpdateData<Counter>& data) { total += static_cast<long long>(data.CurrentValue); }
};

// One invoke of a channel with N handlers; the figure that matters is allocs_per_invoke (0).
void BM_ChannelInvoke(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    // Sized once and never grown: the channel is given pointers to the elements, and a
    // reallocation would leave them dangling.
    std::vector<Counter> owners(n);
    ProgressChannel<UpdateData<Counter>> channel;
    for (Counter& c : owners) {
        channel.Add(&c, &Counter::Hear);
    }
    const UpdateData<Counter> data{1.0f};
    // One invoke before the count is read, so that anything allocated only the first time is not
    // charged to the loop.
    channel.Invoke(data);
    const long long before = AllocationCounter::Now();
    long long invokes = 0;
    for (auto _ : state) {
        channel.Invoke(data);
        ++invokes;
    }
    state.counters["allocs_per_invoke"] =
        static_cast<double>(AllocationCounter::Now() - before) / static_cast<double>(invokes);
    // Rate and invert together give elapsed time divided by handler calls: 1,000 invokes of 64
    // handlers in 128 microseconds are 64,000 calls, or 2 ns each.
    state.counters["ns_per_handler"] = benchmark::Counter(static_cast<double>(invokes) * static_cast<double>(n),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(owners.front().total);
}
BENCHMARK(BM_ChannelInvoke)->Arg(1)->Arg(8)->Arg(64)->Arg(1024);

class BenchBar : public SceneLineProgressBar<BenchBar> {};

void BuildBars(Scene& s, int count) {
    for (int i = 0; i < count; ++i) {
        GameObject& go = s.CreateGameObject("Bar");
        Image& image = go.AddComponent<Image>();
        go.AddComponent<BenchBar>().progressBarImage = &image;
    }
}

// A game's update reaching N scene bars of one type (check, fill) short of the finish.
void BM_LineBarUpdate(benchmark::State& state) {
    LogSinks::SetStderr(false);
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    engine.AddScene("Bench", [n](Scene& s) { BuildBars(s, n); });
    engine.LoadSceneNow("Bench");
    BenchBar::InitializeProgress.Invoke({0.0f, 1000.0f, 0.0f});
    UpdateData<BenchBar> update{0.0f};
    const long long before = AllocationCounter::Now();
    long long invokes = 0;
    for (auto _ : state) {
        // Cycles through 0 to 998, so each update differs from the one before yet stays below the
        // 1000 passed to InitializeProgress.
        update.CurrentValue = static_cast<float>(invokes % 999);
        BenchBar::UpdateProgress.Invoke(update);
        ++invokes;
    }
    state.counters["allocs_per_invoke"] =
        static_cast<double>(AllocationCounter::Now() - before) / static_cast<double>(invokes);
}
BENCHMARK(BM_LineBarUpdate)->Arg(1)->Arg(16);

// A frame of a scene holding 100 idle bars: the bars themselves add nothing per frame.
void BM_FrameWithIdleBars(benchmark::State& state) {
    LogSinks::SetStderr(false);
    Engine engine;
    engine.AddScene("Bench", [](Scene& s) { BuildBars(s, 100); });
    engine.LoadSceneNow("Bench");
    // Three frames first, so that start-up work is not counted as the cost of idling.
    engine.StepFrames(3);
    const long long before = AllocationCounter::Now();
    long long frames = 0;
    for (auto _ : state) {
        engine.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCounter::Now() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameWithIdleBars)->Unit(benchmark::kMicrosecond);
}  // namespace
