#pragma once

#include "engine/camera/Camera.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

class Collider;
class Rigidbody;
class Transform;

// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// The first thing a ray met. The pointers are valid for the rest of the frame; keep a Ref for longer.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;  // of the surface hit, unit length
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, or null
    Transform* transform = nullptr;  // the body's transform, else the collider's
};

// Queries on the loaded scene's physics world. They see colliders as placed at the world's last
// sync: before each physics step, and at the first query of each frame and of each physics step
// (PhysicsWorld::SyncTransforms brings it forward by hand). Results come in a repeatable order.
namespace Physics {
inline constexpr int AllLayers = ~0;
inline constexpr int IgnoreRaycastLayer = 1 << 2;
inline constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

Vector3 gravity();
void SetGravity(const Vector3& value);  // every world, now and later
// What UseGlobal means: true (triggers are hit) unless set otherwise. (Which layers pass through
// which is a setting of each scene's world: PhysicsWorld::IgnoreLayerCollision.)
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool value);

// The nearest collider the ray meets within maxDistance (a ray that starts inside a collider does
// not meet that one). `direction` need not be unit length; a zero direction meets nothing.
bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
             int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
             int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Every collider the ray meets, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                   int layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// Colliders touching or inside the sphere, in the order they entered the world.
std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius, int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// The same into `results` without allocating; returns how many were written (at most its size).
int OverlapSphereNonAlloc(const Vector3& centre, float radius, std::span<Collider*> results,
                          int layerMask = AllLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
}  // namespace Physics
