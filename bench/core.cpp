/*
 * Times two ways of publishing an event to ten listeners, and one get and return on an object
 * pool, with heap allocations per operation beside the time. Each benchmark does its setup first,
 * reads the allocation count, runs the timed loop and divides the difference by its own loop
 * count. The publish benchmarks share the static event aggregator, so each clears it before
 * subscribing and again after measuring.
 */
#include "AllocationCounter.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "core/pool/ObjectPool.h"
#include "core/services/ServiceLocator.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <array>

using EventAggregation::EventAggregator;
using EventAggregation::IEventBase;

namespace {

struct Counter {
    int hits = 0;
    void Simple() { ++hits; }
    // The cast is unchecked, so this handler may only be subscribed to OnAddingScore.
    void Typed(IEventBase* e) { hits += static_cast<OnAddingScore*>(e)->Value; }
};

// Parameterless publish of one event type to 10 member-function listeners.
void BM_PublishSimpleTenListeners(benchmark::State& state) {
    EventAggregator::Reset();
    std::array<Counter, 10> counters{};
    for (Counter& c : counters) {
        EventAggregator::Subscribe<OnFinish>(&c, &Counter::Simple);
    }
    // Read after the subscriptions, so what they allocate stays out of the figure.
    const long long before = AllocationCounter::Now();
    long long publishes = 0;
    for (auto _ : state) {
        EventAggregator::Publish<OnFinish>();
        ++publishes;
    }
    benchmark::DoNotOptimize(counters);
    // Counted per publish, not per listener: one allocation for each of the ten listeners would
    // read 10.
    state.counters["allocs_per_publish"] =
        static_cast<double>(AllocationCounter::Now() - before) / static_cast<double>(publishes);
    // The aggregator was given pointers into the array on this stack frame, so the subscriptions
    // must go before the array does.
    EventAggregator::Reset();
}
BENCHMARK(BM_PublishSimpleTenListeners);

// Publish with an event object to 10 typed listeners.
void BM_PublishTypedTenListeners(benchmark::State& state) {
    EventAggregator::Reset();
    std::array<Counter, 10> counters{};
    for (Counter& c : counters) {
        EventAggregator::Subscribe<OnAddingScore>(&c, &Counter::Typed);
    }
    OnAddingScore score;
    score.Value = 1;
    const long long before = AllocationCounter::Now();
    long long publishes = 0;
    for (auto _ : state) {
        EventAggregator::Publish(score);
        ++publishes;
    }
    benchmark::DoNotOptimize(counters);
    state.counters["allocs_per_publish"] =
        static_cast<double>(AllocationCounter::Now() - before) / static_cast<double>(publishes);
    EventAggregator::Reset();
}
BENCHMARK(BM_PublishTypedTenListeners);

// A warmed-up pool: one GetObject plus one ReturnObject of a small template with a child.
// allocs_per_get_return must read 0.
void BM_PoolGetAndReturn(benchmark::State& state) {
    LogSinks::SetStderr(false);
    Engine engine;
    engine.AddScene("Bench", [](Scene& s) {
        s.CreateGameObject("ServiceLocator").AddComponent<ServiceLocator>();
        GameObject& parent = s.CreateGameObject("Texts");
        ObjectPool& pool = s.CreateGameObject("ObjectPool").AddComponent<ObjectPool>();
        pool.pools.push_back(Pool{&parent.transform(), MakePrefab("DamageText", [](GameObject& root) {
                                      root.name = "DamageText";
                                      root.scene().CreateGameObject("Label", &root.transform());
                                  }),
                                  "DamageText", {}});
    });
    engine.LoadSceneNow("Bench");
    LogSinks::SetStderr(false);
    ObjectPool* pool = ServiceLocator::Instance().Get<ObjectPool>();
    // Made once, so building the string is not part of a timed round.
    const std::string tag = "DamageText";
    // Each object goes back before the next is asked for, so one at most is out at a time, just as
    // in the timed loop.
    for (int i = 0; i < 16; ++i) {
        pool->ReturnObject(pool->GetObject(tag));
    }
    const long long before = AllocationCounter::Now();
    long long rounds = 0;
    for (auto _ : state) {
        GameObject& text = pool->GetObject(tag);
        pool->ReturnObject(text);
        ++rounds;
    }
    // Read before the counter's entry is made, as adding to that map may itself allocate.
    const long long allocations = AllocationCounter::Now() - before;
    state.counters["allocs_per_get_return"] = static_cast<double>(allocations) / static_cast<double>(rounds);
}
BENCHMARK(BM_PoolGetAndReturn);

}  // namespace
