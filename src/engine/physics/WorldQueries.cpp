// Raycasts and sphere overlaps: Bullet's broadphase finds the candidates, our exact tests decide.

#include "engine/physics/WorldQueries.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldInternals.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace {
// Bullet's broadphase wants finite rays; nothing in a scene lies this far away.
constexpr float LongestRay = 100000.0f;

struct AabbCollector : btBroadphaseAabbCallback {
    std::vector<const Participant*>* out = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        if (const Participant* p = ParticipantOf(static_cast<const btCollisionObject*>(proxy->m_clientObject))) {
            out->push_back(p);
        }
        return true;
    }
};

// Carries what Bullet's ray walk reads besides the end points. The inverse, signs and length are
// in units of `direction`, so the limit agrees with the end point origin + direction * length.
struct RayCollector : btBroadphaseRayCallback {
    std::vector<const Participant*>* out = nullptr;
    RayCollector(const btVector3& direction, float length) {
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to an axis would divide by zero, so a huge inverse stands in and
            // keeps the box test finite.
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

bool Accepts(const Collider& c, int layerMask, bool hitTriggers) {
    const int layer = c.gameObject().layer;
    // The range check comes first because shifting a 32-bit value by 32 or more, or by a negative
    // count, is undefined. Layer 8 passes when bit 8 (256) of the mask is set, and a mask of -1
    // accepts all 32 layers.
    if (layer < 0 || layer > 31 || (static_cast<unsigned>(layerMask) & (1u << static_cast<unsigned>(layer))) == 0) {
        return false;
    }
    return hitTriggers || !c.isTrigger;
}

// A compound's parts were placed in it at its last rebuild; a part may have drifted since by less
// than the rebuild tolerance. The part boxes are widened by this much before the exact test decides.
constexpr float PartSlack = 1e-3f;

// Collects the parts of a compound whose boxes the query reaches; the leaf data is the part index.
struct PartCollector : btDbvt::ICollide {
    std::vector<int>* out = nullptr;
    void Process(const btDbvtNode* leaf) override { out->push_back(leaf->dataAsInt); }
};

// Turns child indices back into colliders. It relies on `parts` having the same order as the
// compound's children; an index outside the list is skipped.
template <typename F>
void ForEachPart(const BodyEntry& b, const std::vector<int>& parts, F&& f) {
    for (const int i : parts) {
        if (i >= 0 && i < static_cast<int>(b.parts.size())) {
            f(*b.parts[static_cast<size_t>(i)]->collider);
        }
    }
}

// Every collider a participant stands for. A compound with many parts is narrowed down with its
// own tree of part boxes, so a ray over a sheep's fleece does not test every tuft.
template <typename Narrow, typename F>
void ForEachCollider(const Participant& p, PartScratch& scratch, Narrow&& narrow, F&& f) {
    // A standalone participant is exactly one collider, so there is nothing to narrow down.
    if (p.collider != nullptr) {
        f(*p.collider->collider);
        return;
    }
    if (p.body == nullptr) {
        return;
    }
    const BodyEntry& b = *p.body;
    const btDbvt* tree = b.compound ? b.compound->getDynamicAabbTree() : nullptr;
    // Without a compound and its tree the members are visited directly: one for a body using its
    // collider's bare shape, none for an empty body.
    if (tree == nullptr || tree->m_root == nullptr || !b.body) {
        for (const ColliderEntry* m : b.members) {
            f(*m->collider);
        }
        return;
    }
    // The scratch is refilled here and read while `f` runs, so `f` must not start another query on
    // the same scratch.
    scratch.parts.clear();
    PartCollector collector;
    collector.out = &scratch.parts;
    // The part boxes are stored in the body's frame, so the query is carried there by the inverse
    // of the body's transform.
    narrow(*tree, b.body->getWorldTransform().inverse(), scratch.stack, collector);
    ForEachPart(b, scratch.parts, f);
}

// The parts whose boxes a ray from `origin` along `direction` reaches within `length`.
auto RayNarrow(const Vector3& origin, const Vector3& direction, float length) {
    // Captures copies, so the returned function does not depend on the arguments staying alive.
    return [=](const btDbvt& tree, const btTransform& toLocal, PartScratch::Stack& stack, PartCollector& collector) {
        const btVector3 from = toLocal * ToBt(origin);
        const btVector3 to = toLocal * ToBt(origin + direction * length);
        btVector3 dir = to - from;
        const btScalar span = dir.length();
        // A ray of length zero keeps a zero direction instead of dividing by zero; the loop below
        // then gives it large inverses on all three axes.
        if (span > 0.0f) {
            dir /= span;
        }
        btVector3 inverse;
        unsigned signs[3];
        for (int i = 0; i < 3; ++i) {
            inverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
            signs[i] = inverse[i] < 0.0f ? 1u : 0u;
        }
        const btVector3 slack(PartSlack, PartSlack, PartSlack);
        // Bullet subtracts the upper slack from a box's minimum and the lower one from its
        // maximum, so a box from 0 to 1 is tested as -0.001 to 1.001. `span` is the limit because
        // `dir` now has unit length.
        tree.rayTestInternal(tree.m_root, from, to, inverse, signs, span, -slack, slack, stack, collector);
    };
}

// The parts whose boxes come within `radius` of `centre`.
auto SphereNarrow(const Vector3& centre, float radius) {
    return [=](const btDbvt& tree, const btTransform& toLocal, PartScratch::Stack& stack, PartCollector& collector) {
        // A cube around the sphere: radius 2 gives half extents of 2.001. Parts near its corners
        // may be collected without touching the sphere, and the exact test drops them.
        const btDbvtVolume box = btDbvtVolume::FromCR(toLocal * ToBt(centre), radius + PartSlack);
        tree.collideTVNoStackAlloc(tree.m_root, box, stack, collector);
    };
}

RaycastHit MakeHit(Collider& c, const Vector3& origin, const Vector3& direction, const RayShapeHit& h) {
    RaycastHit hit;
    hit.distance = h.distance;
    // The distance counts in multiples of `direction`, so it is a true length only when the caller
    // passes a unit vector.
    hit.point = origin + direction * h.distance;
    hit.normal = h.normal;
    hit.collider = &c;
    hit.rigidbody = c.attachedRigidbody();
    // A collider under a body reports the body's transform, not its own.
    hit.transform = hit.rigidbody != nullptr ? &hit.rigidbody->transform() : &c.transform();
    return hit;
}
}  // namespace

// Gathers candidates from both trees, then keeps the nearest exact hit. `hit` is written only when
// the result is true. Pending collider changes are not flushed here, so that must have happened
// before the call.
bool WorldQueries::RaycastNearest(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                  bool hitTriggers, RaycastHit& hit) {
    const float length = std::min(maxDistance, LongestRay);
    // Written as a negated comparison so that NaN is refused along with negative lengths. An
    // infinite distance has already been cut to LongestRay.
    if (!(length >= 0.0f)) {
        return false;
    }
    candidates.clear();
    RayCollector collector(ToBt(direction), length);
    collector.out = &candidates;
    broadphase.rayTest(ToBt(origin), ToBt(origin + direction * length), collector);
    // The sleepers' tree adds to the same candidate list, so its participants go through the same
    // exact tests as those from the broadphase.
    if (sleepers.AnyInTree()) {
        sleepers.CollectOnRay(ToBt(origin), ToBt(origin + direction * length), collector, candidates);
    }
    Collider* best = nullptr;
    RayShapeHit bestHit;
    const auto narrow = RayNarrow(origin, direction, length);
    for (const Participant* p : candidates) {
        ForEachCollider(*p, partScratch, narrow, [&](Collider& c) {
            if (!Accepts(c, layerMask, hitTriggers)) {
                return;
            }
            const auto h = IntersectRay(c.worldShape(), origin, direction, length);
            // Equal distances go to the lower serial, so the winner does not depend on the order
            // the trees deliver candidates: of serials 7 and 4 both hit at 3.0, serial 4 is kept.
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
    // The full hit is put together once, for the winner, which spares the body lookup for
    // candidates that lost.
    hit = MakeHit(*best, origin, direction, bestHit);
    return true;
}

void WorldQueries::RaycastEvery(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                bool hitTriggers, std::vector<RaycastHit>& out) {
    // Cleared before the length check, so a refused ray leaves an empty list and not the previous
    // results.
    out.clear();
    const float length = std::min(maxDistance, LongestRay);
    if (!(length >= 0.0f)) {
        return;
    }
    candidates.clear();
    RayCollector collector(ToBt(direction), length);
    collector.out = &candidates;
    broadphase.rayTest(ToBt(origin), ToBt(origin + direction * length), collector);
    if (sleepers.AnyInTree()) {
        sleepers.CollectOnRay(ToBt(origin), ToBt(origin + direction * length), collector, candidates);
    }
    const auto narrow = RayNarrow(origin, direction, length);
    for (const Participant* p : candidates) {
        ForEachCollider(*p, partScratch, narrow, [&](Collider& c) {
            if (!Accepts(c, layerMask, hitTriggers)) {
                return;
            }
            if (const auto h = IntersectRay(c.worldShape(), origin, direction, length)) {
                out.push_back(MakeHit(c, origin, direction, *h));
            }
        });
    }
    // Nearest first, with ties ordered by serial, so the same scene gives the same list whatever
    // order the trees were walked in.
    std::sort(out.begin(), out.end(), [](const RaycastHit& x, const RaycastHit& y) {
        return x.distance != y.distance ? x.distance < y.distance : x.collider->serial() < y.collider->serial();
    });
}

void WorldQueries::Overlap(const Vector3& centre, float radius, int layerMask, bool hitTriggers,
                           std::vector<Collider*>& out) {
    out.clear();
    // Refuses negative and NaN radii; zero is allowed and asks about a single point.
    if (!(radius >= 0.0f)) {
        return;
    }
    candidates.clear();
    AabbCollector collector;
    collector.out = &candidates;
    const btVector3 r(radius, radius, radius);
    // Both trees are asked with the cube around the sphere, so candidates may still miss it;
    // OverlapsSphere decides.
    broadphase.aabbTest(ToBt(centre) - r, ToBt(centre) + r, collector);
    if (sleepers.AnyInTree()) {
        sleepers.CollectInBox(btDbvtVolume::FromCR(ToBt(centre), radius), candidates);
    }
    const auto narrow = SphereNarrow(centre, radius);
    for (const Participant* p : candidates) {
        ForEachCollider(*p, partScratch, narrow, [&](Collider& c) {
            if (Accepts(c, layerMask, hitTriggers) && OverlapsSphere(c.worldShape(), centre, radius)) {
                out.push_back(&c);
            }
        });
    }
    // Serial order makes the result repeatable, and it also decides which colliders OverlapInto
    // keeps when its span is too small.
    std::sort(out.begin(), out.end(), [](const Collider* x, const Collider* y) { return x->serial() < y->serial(); });
}

int WorldQueries::OverlapInto(const Vector3& centre, float radius, int layerMask, bool hitTriggers,
                              std::span<Collider*> results) {
    Overlap(centre, radius, layerMask, hitTriggers, overlapScratch);
    // When more are found than fit, the lowest serials are kept: five found with room for three
    // writes three and returns 3. Slots past the returned count are left as they were.
    const size_t n = std::min(results.size(), overlapScratch.size());
    std::copy_n(overlapScratch.begin(), n, results.begin());
    return static_cast<int>(n);
}
