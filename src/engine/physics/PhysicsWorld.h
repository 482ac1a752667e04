#pragma once

#include "engine/scene/SceneSystem.h"
#include <memory>

class Scene;
class InputState;

// The scene's rigid-body world (Bullet inside). The engine drives it; game code uses the
// components (Rigidbody, the colliders) and the Physics queries instead.
class PhysicsWorld final : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step of dt seconds: transforms moved by code reach the world, the world steps,
    // dynamic bodies' transforms are written back, then trigger and contact events are delivered.
    void Step(float dt);
    // Pointer press / drag / release on colliders, from the main camera through the pointer.
    void ProcessPointer(const InputState& input);
    // Brings every collider and body to where its transform is now. Steps and the first query of
    // each frame and of each physics step do this on their own.
    void SyncTransforms();

    // Colliders on two ignored layers pass through each other and report nothing; queries still
    // see both. This world's own setting, so it lasts as long as its scene: every scene starts with
    // every layer colliding with every layer. Takes effect for pairs that meet from then on.
    // Layers outside 0..31 are left alone (and never ignored).
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    int ColliderCount() const;  // colliders in the world
    int BodyCount() const;      // bodies in the world

    struct Impl;
    Impl& impl() const { return *pimpl; }

private:
    std::unique_ptr<Impl> pimpl;
};
