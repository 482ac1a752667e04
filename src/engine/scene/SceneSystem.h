#pragma once

// A system a scene owns (its physics world, its animations, its UI): given to the scene by the
// engine that loads it, and destroyed with it, after its objects, last given first.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;

protected:
    SceneSystem() = default;
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;
};
