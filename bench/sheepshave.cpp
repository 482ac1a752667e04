// The shearing game's speed: a whole level played headless by its bot, and the machine's work in
// one frame on a sheep of 600 wool pieces.

#include "AllocationCounter.h"

#include "bots/SheepShaveBot.h"
#include "core/events/EventAggregator.h"
#include "core/events/EventAggregatorCleaner.h"
#include "core/events/Events.h"
#include "core/services/ServiceLocator.h"
#include "engine/camera/Camera.h"
#include "engine/host/LevelReport.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObjects.h"
#include "game/sheepshave/Shave.h"
#include "game/sheepshave/ShaveController.h"
#include "game/sheepshave/ShaveMachine.h"
#include "game/sheepshave/SheepShaveProgressBar.h"
#include "game/sheepshave/SheepTemplate.h"
#include "scenes/BuildOrder.h"
#include "support/ReturningPlayer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// The "SheepShave" level from its load to the win, the bot shearing; the figure that matters is
// game_s_per_wall_s. Each seed draws its own number of sheep.
void BM_BotPlayedLevel(benchmark::State& state) {
    LogSinks::SetStderr(false);
    const auto seed = static_cast<std::uint64_t>(state.range(0));
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        ScopedPlayerPrefs prefs;
        AnswerTheAdQuestion();
        Engine engine;
        RegisterGameScenes(engine);
        Random::InitState(seed);
        std::unique_ptr<Bot> bot = MakeSheepShaveBot();
        bool ended = false;
        const int listener = LevelReport::AddListener([&](const std::string&, bool) { ended = true; });
        engine.AddFrameStartHook([&] { bot->Think(engine, engine.input()); });
        const auto start = std::chrono::steady_clock::now();
        engine.LoadSceneNow("SheepShave");
        while (!ended && engine.time().time < 180.0) {
            engine.Step();
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += engine.time().time;
        LevelReport::RemoveListener(listener);
        if (!ended) {
            state.SkipWithError("the bot did not win within 180 s");
            break;
        }
    }
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    state.counters["game_s_per_level"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BotPlayedLevel)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

// A sheep of `pieces` wool pieces standing still at the shearing point, the machine and the wool
// bar, in play. The pointer rests on the middle of the sheep.
class MachineBench {
public:
    explicit MachineBench(int pieces) {
        LogSinks::SetStderr(false);
        engine.AddScene("MachineBench", [pieces](Scene& s) {
            s.CreateGameObject("Cleaner").AddComponent<EventAggregatorCleaner>();
            s.CreateGameObject("ServiceLocator").AddComponent<ServiceLocator>();
            GameObject& camera = s.CreateGameObject("Main Camera");
            camera.tag = "MainCamera";
            camera.transform().SetPosition({0.0f, 3.0f, -4.6f});
            camera.transform().SetEulerAngles({20.8f, 0.0f, 0.0f});
            camera.AddComponent<Camera>();
            GameObject& canvas = Ui::CreateCanvas(s, "Canvas");
            GameObject& bar = Ui::CreateObject(s, "WoolBar", canvas.transform());
            bar.AddComponent<SheepShaveProgressBar>().progressBarImage = &bar.AddComponent<Image>();

            GameObject& point = s.CreateGameObject("ShavePoint");
            ShaveController& queue = s.CreateGameObject("ShaveController").AddComponent<ShaveController>();
            queue.spawnPoint = point.transform();
            queue.shavePoint = point.transform();
            queue.donePoint = point.transform();
            SheepTemplateOptions sheep;
            sheep.woolPieces = pieces;
            sheep.turns = false;
            queue.sheepPrefab = MakeSheepPrefab(sheep);
            queue.stageCount = {3.0f, 3.0f};

            GameObject& clipper = s.CreateGameObject("Clipper");
            ShaveMachine& machine = s.CreateGameObject("ShaveMachine").AddComponent<ShaveMachine>();
            machine.shaveMachine = clipper.transform();
            machine.radius = 0.32f;
            machine.woolLayer = LayerMask::GetMask({"Wool"});
        });
        engine.LoadSceneNow("MachineBench");
        engine.Step();
        EventAggregation::EventAggregator::Publish<OnStartGame>();
        machine = engine.scene().FindObjectOfType<ShaveMachine>();
        sheep = &machine->currentSheep->gameObject();
    }

    // The pointer on the sheep's middle; the patch there is cut and its pieces have fallen away,
    // so the ray meets the bare sheep and the sphere finds nothing left to cut.
    void PointAtBareMiddle() {
        const Vector3 middle = sheep->transform().TransformPoint({0.0f, SheepBody::CentreHeight, 0.0f});
        const Vector3 screen = Camera::main()->WorldToScreenPoint(middle);
        engine.input().PointerMove(screen.x, screen.y);
        engine.RunFor(3.0);
    }

    Engine engine;
    Ref<ShaveMachine> machine;
    Ref<GameObject> sheep;
};

// What the machine does in a frame: the ray, the progress update when the ray meets the sheep, and
// the sphere overlap. The world has already been brought up to date this frame.
void BM_MachineFrame(benchmark::State& state) {
    MachineBench bench(static_cast<int>(state.range(0)));
    bench.PointAtBareMiddle();
    ShaveMachine& machine = *bench.machine;
    machine.Update();
    const long long before = AllocationCounter::Now();
    for (auto _ : state) {
        machine.Update();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCounter::Now() - before) / static_cast<double>(state.iterations());
    state.counters["wool_left"] = bench.sheep->transform().childCount();
}
BENCHMARK(BM_MachineFrame)->Arg(150)->Arg(600)->Unit(benchmark::kMicrosecond);

// The same, with the world's sync that the frame's first query pays for: every collider's place
// is checked, though nothing has moved.
void BM_MachineFrameWithSync(benchmark::State& state) {
    MachineBench bench(static_cast<int>(state.range(0)));
    bench.PointAtBareMiddle();
    ShaveMachine& machine = *bench.machine;
    PhysicsWorld& world = bench.engine.scene().physics();
    for (auto _ : state) {
        world.SyncTransforms();
        machine.Update();
    }
}
BENCHMARK(BM_MachineFrameWithSync)->Arg(150)->Arg(600)->Unit(benchmark::kMicrosecond);

// The same on a sheep that has turned since the last frame, as every sheep does: each wool piece's
// collider is moved in the world before the queries.
void BM_MachineFrameTurningSheep(benchmark::State& state) {
    MachineBench bench(static_cast<int>(state.range(0)));
    bench.PointAtBareMiddle();
    ShaveMachine& machine = *bench.machine;
    PhysicsWorld& world = bench.engine.scene().physics();
    Transform& sheep = bench.sheep->transform();
    // A frame's turn at 0.6 radians per second, back and forth so the patch stays under the pointer.
    const float step = 0.6f / 60.0f * 57.2957795f;
    float sign = 1.0f;
    for (auto _ : state) {
        sheep.SetRotation((Quaternion::AngleAxis(sign * step, Vector3::up()) * sheep.rotation()).Normalized());
        sign = -sign;
        world.SyncTransforms();
        machine.Update();
    }
}
BENCHMARK(BM_MachineFrameTurningSheep)->Arg(150)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace
