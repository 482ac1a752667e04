/*
 * Runs one loaded scene frame by frame and swaps it for another at fixed points. Frame takes one
 * of three paths (paused, held or played), and a request made through RequestLoad waits in
 * pendingLoad until that path reaches its DoLoad, so a scene is not destroyed while its own code
 * runs. The clock, the input state and the log's clock are process-wide pointers into one engine;
 * Install sets them, and the destructor gives them back to the host that was current before.
 */
#include "engine/loop/Engine.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/log/Debug.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "engine/scene/Transform.h"

#include <algorithm>

Engine::Engine() : scheduler(std::make_unique<RoutineScheduler>(clock)) {
    previous = CurrentSlot();
    CurrentSlot() = this;
    Install();
}

Engine::~Engine() {
    // The scene goes first, by hand: members die in reverse order of declaration, which would
    // destroy the scheduler and the clock before the scene that reaches them through its host.
    activeScene.reset();
    scheduler->StopEverything();
    if (CurrentSlot() == this) {
        CurrentSlot() = previous;
        if (previous != nullptr) {
            // Every host is an engine.
            static_cast<Engine*>(previous)->Install();
        } else {
            // With no earlier host to hand over to, the globals are cleared, since they point at
            // members that are about to die.
            TimeDetail::Current() = nullptr;
            InputDetail::Current() = nullptr;
            LogSinks::SetClock(nullptr);
        }
    }
}

// Every host is an engine: the scene side sees it as the host, the rest as itself.
Engine& Engine::Current() { return static_cast<Engine&>(SceneHost::Current()); }

bool Engine::HasCurrent() { return SceneHost::HasCurrent(); }

// Called by the constructor, each Frame and each DoLoad, so with two engines alive the globals
// follow the one being run. The current slot is left alone.
void Engine::Install() {
    TimeDetail::Current() = &clock;
    InputDetail::Current() = &inputState;
    LogSinks::SetClock([this](long long& frame, double& t) {
        frame = clock.frame;
        t = clock.inFixedStep ? clock.fixedTime : clock.time;
    });
}

// A name already registered gets the new builder and keeps its build index; only a new name is
// appended.
void Engine::AddScene(const std::string& name, SceneBuilder builder) {
    for (auto& e : sceneList) {
        if (e.name == name) {
            e.builder = std::move(builder);
            return;
        }
    }
    sceneList.push_back({name, std::move(builder)});
}

std::optional<int> Engine::BuildIndexOf(const std::string& name) const {
    for (size_t i = 0; i < sceneList.size(); ++i) {
        if (sceneList[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

// A negative index turns into a huge size_t, so at() throws for it just as for one past the end.
const std::string& Engine::SceneNameAt(int buildIndex) const { return sceneList.at(static_cast<size_t>(buildIndex)).name; }

namespace {
void ReportUnknown(const std::string& what) {
    Debug::LogError("Scene " + what +
                    " couldn't be loaded because it is not in the build order; the current scene stays.");
}
}  // namespace

bool Engine::RequestLoad(const std::string& name) {
    const auto idx = BuildIndexOf(name);
    if (!idx) {
        ReportUnknown("'" + name + "'");
        return false;
    }
    // A later valid request in the same frame replaces this one; a rejected request leaves it
    // standing.
    pendingLoad = *idx;
    return true;
}

bool Engine::RequestLoad(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        ReportUnknown("with build index " + std::to_string(buildIndex));
        return false;
    }
    pendingLoad = buildIndex;
    return true;
}

bool Engine::LoadSceneNow(const std::string& name) {
    const auto idx = BuildIndexOf(name);
    if (!idx) {
        ReportUnknown("'" + name + "'");
        return false;
    }
    DoLoad(*idx);
    return true;
}

bool Engine::LoadSceneNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        ReportUnknown("with build index " + std::to_string(buildIndex));
        return false;
    }
    DoLoad(buildIndex);
    return true;
}

void Engine::DoLoad(int buildIndex) {
    Install();
    pausedNow = false;
    holds.clear();
    // Cleared before the builder runs, so a load requested by the builder or by StartScene stays
    // pending for a later frame.
    pendingLoad.reset();
    // The old scene is torn down before the new one is constructed; assigning over it below would
    // have both alive at once.
    activeScene.reset();
    scheduler->Compact();
    const auto& entry = sceneList.at(static_cast<size_t>(buildIndex));
    activeScene = std::make_unique<Scene>(*this, entry.name, buildIndex);
    InstallSystems(*activeScene);
    ++sceneLoads;
    if (entry.builder) {
        entry.builder(*activeScene);
    }
    activeScene->StartScene();
}

void Engine::InstallSystems(Scene& s) {
    s.physicsWorld = s.AddSystem(std::make_unique<PhysicsWorld>(s));
    s.animationSystem = s.AddSystem(std::make_unique<AnimationSystem>(s));
    s.uiSystem = s.AddSystem(std::make_unique<UiSystem>(s));
}

Scene& Engine::scene() const {
    if (!activeScene) {
        throw std::logic_error("No scene is loaded");
    }
    return *activeScene;
}

// Start and end hooks draw ids from one counter, so an id passed to the wrong Remove method
// matches nothing.
int Engine::AddFrameStartHook(std::function<void()> hook) {
    startHooks.push_back({nextHookId, std::move(hook)});
    return nextHookId++;
}

void Engine::RemoveFrameStartHook(int id) {
    startHooks.erase(std::remove_if(startHooks.begin(), startHooks.end(), [id](const Hook& h) { return h.id == id; }),
                     startHooks.end());
}

int Engine::AddFrameEndHook(std::function<void()> hook) {
    endHooks.push_back({nextHookId, std::move(hook)});
    return nextHookId++;
}

void Engine::RemoveFrameEndHook(int id) {
    endHooks.erase(std::remove_if(endHooks.begin(), endHooks.end(), [id](const Hook& h) { return h.id == id; }),
                   endHooks.end());
}

// Resuming works whatever pauseAllowed says; only pausing needs it.
void Engine::SetPaused(bool paused) { pausedNow = paused && pauseAllowed; }

// Neither the clock nor the hooks run here. The UI still gets the pointer, and a load it requests
// is done here because the end of a played frame isn't reached.
void Engine::PausedFrame() {
    inputState.BeginFrame();
    if (!activeScene) {
        return;
    }
    activeScene->ui().ProcessPointer(inputState);
    if (pendingLoad) {
        DoLoad(*pendingLoad);
    }
}

// The size is read again on each pass, so a hook added by a hook runs in the same round.
void Engine::RunHooks(const std::vector<Hook>& hooks) {
    for (size_t i = 0; i < hooks.size(); ++i) {
        // A copy: a hook may add another (an advertisement opened by it), which can move the list.
        const std::function<void()> fn = hooks[i].fn;
        fn();
    }
}

int Engine::Hold() {
    holds.push_back(nextHoldId);
    return nextHoldId++;
}

void Engine::ReleaseHold(int id) { holds.erase(std::remove(holds.begin(), holds.end(), id), holds.end()); }

// A held frame passes 0 as dt: the frame number and real time go on while game time stands still.
// A negative realDt counts as 0.
void Engine::AdvanceClock(double dt, double realDt) {
    clock.frame += 1;
    clock.time += dt;
    clock.deltaTime = dt;
    clock.realTime += realDt > 0.0 ? realDt : 0.0;
}

void Engine::HeldFrame(double realDt) {
    AdvanceClock(0.0, realDt);
    RunHooks(startHooks);
    inputState.BeginFrame();
    if (!activeScene) {
        return;
    }
    Scene& s = *activeScene;
    s.ui().ProcessPointer(inputState);
    s.ProcessDestroys(clock.time, false);
    if (pendingLoad) {
        DoLoad(*pendingLoad);
    }
    RunHooks(endHooks);
}

void Engine::Frame(double dt, double realDt) {
    Install();
    if (pausedNow) {
        PausedFrame();
        return;
    }
    if (!holds.empty()) {
        HeldFrame(realDt);
        return;
    }
    // Limits how many fixed steps a stall can cause: with the default limit, a dt of 2 seconds
    // becomes 0.25. realDt is not limited.
    if (dt > maxFrameTime) {
        dt = maxFrameTime;
    }
    if (dt < 0.0) {
        dt = 0.0;
    }
    AdvanceClock(dt, realDt);

    RunHooks(startHooks);
    inputState.BeginFrame();
    if (!activeScene) {
        return;
    }
    // This reference is used up to the load at the end, so scene code called below must change
    // scenes with RequestLoad, not LoadSceneNow.
    Scene& s = *activeScene;
    s.RunPendingStarts();
    s.ui().ProcessPointer(inputState);
    s.physics().ProcessPointer(inputState);

    accumulator += dt;
    fixedStepVersions.first = Transform::LatestVersion();
    // Example with fixedDelta 0.02 and frames of 1/60: the first frame gathers 0.0167 and runs no
    // step, and the next five run one each. On the sixth the sum is 0.02 but for rounding, and the
    // 1e-9 keeps that step from slipping a frame.
    while (accumulator >= clock.fixedDelta - 1e-9) {
        accumulator -= clock.fixedDelta;
        clock.fixedTime += clock.fixedDelta;
        clock.inFixedStep = true;
        s.CallFixedUpdates();
        s.physics().Step(static_cast<float>(clock.fixedDelta));
        clock.fixedSteps += 1;
        scheduler->ResumeAfterFixedStep();
        clock.inFixedStep = false;
    }
    // The tolerance can leave a remainder just below zero.
    if (accumulator < 0.0) {
        accumulator = 0.0;
    }
    fixedStepVersions.second = Transform::LatestVersion();

    // A second pass, for whatever the pointer handling and the fixed steps left pending, ahead of
    // the updates.
    s.RunPendingStarts();
    s.CallUpdates();
    scheduler->ResumeFramePhase();
    s.animation().Advance(static_cast<float>(dt));
    scheduler->ResumeEndOfFrame();
    s.ProcessDestroys(clock.time, false);
    scheduler->Compact();
    if (pendingLoad) {
        DoLoad(*pendingLoad);
    }
    // Runs after the load, so end hooks already see the new scene.
    RunHooks(endHooks);
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        Step();
    }
}

void Engine::RunFor(double seconds) {
    // The 1e-9 absorbs rounding: 0.05 seconds at 1/60 is three frames, not a fourth for a tiny
    // remainder.
    const double end = clock.realTime + seconds - 1e-9;
    while (clock.realTime < end) {
        Step();
    }
}

namespace SceneManager {
void LoadScene(const std::string& name) { Engine::Current().RequestLoad(name); }
void LoadScene(int buildIndex) { Engine::Current().RequestLoad(buildIndex); }
Scene& GetActiveScene() { return Engine::Current().scene(); }
int sceneCountInBuildSettings() { return Engine::Current().SceneCount(); }
}  // namespace SceneManager
