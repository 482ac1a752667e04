#pragma once

#include <memory>

class Scene;

// Advances the scene's tweens and animators once a frame, in game time.
class AnimationSystem {
public:
    explicit AnimationSystem(Scene& scene);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void Advance(float dt);

    struct Impl;
    Impl& impl() const { return *pimpl; }

private:
    std::unique_ptr<Impl> pimpl;
};
