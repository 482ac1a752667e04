#pragma once

class RoutineScheduler;
class Scene;
struct TimeState;

// What a scene, its components and its systems ask of the engine that runs them: its routines,
// its clock and the scene it has loaded. The engine is the one host; this side of it lets the
// scene and its systems reach it without knowing the frame loop, which knows them.
class SceneHost {
public:
    // The host constructed last, until it is destroyed: the one running. Throws when none is.
    static SceneHost& Current();
    static bool HasCurrent();

    virtual RoutineScheduler& routines() = 0;
    virtual TimeState& time() = 0;
    virtual bool HasScene() const = 0;
    // Throws when no scene is loaded.
    virtual Scene& scene() const = 0;
    // Goes up by one with every scene load: what was found in one scene is stale when it moves.
    virtual long long SceneLoadCount() const = 0;

protected:
    SceneHost() = default;
    ~SceneHost() = default;
    SceneHost(const SceneHost&) = delete;
    SceneHost& operator=(const SceneHost&) = delete;
    // The running host's slot: the engine keeps it as hosts come and go.
    static SceneHost*& CurrentSlot();
};
