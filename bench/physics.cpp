#include "AllocationCounter.h"

#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

namespace {
void BuildRestingSpheres(Scene& s) {
    GameObject& ground = s.CreateGameObject("Ground");
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider>().size = {100.0f, 1.0f, 100.0f};
    for (int i = 0; i < 500; ++i) {
        GameObject& ball = s.CreateGameObject("ball");
        ball.transform().SetPosition({static_cast<float>(i % 25) * 0.6f - 7.5f, 0.25f, static_cast<float>(i / 25) * 0.6f - 6.0f});
        ball.AddComponent<SphereCollider>().radius = 0.25f;
        ball.AddComponent<Rigidbody>();
    }
}

// One physics step of 500 spheres resting on the ground, kept awake so each step does the full
// narrowphase and solve (waking them is part of the figure, and small).
void BM_StepOf500RestingSpheresAwake(benchmark::State& state) {
    LogSinks::SetStderr(false);
    Engine engine;
    engine.AddScene("Bench", BuildRestingSpheres);
    engine.LoadSceneNow("Bench");
    engine.RunFor(1.0);
    std::vector<Rigidbody*> bodies = engine.scene().FindObjectsOfType<Rigidbody>();
    PhysicsWorld& world = engine.scene().physics();
    for (auto _ : state) {
        for (Rigidbody* rb : bodies) {
            rb->WakeUp();
        }
        world.Step(0.02f);
    }
    state.counters["bodies"] = static_cast<double>(world.BodyCount());
}
BENCHMARK(BM_StepOf500RestingSpheresAwake)->Unit(benchmark::kMicrosecond);

// The same once the spheres have fallen asleep, as they do after two seconds of rest; the
// contacts are still reported every step.
void BM_StepOf500RestingSpheresAsleep(benchmark::State& state) {
    LogSinks::SetStderr(false);
    Engine engine;
    engine.AddScene("Bench", BuildRestingSpheres);
    engine.LoadSceneNow("Bench");
    engine.RunFor(4.0);
    PhysicsWorld& world = engine.scene().physics();
    const long long before = AllocationCounter::Now();
    long long steps = 0;
    for (auto _ : state) {
        world.Step(0.02f);
        ++steps;
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(AllocationCounter::Now() - before) / static_cast<double>(steps);
}
BENCHMARK(BM_StepOf500RestingSpheresAsleep)->Unit(benchmark::kMicrosecond);

// 2,000 small static spheres on the "Wool" layer in a block 6 x 3 x 3, 0.3 apart.
void BuildStaticBlock(Scene& s) {
    const int wool = LayerMask::NameToLayer("Wool");
    for (int i = 0; i < 2000; ++i) {
        GameObject& g = s.CreateGameObject("wool");
        g.layer = wool;
        g.transform().SetPosition({static_cast<float>(i % 20) * 0.3f, static_cast<float>((i / 20) % 10) * 0.3f,
                                   static_cast<float>(i / 200) * 0.3f});
        g.AddComponent<SphereCollider>().radius = 0.05f;
    }
}

const std::array<Vector3, 8> Probes = {Vector3{1.0f, 1.0f, 1.0f}, Vector3{3.0f, 0.5f, 2.0f}, Vector3{5.5f, 2.5f, 0.2f},
                                       Vector3{0.2f, 2.0f, 2.7f}, Vector3{2.5f, 1.5f, 1.5f}, Vector3{4.0f, 0.1f, 0.9f},
                                       Vector3{1.7f, 2.9f, 2.2f}, Vector3{-1.0f, 1.0f, 1.0f}};

// A sphere of radius 0.5 (about 20 colliders inside) among the 2,000, into a buffer: what the sheep
// game does every frame.
void BM_OverlapSphereAmong2000Statics(benchmark::State& state) {
    LogSinks::SetStderr(false);
    Engine engine;
    engine.AddScene("Bench", BuildStaticBlock);
    engine.LoadSceneNow("Bench");
    engine.Step();
    const int mask = LayerMask::GetMask({"Wool"});
    std::array<Collider*, 128> buffer{};
    size_t i = 0;
    long long found = 0;
    long long queries = 0;
    Physics::OverlapSphereNonAlloc(Probes[0], 0.5f, buffer, mask);  // warms the scratch lists
    const long long before = AllocationCounter::Now();
    for (auto _ : state) {
        found += Physics::OverlapSphereNonAlloc(Probes[i++ % Probes.size()], 0.5f, buffer, mask);
        ++queries;
    }
    state.counters["found_per_query"] = static_cast<double>(found) / static_cast<double>(queries);
    state.counters["allocs_per_query"] =
        static_cast<double>(AllocationCounter::Now() - before) / static_cast<double>(queries);
}
BENCHMARK(BM_OverlapSphereAmong2000Statics)->Unit(benchmark::kMicrosecond);

// A ray into the block from outside, nearest hit only.
void BM_RaycastAmong2000Statics(benchmark::State& state) {
    LogSinks::SetStderr(false);
    Engine engine;
    engine.AddScene("Bench", BuildStaticBlock);
    engine.LoadSceneNow("Bench");
    engine.Step();
    size_t i = 0;
    long long hits = 0;
    long long rays = 0;
    for (auto _ : state) {
        // Aimed at a collider's centre from above and aside, through the block.
        const int k = static_cast<int>((i++ * 397) % 2000);
        const Vector3 target{static_cast<float>(k % 20) * 0.3f, static_cast<float>((k / 20) % 10) * 0.3f,
                             static_cast<float>(k / 200) * 0.3f};
        const Vector3 from{target.x + 2.0f, target.y + 10.0f, target.z - 1.5f};
        RaycastHit hit;
        hits += Physics::Raycast(from, target - from, hit, 100.0f) ? 1 : 0;
        ++rays;
    }
    state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(rays);
}
BENCHMARK(BM_RaycastAmong2000Statics)->Unit(benchmark::kMicrosecond);

// Bringing 2,000 resting statics up to date, as each step and each frame's first query do.
void BM_SyncOf2000RestingStatics(benchmark::State& state) {
    LogSinks::SetStderr(false);
    Engine engine;
    engine.AddScene("Bench", BuildStaticBlock);
    engine.LoadSceneNow("Bench");
    engine.Step();
    PhysicsWorld& world = engine.scene().physics();
    for (auto _ : state) {
        world.SyncTransforms();
    }
}
BENCHMARK(BM_SyncOf2000RestingStatics)->Unit(benchmark::kMicrosecond);

// A sheep carrying 600 wool colliders turns every frame, so every one of them moves each step.
void BM_StepWith600MovingStatics(benchmark::State& state) {
    LogSinks::SetStderr(false);
    Engine engine;
    engine.AddScene("Bench", [](Scene& s) {
        GameObject& sheep = s.CreateGameObject("sheep");
        sheep.AddComponent<BoxCollider>().size = {2.0f, 1.2f, 1.0f};
        for (int i = 0; i < 600; ++i) {
            GameObject& w = s.CreateGameObject("wool", &sheep.transform());
            const float a = static_cast<float>(i) * 0.1f;
            w.transform().SetLocalPosition({std::cos(a) * 1.0f, static_cast<float>(i % 12) * 0.1f - 0.6f, std::sin(a) * 0.5f});
            w.AddComponent<SphereCollider>().radius = 0.08f;
        }
    });
    engine.LoadSceneNow("Bench");
    engine.Step();
    Transform& sheep = engine.scene().Find("sheep")->transform();
    PhysicsWorld& world = engine.scene().physics();
    for (auto _ : state) {
        sheep.Rotate({0.0f, 0.7f, 0.0f});
        world.Step(0.02f);
    }
}
BENCHMARK(BM_StepWith600MovingStatics)->Unit(benchmark::kMicrosecond);
}  // namespace
