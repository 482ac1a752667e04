#pragma once

#include "core/services/ServiceRequester.h"
#include "game/dropit/FruitType.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

class ObjectPool;

// A throwable fruit, handed out and taken back by the object pool. It hangs still (kinematic)
// until it is thrown, and breaks when it lands on the ground.
class FruitController : public Component, public ServiceRequester {
public:
    // The throw's fixed strengths, the same for every fruit.
    static constexpr float pushForce = 15.0f;
    static constexpr float torqueForce = 40.0f;
    static constexpr float explosionForce = 200.0f;
    // Reach and lift of the blast at landing.
    static constexpr float ExplosionRadius = 1.0f;
    static constexpr float ExplosionUpwardsModifier = 15.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;

    void CacheNecessaryService() override;

    // Launches the fruit: the pull on the aiming surface becomes a push whose height and depth
    // are swapped, so pulling back on the screen throws up and away.
    void Fly(const Vector3& direction);
    static Vector3 RevertDirection(float x, float y, float z) { return {x, z, y}; }
    // Pushes every body within reach away and upward, the fruit itself and its pieces included.
    void Explode();

    // Set on the template.
    ::FruitType FruitType = ::FruitType::Apple;
    PrefabRef destroyablePrefab;  // the broken fruit left where it lands

private:
    void MakeKinematicAndStill();

    Ref<Rigidbody> rigidbody;
    Ref<ObjectPool> objectPool;
};
