#pragma once

#include "engine/math/Vector3.h"

#include <span>

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, as the receiving side sees it.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;             // unit, from the other collider toward this one
    float separation = 0.0f;    // negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What OnCollisionEnter / OnCollisionStay receive: the other side of the contact. The pointers are
// valid during the handler; hold a Ref to keep anything for later.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // its object
    Transform* transform = nullptr;    // its object's transform
    Rigidbody* rigidbody = nullptr;    // the body it belongs to, or null for a static collider
    // The other side's velocity minus this side's, as they were before the step that made the contact.
    Vector3 relativeVelocity;
    std::span<const ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
};
