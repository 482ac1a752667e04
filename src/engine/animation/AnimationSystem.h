#pragma once

#include "engine/scene/SceneSystem.h"
#include <memory>

class Animator;
class Scene;
class TweenPool;

// The tweens and animators of one scene; it dies with the scene (handles to its tweens then read
// as inactive). Advanced once a frame by the engine, after the routines of the frame: tweens first,
// in the order they were made, then animators, in the order they were activated.
class AnimationSystem final : public SceneSystem {
public:
    explicit AnimationSystem(Scene& scene);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // dt is the frame's game time step. Both tweens and animators count time on the engine clock
    // itself, the one routine waits use, so a tween, a state and a wait of the same length that
    // start together end in the same frame.
    void Advance(float dt);

    TweenPool& tweens() const;

    // Animators register themselves while active and enabled.
    void AddAnimator(Animator& animator);
    void RemoveAnimator(Animator& animator);

    struct Impl;
    Impl& impl() const { return *pimpl; }

private:
    std::unique_ptr<Impl> pimpl;
};
