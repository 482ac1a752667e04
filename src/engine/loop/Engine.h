#pragma once

#include "engine/input/Input.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneHost.h"
#include "engine/time/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

class Scene;
class Component;

// The engine: the scene list, the loaded scene and the frame. One runs at a time; the one
// constructed last is the current one until it is destroyed. It is the host its scenes see.
class Engine final : public SceneHost {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Scenes in build order: the first registered has build index 0.
    void AddScene(const std::string& name, SceneBuilder builder);
    int SceneCount() const { return static_cast<int>(sceneList.size()); }
    std::optional<int> BuildIndexOf(const std::string& name) const;
    const std::string& SceneNameAt(int buildIndex) const;

    // Loads at once (start-up, tests). False, with an error on the log, for an unknown scene.
    bool LoadSceneNow(const std::string& name);
    bool LoadSceneNow(int buildIndex);
    // Loads after the current frame; an unknown scene logs an error and changes nothing.
    bool RequestLoad(const std::string& name);
    bool RequestLoad(int buildIndex);

    Scene& scene() const override;
    bool HasScene() const override { return activeScene != nullptr; }
    // Goes up by one with every scene load, a reload of the same scene included.
    long long SceneLoadCount() const override { return sceneLoads; }
    // Transform versions (Transform::version) handed out during the last frame's physics steps:
    // a transform whose version lies in (first, second] was last moved on the fixed step, so the
    // window draws it between its steps rather than its frames. Equal when no step ran.
    std::pair<std::uint64_t, std::uint64_t> FixedStepVersions() const { return fixedStepVersions; }

    // One frame of `dt` game seconds and `realDt` real seconds (clamped after a stall).
    void Frame(double dt, double realDt);
    // One frame of the fixed frame time.
    void Step() { Frame(fixedFrameTime, fixedFrameTime); }
    void StepFrames(int frames);
    // Runs whole frames until `seconds` of run time (real time: game time, and the time a hold
    // kept it still) have passed.
    void RunFor(double seconds);

    // Paused (a pause panel is up) and held (an advertisement covers the game) frames run less
    // than a played one: docs/ENGINE.md, "Played, held and paused frames", is the table of what
    // each runs. Only a host that shows a pause panel (the window) sets `pauseAllowed`; elsewhere
    // SetPaused(true) does nothing, so a headless replay of a window session plays straight
    // through its pauses.
    void SetPaused(bool paused);
    bool paused() const { return pausedNow; }
    bool pauseAllowed = false;

    // Holds happen headless too, so a recorded window session and its headless replay hold at the
    // same frames. Holds nest; each Hold is ended by ReleaseHold with its id (an unknown id does
    // nothing); a scene load ends them all.
    int Hold();
    void ReleaseHold(int id);
    bool held() const { return !holds.empty(); }

    // Hooks run in the order added; which frames run them, and where in the frame: the table in
    // docs/ENGINE.md.
    int AddFrameStartHook(std::function<void()> hook);
    void RemoveFrameStartHook(int id);
    int AddFrameEndHook(std::function<void()> hook);
    void RemoveFrameEndHook(int id);
    // The tick of what holds the game (an advertisement's countdown of real seconds): a
    // frame-start hook by its own name, since a held frame runs no updates to tick in.
    int AddHoldTick(std::function<void()> tick) { return AddFrameStartHook(std::move(tick)); }
    void RemoveHoldTick(int id) { RemoveFrameStartHook(id); }

    TimeState& time() override { return clock; }
    InputState& input() { return inputState; }
    RoutineScheduler& routines() override { return *scheduler; }

    double fixedFrameTime = 1.0 / 60.0;
    double maxFrameTime = 0.25;

private:
    void Install();
    void DoLoad(int buildIndex);
    // The systems every scene has, given to it before its builder runs.
    static void InstallSystems(Scene& s);
    void PausedFrame();
    void HeldFrame(double realDt);
    // One more frame: `dt` of game time (0 while held) and `realDt` of real time.
    void AdvanceClock(double dt, double realDt);
    struct Hook;
    static void RunHooks(const std::vector<Hook>& hooks);

    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::vector<SceneEntry> sceneList;
    std::unique_ptr<Scene> activeScene;
    std::optional<int> pendingLoad;
    TimeState clock;
    InputState inputState;
    std::unique_ptr<RoutineScheduler> scheduler;
    double accumulator = 0.0;
    long long sceneLoads = 0;
    std::pair<std::uint64_t, std::uint64_t> fixedStepVersions{0, 0};
    bool pausedNow = false;
    std::vector<int> holds;
    int nextHoldId = 1;
    struct Hook {
        int id;
        std::function<void()> fn;
    };
    std::vector<Hook> startHooks;
    std::vector<Hook> endHooks;
    int nextHookId = 1;
    SceneHost* previous = nullptr;
};

// What game code calls to change scenes.
namespace SceneManager {
void LoadScene(const std::string& name);
void LoadScene(int buildIndex);
Scene& GetActiveScene();
int sceneCountInBuildSettings();
}  // namespace SceneManager
