/*
 * Answers ray and sphere queries by forwarding them to the loaded scene's physics world. A query
 * gets that world through QueryWorld, which syncs it first, and then hands the search to the
 * world's query object. Gravity and the trigger default are process-wide settings, so they outlive
 * any one scene. With no scene loaded, queries find nothing rather than fail.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/WorldInternals.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneHost.h"

namespace {
// A function-local static is built on first use, so the setting can be read or changed before a
// scene exists.
Vector3& GravitySetting() {
    static Vector3 g{0.0f, -9.81f, 0.0f};
    return g;
}
bool& HitTriggersSetting() {
    static bool on = true;
    return on;
}

// The loaded scene's world, brought up to date for a query; null when nothing is loaded.
PhysicsWorld::Impl* QueryWorld() {
    if (!SceneHost::HasCurrent() || !SceneHost::Current().HasScene()) {
        return nullptr;
    }
    PhysicsWorld::Impl& w = SceneHost::Current().scene().physics().impl();
    w.SyncForQuery();
    return &w;
}

bool HitsTriggers(QueryTriggerInteraction q) {
    // The default is looked up at each query, so a change applies from the next UseGlobal query
    // on.
    return q == QueryTriggerInteraction::UseGlobal ? HitTriggersSetting() : q == QueryTriggerInteraction::Collide;
}
}  // namespace

namespace Physics {
Vector3 gravity() { return GravitySetting(); }

void SetGravity(const Vector3& value) {
    // Stored even when no scene is loaded, so gravity() still reports it.
    GravitySetting() = value;
    if (SceneHost::HasCurrent() && SceneHost::Current().HasScene()) {
        SceneHost::Current().scene().physics().impl().SetGravity(value);
    }
}

bool queriesHitTriggers() { return HitTriggersSetting(); }
void SetQueriesHitTriggers(bool value) { HitTriggersSetting() = value; }

bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
             QueryTriggerInteraction triggers) {
    // With a unit direction, distances are in world units: (0, 0, 5) becomes (0, 0, 1), and a
    // maxDistance of 10 still reaches 10 units.
    const Vector3 dir = direction.Normalized();
    if (dir == Vector3::zero()) {
        return false;
    }
    PhysicsWorld::Impl* w = QueryWorld();
    return w != nullptr &&
           w->queries().RaycastNearest(origin, dir, maxDistance, layerMask, HitsTriggers(triggers), hit);
}

bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
             QueryTriggerInteraction triggers) {
    // The full nearest-hit search runs here too; only its details are dropped.
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    const Vector3 dir = ray.direction.Normalized();
    // Returns before QueryWorld, so a zero direction does not cause a sync.
    if (dir == Vector3::zero()) {
        return out;
    }
    if (PhysicsWorld::Impl* w = QueryWorld()) {
        w->queries().RaycastEvery(ray.origin, dir, maxDistance, layerMask, HitsTriggers(triggers), out);
    }
    return out;
}

std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius, int layerMask,
                                     QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    if (PhysicsWorld::Impl* w = QueryWorld()) {
        w->queries().Overlap(centre, radius, layerMask, HitsTriggers(triggers), out);
    }
    return out;
}

int OverlapSphereNonAlloc(const Vector3& centre, float radius, std::span<Collider*> results, int layerMask,
                          QueryTriggerInteraction triggers) {
    PhysicsWorld::Impl* w = QueryWorld();
    if (w == nullptr) {
        // Without a world, results is left untouched.
        return 0;
    }
    return w->queries().OverlapInto(centre, radius, layerMask, HitsTriggers(triggers), results);
}
}  // namespace Physics
