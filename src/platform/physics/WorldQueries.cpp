// Raycasts and sphere overlaps: Bullet's broadphase finds the candidates, our exact tests decide.

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldInternals.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace {
// Bullet's broadphase wants finite rays; nothing in a scene lies this far away.
constexpr float LongestRay = 100000.0f;

// Gathers what the broadphase reports, skipping objects without a participant. Returning true
// keeps the search going.
struct AabbCollector : btBroadphaseAabbCallback {
    std::vector<const Participant*>* out = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        if (const Participant* p = ParticipantOf(static_cast<const btCollisionObject*>(proxy->m_clientObject))) {
            out->push_back(p);
        }
        return true;
    }
};

// Bullet's ray test reads the inverse direction, signs and length from the callback itself, so
// they must be filled in before the call. A zero component gets a huge inverse in place of a
// division by zero.
struct RayCollector : btBroadphaseRayCallback {
    std::vector<const Participant*>* out = nullptr;
    RayCollector(const btVector3& direction, float length) {
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f ? 1u : 0u;
        }
        m_lambda_max = length;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        if (const Participant* p = ParticipantOf(static_cast<const btCollisionObject*>(proxy->m_clientObject))) {
            out->push_back(p);
        }
        return true;
    }
};

// A layer outside 0 to 31 has no bit in the mask and is never hit; the range check also keeps the
// shift defined. Layer 8 needs bit 0x100, and a mask of -1 takes all 32 layers.
bool Accepts(const Collider& c, int layerMask, bool hitTriggers) {
    const int layer = c.gameObject().layer;
    if (layer < 0 || layer > 31 || (static_cast<unsigned>(layerMask) & (1u << static_cast<unsigned>(layer))) == 0) {
        return false;
    }
    return hitTriggers || !c.isTrigger;
}

// A participant stands for a lone collider or for a body with several. The broadphase knows a body
// by one box, so each of its members has to be tested on its own.
template <typename F>
void ForEachCollider(const Participant& p, F&& f) {
    if (p.collider != nullptr) {
        f(*p.collider->collider);
    } else if (p.body != nullptr) {
        for (const ColliderEntry* m : p.body->members) {
            f(*m->collider);
        }
    }
}

// Distance counts in lengths of direction, so it is a world distance when direction has unit
// length. With a rigidbody, the transform reported is the body's, even if a child's collider was
// struck.
RaycastHit MakeHit(Collider& c, const Vector3& origin, const Vector3& direction, const RayShapeHit& h) {
    RaycastHit hit;
    hit.distance = h.distance;
    hit.point = origin + direction * h.distance;
    hit.normal = h.normal;
    hit.collider = &c;
    hit.rigidbody = c.attachedRigidbody();
    hit.transform = hit.rigidbody != nullptr ? &hit.rigidbody->transform() : &c.transform();
    return hit;
}
}  // namespace

// Tests every candidate, since the broadphase promises no order by distance. On a miss, hit is
// left as it was.
bool PhysicsWorld::Impl::RaycastNearest(const Vector3& origin, const Vector3& direction, float maxDistance,
                                        int layerMask, bool hitTriggers, RaycastHit& hit) {
    const float length = std::min(maxDistance, LongestRay);
    // Written as a negation so that NaN is turned away along with negative lengths. An infinite
    // distance has already been cut to LongestRay.
    if (!(length >= 0.0f)) {
        return false;
    }
    // This buffer is shared by all three queries, so none may start while another is walking it.
    candidates.clear();
    RayCollector collector(ToBt(direction), length);
    collector.out = &candidates;
    broadphase.rayTest(ToBt(origin), ToBt(origin + direction * length), collector);
    Collider* best = nullptr;
    RayShapeHit bestHit;
    for (const Participant* p : candidates) {
        ForEachCollider(*p, [&](Collider& c) {
            if (!Accepts(c, layerMask, hitTriggers)) {
                return;
            }
            const auto h = IntersectRay(c.worldShape(), origin, direction, length);
            // At equal distance the lower serial wins, so the result does not hang on the order in
            // which candidates arrive.
            if (h && (best == nullptr || h->distance < bestHit.distance ||
                      (h->distance == bestHit.distance && c.serial() < best->serial()))) {
                best = &c;
                bestHit = *h;
            }
        });
    }
    if (best == nullptr) {
        return false;
    }
    hit = MakeHit(*best, origin, direction, bestHit);
    return true;
}

// Reports at most one hit per collider, nearest first. The output is cleared before the length
// check, so a refused ray leaves it empty and not with old hits.
void PhysicsWorld::Impl::RaycastEvery(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      int layerMask, bool hitTriggers, std::vector<RaycastHit>& out) {
    out.clear();
    const float length = std::min(maxDistance, LongestRay);
    if (!(length >= 0.0f)) {
        return;
    }
    candidates.clear();
    RayCollector collector(ToBt(direction), length);
    collector.out = &candidates;
    broadphase.rayTest(ToBt(origin), ToBt(origin + direction * length), collector);
    for (const Participant* p : candidates) {
        ForEachCollider(*p, [&](Collider& c) {
            if (!Accepts(c, layerMask, hitTriggers)) {
                return;
            }
            if (const auto h = IntersectRay(c.worldShape(), origin, direction, length)) {
                out.push_back(MakeHit(c, origin, direction, *h));
            }
        });
    }
    std::sort(out.begin(), out.end(), [](const RaycastHit& x, const RaycastHit& y) {
        // Serial breaks ties, because std::sort does not keep equal elements in order.
        return x.distance != y.distance ? x.distance < y.distance : x.collider->serial() < y.collider->serial();
    });
}

// Collects the colliders that touch a sphere, ordered by serial and not by nearness. A negative or
// NaN radius gives an empty list; zero tests a single point.
void PhysicsWorld::Impl::Overlap(const Vector3& centre, float radius, int layerMask, bool hitTriggers,
                                 std::vector<Collider*>& out) {
    out.clear();
    if (!(radius >= 0.0f)) {
        return;
    }
    candidates.clear();
    AabbCollector collector;
    collector.out = &candidates;
    // The search box reaches past the sphere at its corners: with radius 1, a point 0.9 out on
    // each axis is in the box but 1.56 from the centre. OverlapsSphere drops such candidates.
    const btVector3 r(radius, radius, radius);
    broadphase.aabbTest(ToBt(centre) - r, ToBt(centre) + r, collector);
    for (const Participant* p : candidates) {
        ForEachCollider(*p, [&](Collider& c) {
            if (Accepts(c, layerMask, hitTriggers) && OverlapsSphere(c.worldShape(), centre, radius)) {
                out.push_back(&c);
            }
        });
    }
    std::sort(out.begin(), out.end(), [](const Collider* x, const Collider* y) { return x->serial() < y->serial(); });
}
