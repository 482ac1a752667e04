#pragma once

// Sleeping bodies, in one place: the state each body is in, the moves between states, and what
// the world keeps for the bodies that sleep out of Bullet's world. docs/engine/PHYSICS-INTERNALS.md
// draws the states.

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PairKey.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class GameDynamicsWorld;
struct BodyEntry;
struct ColliderEntry;
struct Participant;

// Where a dynamic body is in its sleep. Kinematic and empty bodies are always Awake. (The two
// states at mass 0 come last, so telling them is one comparison in the step's hot loops.)
enum class SleepState : std::uint8_t {
    // In Bullet's world with its mass. Bullet may already have put it to sleep in the last step;
    // the end of that step holds it.
    Awake = 0,
    // Woken while deep: its mass is back, but it stays out of the world until the next sync puts
    // it back; its resting pairs count until then, so nothing it touched sees the pair end.
    Rejoining = 1,
    // Asleep in Bullet's world, held there as a fixed body (mass 0): the step spends nothing on
    // it, and a body landing on it meets it as fixed for one step, then wakes it.
    Held = 2,
    // Asleep out of Bullet's world: a held body of one collider that nobody listens to, resting
    // only on static colliders nobody listens to. Its box is in the sleepers' tree, so queries
    // find it and moving bodies wake it; the pairs it rests in go on counting as touching.
    Deep = 3,
};

// A touching pair kept while its body is deep, with the static collider on the other side.
struct RestingPair {
    std::uint64_t key = 0;
    ColliderEntry* other = nullptr;
};

// One body's sleep. Only Sleepers changes it.
class BodySleep {
public:
    SleepState state() const { return current; }
    // Held at mass 0 (held, or deep).
    bool Fixed() const { return current >= SleepState::Held; }
    // Its box is in the sleepers' tree instead of Bullet's broadphase (deep, or rejoining).
    bool InTree() const { return leaf != nullptr; }

private:
    friend class Sleepers;
    SleepState current = SleepState::Awake;
    float mass = 0.0f;  // what waking gives back
    btVector3 inertia{0.0f, 0.0f, 0.0f};
    std::vector<RestingPair> resting;  // deep and rejoining only
    btDbvtNode* leaf = nullptr;        // deep and rejoining only
    int layer = 0;                     // its layer as it left the world
    bool candidate = false;            // while the end of a step decides who goes deep
};

class Sleepers {
public:
    using Bodies = std::vector<std::unique_ptr<BodyEntry>>;
    using Stack = btAlignedObjectArray<const btDbvtNode*>;

    Sleepers(GameDynamicsWorld& world, btCollisionDispatcher& dispatcher, btDbvtBroadphase& broadphase,
             const LayerMatrix& layers, const Bodies& bodies);

    // --- a body's own record
    // Rebuilt: awake, out of the tree, its resting pairs dropped.
    void Reset(BodyEntry& b);
    // The mass and inertia that waking gives back.
    void KeepMass(BodyEntry& b, float mass, const btVector3& inertia);
    // Leaving the world.
    void Forget(BodyEntry& b);
    // Moved by hand: its box follows, in Bullet's broadphase or in the sleepers' tree.
    void UpdateBox(BodyEntry& b);

    // --- waking
    // Held or deep: mass back, and a deep one rejoins at the next sync.
    void Wake(BodyEntry& b);
    // Whatever a Bullet object stands for.
    void WakeObject(const btCollisionObject& o);
    // The deep bodies resting on a static collider that moved or went.
    void WakeRestingOn(std::uint32_t serial);
    // The deep bodies that a static collider or trigger, just placed or moved, reaches.
    void WakeAround(const ColliderEntry& e);
    // A collider left the world: the deep bodies resting on it wake and forget the pair.
    void EndPairsOf(std::uint32_t serial);

    // --- the end of a step
    // Wakes held bodies that something moving touches and deep ones that a moving body could
    // reach within the next step; holds the bodies that fell asleep, and sends the quiet ones deep.
    // `touching`: the pairs touching before this step, sorted.
    void AfterStep(float dt, const std::vector<PairState>& touching);

    // --- at a sync
    // Woken deep bodies rejoin the world; deep ones that somebody now listens to wake (and rejoin).
    void RejoinWoken();
    // The same, only when a body is waiting to rejoin (at a sync's end, for bodies it woke).
    void RejoinIfWoken() {
        if (rejoinPending) {
            RejoinWoken();
        }
    }

    // --- for events and queries
    // The resting pairs of deep and rejoining bodies, sorted by key; worked out again only after
    // any of them changes.
    const std::vector<PairState>& RestingKeys() {
        if (restingKeysStale) {
            GatherRestingKeys();
        }
        return restingKeys;
    }
    bool AnyInTree() const { return tree.m_root != nullptr; }
    // Adds the participants in the tree whose boxes a ray's box test reaches.
    void CollectOnRay(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& ray,
                      std::vector<const Participant*>& out);
    // Adds the participants in the tree whose boxes reach `box`.
    void CollectInBox(const btDbvtVolume& box, std::vector<const Participant*>& out);

private:
    void Hold(BodyEntry& b);
    // Sends the bodies held in this step that qualify deep.
    void SendQuietDeep(const std::vector<PairState>& touching);
    void SendDeep(BodyEntry& b);
    void LeaveTree(BodyEntry& b);
    // Wakes the deep bodies that a body moving now could reach within the next step.
    void WakeInReach(float dt);
    // Wakes the deep bodies within reach of `box` that a collider on `layer` collides with.
    void WakeWithin(btDbvtVolume box, int layer);
    void GatherRestingKeys();
    void Check(const BodyEntry& b) const;
    void CheckTree() const;

    GameDynamicsWorld& world;
    btCollisionDispatcher& dispatcher;
    btDbvtBroadphase& broadphase;
    const LayerMatrix& layers;
    const Bodies& bodies;

    btDbvt tree;                      // the boxes of deep and rejoining bodies
    std::array<int, 32> perLayer{};   // bodies in the tree by layer
    std::uint32_t layersInTree = 0;   // the layers with any, one bit each
    std::vector<BodyEntry*> heldNow;  // held at the end of this step
    bool rejoinPending = false;
    std::uint64_t listenersSeen = 0;
    std::vector<PairState> restingKeys;
    bool restingKeysStale = true;
    std::vector<const Participant*> found;
    Stack stack;
};
