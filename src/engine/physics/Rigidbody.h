#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"

#include <cstdint>

struct BodyEntry;  // the physics world's record of a body in the world

// How AddForce and AddTorque act.
enum class ForceMode {
    Force,           // over the next physics step, divided by the mass
    Acceleration,    // over the next physics step, whatever the mass
    Impulse,         // at once, divided by the mass
    VelocityChange,  // at once, whatever the mass
};

// Whether a fast body's motion is swept between steps so that it cannot pass through thin things.
enum class CollisionDetectionMode {
    Discrete,    // placed step by step; cheaper, for bodies that cannot outrun what they hit
    Continuous,  // swept when it moves more than about a quarter of its size in a step
};

// Axes a body may not move along or turn about (world axes).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
    FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
    FreezeAll = (1 << 1) | (1 << 2) | (1 << 3) | (1 << 4) | (1 << 5) | (1 << 6),
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) { return (set & flags) != RigidbodyConstraints::None; }

// A simulated body. The colliders on its object and on its children (down to the next body) make
// its shape; the physics step moves its object. A kinematic body is not moved by the simulation:
// it stays where its transform puts it, and dynamic bodies cannot enter it. Writing the transform
// of any body puts the body there before the next step, as a teleport.
//
// Settings may be changed at any time. A body whose object is deactivated leaves the world and
// comes back where its transform is, at rest (or with a velocity written while it was away).
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return massValue; }
    void SetMass(float value);
    // Linear and angular drag slow a body by 1 / (1 + drag x 0.02) every physics step.
    float drag() const { return dragValue; }
    void SetDrag(float value);
    float angularDrag() const { return angularDragValue; }
    void SetAngularDrag(float value);
    bool useGravity() const { return gravityOn; }
    void SetUseGravity(bool value);
    // Switching either way leaves the body at rest.
    bool isKinematic() const { return kinematic; }
    void SetIsKinematic(bool value);
    RigidbodyConstraints constraints() const { return frozen; }
    void SetConstraints(RigidbodyConstraints value);
    CollisionDetectionMode collisionDetectionMode() const { return detection; }
    void SetCollisionDetectionMode(CollisionDetectionMode value);

    // Units per second. Writes to a kinematic body are ignored; frozen axes stay 0.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& value);
    // Radians per second, world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& value);

    // The body's pose; setting it moves the object too, at once (a teleport).
    Vector3 position() const;
    Quaternion rotation() const;
    void SetPosition(const Vector3& value);
    void SetRotation(const Quaternion& value);
    // Like the setters above, but a kinematic body travels to the pose over the next step with the
    // velocity that takes it there, and so pushes what lies in its way.
    void MovePosition(const Vector3& value);

    // Forces on a kinematic body or one outside the world are ignored. Any force wakes the body.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A blast at `centre`: a body within `radius` of it (measured to the body's position) is
    // pushed with force x (1 - distance / radius), away from the centre moved down by
    // `upwardsModifier`, so a positive modifier lifts what it pushes. A body beyond the radius gets
    // nothing; a radius of 0 gives everything the full force.
    void AddExplosionForce(float explosionForce, const Vector3& centre, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    std::uint32_t serial() const { return serialNumber; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend struct PhysicsWorld::Impl;
    BodyEntry* Live() const;  // the body in the world, after pending changes are applied; or null

    float massValue = 1.0f;
    float dragValue = 0.0f;
    float angularDragValue = 0.05f;
    bool gravityOn = true;
    bool kinematic = false;
    RigidbodyConstraints frozen = RigidbodyConstraints::None;
    CollisionDetectionMode detection = CollisionDetectionMode::Continuous;
    Vector3 restingVelocity;         // kept while outside the world; applied on entry
    Vector3 restingAngularVelocity;

    PhysicsWorld* world = nullptr;  // set while in the world
    BodyEntry* entry = nullptr;
    std::uint32_t serialNumber = 0;
};
