#pragma once

// Trigger and contact events of one world: which collider pairs touch after a step, compared with
// the step before, and their delivery. The pairs and points it keeps are its own.

#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PairKey.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

class Collider;
class GameObject;
class Sleepers;
struct Participant;

class ContactEvents {
public:
    ContactEvents(btCollisionDispatcher& dispatcher, Sleepers& sleepers) : dispatcher(dispatcher), sleepers(sleepers) {}

    // After a step: reads the touching pairs from Bullet's manifolds and works out the events.
    void Gather();
    // Delivers them, checking each pair before each delivery.
    void Deliver();
    // A collider left the world: its pairs end, and deep bodies resting on it wake.
    void EndPairsOf(std::uint32_t serial);
    // The pairs touching after the last step, sorted by key.
    const std::vector<PairState>& Touching() const { return touching; }

    // Whether any component hears of a collider's contacts.
    static bool Listens(const Collider& c);
    // The objects that hear of a collider's contacts: its own, and the one carrying its body.
    static void ReceiversOf(const Collider& c, GameObject* (&receivers)[2]);

private:
    struct RawPoint {
        std::uint64_t key = 0;
        Collider* a = nullptr;  // the side with the lower serial
        Collider* b = nullptr;
        bool trigger = false;
        Vector3 onA;
        Vector3 onB;
        Vector3 normal;  // from b toward a
        float distance = 0.0f;
        int order = 0;  // as found, so equal keys keep their order without a stable sort's buffer
    };
    struct PendingEvent {
        Collider* a = nullptr;
        Collider* b = nullptr;
        std::uint32_t generationA = 0;
        std::uint32_t generationB = 0;
        bool trigger = false;
        bool enter = false;
        int firstPoint = 0;
        int pointCount = 0;
        Vector3 velocityA;
        Vector3 velocityB;
    };

    bool WasTouching(std::uint64_t key) const { return Contains(touching, key); }
    // Records a contact between two single colliders that no component listens to, as a pair
    // only; false when its points must be gathered one by one.
    bool GatherUnheard(const btPersistentManifold& m, const Participant& p0, const Participant& p1);
    // The steps of Gather: every heard point of the step, sorted by pair as found; the pairs'
    // events and the touching set; the deep sleepers' resting pairs merged in.
    void GatherPoints();
    void GatherManifoldPoints(const btPersistentManifold& m, const Participant& p0, const Participant& p1);
    void MakeEvents();
    void MergeResting();

    btCollisionDispatcher& dispatcher;
    Sleepers& sleepers;
    std::vector<RawPoint> rawPoints;
    std::vector<PairState> touching;  // by key: pairs touching after the last step
    std::vector<PairState> nextTouching;
    std::vector<PendingEvent> events;
    std::vector<ContactPoint> contactScratch;
};
