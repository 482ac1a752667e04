/*
 * Ties a collider component to its scene's physics world: enabling adds it, disabling or
 * destroying takes it out. Shape, bounds and closest point are built from the current transform,
 * while the owning body comes from the world's record when there is one.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldInternals.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

Collider::~Collider() {
    if (world != nullptr) {
        world->impl().RemoveCollider(*this);
    }
}

void Collider::OnEnable() { scene().physics().impl().AddCollider(*this); }

void Collider::OnDisable() {
    if (world != nullptr) {
        world->impl().RemoveCollider(*this);
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    if (world != nullptr) {
        // Flush first, so that entry and its body are read in the state it leaves.
        world->impl().Flush();
    }
    if (entry != nullptr) {
        return entry->body != nullptr ? entry->body->rb : nullptr;
    }
    // Outside the world: the body it would belong to.
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        // The search starts at the collider's own object, so a body there wins over one on a
        // parent.
        if (Rigidbody* r = t->gameObject().GetComponent<Rigidbody>()) {
            return r;
        }
    }
    return nullptr;
}

WorldShape Collider::worldShape() const {
    const WorldPose p = ReadPose(transform());
    return MakeWorldShape(localShape(), p.position, p.rotation, p.scale);
}

Bounds Collider::bounds() const { return BoundsOf(worldShape()); }

Vector3 Collider::ClosestPoint(const Vector3& position) const { return ClosestPointOn(worldShape(), position); }
