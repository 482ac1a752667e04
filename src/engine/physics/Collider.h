#pragma once

#include "engine/physics/Bounds.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/Component.h"

#include <cstdint>

class Rigidbody;
struct ColliderEntry;  // the physics world's record of a collider in the world

// Base of the collider components. A collider takes part in the physics world while it is enabled
// and its object is active. It belongs to the nearest Rigidbody on its object or a parent (and
// moves with it); without one it is static and follows its own transform. A trigger only reports
// what enters it; it stops nothing. The object's layer is the collider's layer.
class Collider : public Component {
public:
    ~Collider() override;

    // Read when the world next syncs (before each physics step and each frame's first query).
    bool isTrigger = false;

    // The body this collider belongs to, or null when it is static.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider as its transform places it now.
    Bounds bounds() const;
    // The point of the collider nearest to `position` (the position itself when inside).
    Vector3 ClosestPoint(const Vector3& position) const;
    // The collider's shape, placed and scaled by its transform now.
    WorldShape worldShape() const;
    // The shape as set on the component, in the object's space.
    virtual LocalShape localShape() const = 0;
    // Whether localShape() would be `s`, bit for bit, without building it: the physics world asks
    // this of every collider at every sync.
    virtual bool ShapeIs(const LocalShape& s) const = 0;

    // Assigned the first time the collider enters the world; orders events and query results.
    std::uint32_t serial() const { return serialNumber; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend struct PhysicsWorld::Impl;
    friend class ContactEvents;     // the world's events read which entry and body a collider has
    PhysicsWorld* world = nullptr;  // set while in the world
    ColliderEntry* entry = nullptr;
    std::uint32_t serialNumber = 0;
    std::uint32_t registrations = 0;  // times it entered the world; tells a stale event from a fresh one
};
