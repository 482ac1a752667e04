#pragma once

#include <memory>

class Scene;
class InputState;

// The scene's rigid-body world. The engine drives it; game code uses the components and the
// Physics queries instead.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step of dt seconds, then transforms written back, then events delivered.
    void Step(float dt);
    // Pointer press / drag / release on colliders, from the main camera through the pointer.
    void ProcessPointer(const InputState& input);

    struct Impl;
    Impl& impl() const { return *pimpl; }

private:
    std::unique_ptr<Impl> pimpl;
};
