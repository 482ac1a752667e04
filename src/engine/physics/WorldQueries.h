#pragma once

// Raycasts and sphere overlaps on one world: Bullet's broadphase and the sleepers' tree find the
// candidates, our exact tests decide. The scratch they keep is theirs alone.

#include "engine/math/Vector3.h"

#include <btBulletDynamicsCommon.h>

#include <span>
#include <vector>

class Collider;
class Sleepers;
struct Participant;
struct RaycastHit;

// Kept between queries so narrowing a compound to the parts a query reaches allocates nothing.
struct PartScratch {
    using Stack = btAlignedObjectArray<const btDbvtNode*>;
    std::vector<int> parts;
    Stack stack;
};

class WorldQueries {
public:
    WorldQueries(btDbvtBroadphase& broadphase, Sleepers& sleepers) : broadphase(broadphase), sleepers(sleepers) {}

    bool RaycastNearest(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                        bool hitTriggers, RaycastHit& hit);
    void RaycastEvery(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      bool hitTriggers, std::vector<RaycastHit>& out);
    void Overlap(const Vector3& centre, float radius, int layerMask, bool hitTriggers, std::vector<Collider*>& out);
    // The same into `results`, allocating nothing once warm; how many were written (at most its size).
    int OverlapInto(const Vector3& centre, float radius, int layerMask, bool hitTriggers, std::span<Collider*> results);

private:
    btDbvtBroadphase& broadphase;
    Sleepers& sleepers;
    std::vector<const Participant*> candidates;
    PartScratch partScratch;
    std::vector<Collider*> overlapScratch;
};
