// Every move between sleep states. Awake -> Held when Bullet puts a body to sleep; Held -> Deep
// for the quiet ones; Held -> Awake and Deep -> Rejoining when anything wakes them; Rejoining ->
// Awake at the next sync. A rebuild or removal ends any state.

#include "engine/physics/Sleepers.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldInternals.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cassert>

namespace {
bool HasContacts(const btBroadphasePair& pair, btManifoldArray& scratch) {
    scratch.resize(0);
    if (pair.m_algorithm != nullptr) {
        pair.m_algorithm->getAllContactManifolds(scratch);
    }
    for (int i = 0; i < scratch.size(); ++i) {
        if (scratch[i]->getNumContacts() > 0) {
            return true;
        }
    }
    return false;
}

btDbvtVolume BoxOf(const btCollisionObject& o) {
    btVector3 lo;
    btVector3 hi;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    return btDbvtVolume::FromMM(lo, hi);
}

int LayerOf(const Participant& p) {
    const int layer = p.object != nullptr ? p.object->layer : 0;
    return layer >= 0 && layer < 32 ? layer : 0;
}

bool Heard(const Collider& c) { return ContactEvents::Listens(c); }

// How near a moving body's box (beyond its move in a step), or a placed collider's, must come to a
// deep one's to wake it.
constexpr float DeepReach = 0.05f;

// Collects the participants in the tree that a query reaches.
struct TreeCollector : btDbvt::ICollide {
    std::vector<const Participant*>* out = nullptr;
    void Process(const btDbvtNode* leaf) override { out->push_back(static_cast<const Participant*>(leaf->data)); }
};
}  // namespace

Sleepers::Sleepers(GameDynamicsWorld& world_, btCollisionDispatcher& dispatcher_, btDbvtBroadphase& broadphase_,
                   const LayerMatrix& layers_, const Bodies& bodies_)
    : world(world_), dispatcher(dispatcher_), broadphase(broadphase_), layers(layers_), bodies(bodies_) {}

// --- a body's own record

void Sleepers::Reset(BodyEntry& b) {
    LeaveTree(b);
    b.sleep.current = SleepState::Awake;
    b.sleep.resting.clear();
    b.sleep.candidate = false;
    restingKeysStale = true;
}

void Sleepers::KeepMass(BodyEntry& b, float mass, const btVector3& inertia) {
    b.sleep.mass = mass;
    b.sleep.inertia = inertia;
}

void Sleepers::Forget(BodyEntry& b) { Reset(b); }

void Sleepers::UpdateBox(BodyEntry& b) {
    if (b.body->isInWorld()) {
        world.updateSingleAabb(b.body.get());
    } else if (b.sleep.leaf != nullptr) {
        btDbvtVolume box = BoxOf(*b.body);
        tree.update(b.sleep.leaf, box);
    }
}

// --- waking

void Sleepers::Wake(BodyEntry& b) {
    if (!b.body) {
        return;
    }
    BodySleep& s = b.sleep;
    if (s.Fixed()) {
        b.body->setMassProps(s.mass, s.inertia);
        b.body->updateInertiaTensor();
    }
    if (s.current == SleepState::Deep) {
        // Its resting pairs still count until it has found them again, at the next sync.
        s.current = SleepState::Rejoining;
        rejoinPending = true;
    } else if (s.current == SleepState::Held) {
        s.current = SleepState::Awake;
    }
    b.body->activate(true);
    Check(b);
}

void Sleepers::WakeObject(const btCollisionObject& o) {
    const Participant* p = ParticipantOf(&o);
    if (p != nullptr && p->body != nullptr) {
        Wake(*p->body);
    } else {
        o.activate();
    }
}

void Sleepers::WakeRestingOn(std::uint32_t serial) {
    for (const auto& b : bodies) {
        if (b->sleep.current != SleepState::Deep) {
            continue;
        }
        for (const auto& r : b->sleep.resting) {
            if (KeyHas(r.key, serial)) {
                Wake(*b);
                break;
            }
        }
    }
}

void Sleepers::WakeAround(const ColliderEntry& e) {
    if (tree.m_root == nullptr || !e.standalone) {
        return;
    }
    const int layer = LayerOf(e.participant);
    if ((layersInTree & ~layers.IgnoredBy(layer)) == 0) {
        return;
    }
    WakeWithin(BoxOf(*e.standalone), layer);
}

void Sleepers::EndPairsOf(std::uint32_t serial) {
    for (const auto& b : bodies) {
        auto& resting = b->sleep.resting;
        const auto gone = std::remove_if(resting.begin(), resting.end(),
                                         [serial](const RestingPair& r) { return KeyHas(r.key, serial); });
        if (gone != resting.end()) {
            resting.erase(gone, resting.end());
            restingKeysStale = true;
            Wake(*b);
        }
    }
}

void Sleepers::WakeInReach(float dt) {
    const btAlignedObjectArray<btRigidBody*>& inWorld = world.getNonStaticRigidBodies();
    for (int i = 0; i < inWorld.size(); ++i) {
        const Participant* p = ParticipantOf(inWorld[i]);
        BodyEntry* b = p != nullptr ? p->body : nullptr;
        if (b == nullptr || b->sleep.Fixed() || b->members.empty()) {
            continue;
        }
        const btRigidBody& body = *inWorld[i];
        const btVector3 v = body.getLinearVelocity();
        const btVector3 w = body.getAngularVelocity();
        // A dynamic body slower than it may sleep at is settling, not pushing anything; a kinematic
        // one pushes with whatever speed its sweep gives it.
        const bool kinematic = b->rb->isKinematic();
        const float lin = kinematic ? 0.0f : body.getLinearSleepingThreshold();
        const float ang = kinematic ? 0.0f : body.getAngularSleepingThreshold();
        if (v.length2() <= lin * lin && w.length2() <= ang * ang) {
            continue;
        }
        const int layer = LayerOf(b->participant);
        if ((layersInTree & ~layers.IgnoredBy(layer)) == 0) {
            continue;  // every deep body is on a layer it passes through
        }
        btDbvtVolume box = BoxOf(body);
        box.SignedExpand(v * dt);
        WakeWithin(box, layer);
    }
}

void Sleepers::WakeWithin(btDbvtVolume box, int layer) {
    box.Expand(btVector3(DeepReach, DeepReach, DeepReach));
    TreeCollector collector;
    collector.out = &found;
    found.clear();
    tree.collideTVNoStackAlloc(tree.m_root, box, stack, collector);
    for (const Participant* f : found) {
        if (!layers.Ignores(layer, f->body->sleep.layer)) {
            Wake(*f->body);
        }
    }
}

// --- the end of a step

void Sleepers::AfterStep(float dt, const std::vector<PairState>& touching) {
    // Waking changes no manifold, so the list is read once.
    const int n = dispatcher.getNumManifolds();
    btPersistentManifold* const* const manifolds = n > 0 ? dispatcher.getInternalManifoldPointer() : nullptr;
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = manifolds[i];
        if (m->getNumContacts() == 0) {
            continue;
        }
        const Participant* p0 = ParticipantOf(m->getBody0());
        const Participant* p1 = ParticipantOf(m->getBody1());
        const auto held = [](const Participant* p) {
            return p != nullptr && p->body != nullptr && p->body->sleep.Fixed();
        };
        // Bullet would have woken a sleeping body that a moving one touches; it takes a held one
        // for fixed, so that is done here.
        const auto moving = [](const btCollisionObject* o, const Participant* p) {
            return o->isActive() && p != nullptr && p->body != nullptr && !p->body->sleep.Fixed() &&
                   (p->kind == Participant::Kind::DynamicBody || p->kind == Participant::Kind::KinematicBody);
        };
        if (held(p0) && moving(m->getBody1(), p1)) {
            Wake(*p0->body);
        } else if (held(p1) && moving(m->getBody0(), p0)) {
            Wake(*p1->body);
        }
    }
    if (tree.m_root != nullptr) {
        WakeInReach(dt);
    }
    heldNow.clear();
    // Only the bodies in Bullet's world can have fallen asleep in this step: deep ones are out.
    const btAlignedObjectArray<btRigidBody*>& inWorld = world.getNonStaticRigidBodies();
    for (int i = 0; i < inWorld.size(); ++i) {
        const Participant* p = ParticipantOf(inWorld[i]);
        BodyEntry* b = p != nullptr ? p->body : nullptr;
        if (b != nullptr && !b->sleep.Fixed() && !b->rb->isKinematic() && !b->members.empty() &&
            !inWorld[i]->isActive()) {
            Hold(*b);
        }
    }
    if (!heldNow.empty()) {
        SendQuietDeep(touching);
    }
    CheckTree();
}

void Sleepers::Hold(BodyEntry& b) {
    assert(b.sleep.current == SleepState::Awake && b.sleep.leaf == nullptr);
    b.sleep.current = SleepState::Held;
    b.body->setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
    heldNow.push_back(&b);
}

void Sleepers::SendQuietDeep(const std::vector<PairState>& touching) {
    // Candidates: a body of one collider that nobody listens to. Its contacts need no reports,
    // asleep or not, as long as nobody listens to what it touches either.
    for (BodyEntry* b : heldNow) {
        b->sleep.candidate = b->members.size() == 1 && !b->compound && !Heard(*b->members.front()->collider);
        b->sleep.resting.clear();
        restingKeysStale = true;
    }
    const auto candidate = [](const Participant* p) {
        return p != nullptr && p->body != nullptr && p->body->sleep.candidate;
    };
    btManifoldArray manifolds;
    btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const Participant* sides[2] = {
            ParticipantOf(static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject)),
            ParticipantOf(static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject))};
        for (int s = 0; s < 2; ++s) {
            const Participant* self = sides[s];
            const Participant* other = sides[1 - s];
            if (!candidate(self) || other == nullptr) {
                continue;
            }
            BodyEntry& b = *self->body;
            if (!other->IsStandalone()) {
                // Resting on a body, or under one: it holds the other up and must stay.
                if (HasContacts(pairs[i], manifolds)) {
                    b.sleep.candidate = false;
                }
                continue;
            }
            ColliderEntry& o = *other->collider;
            if (Heard(*o.collider)) {
                b.sleep.candidate = false;
                continue;
            }
            const std::uint64_t key = PairKeyOf(*b.members.front()->collider, *o.collider);
            if (Contains(touching, key)) {
                b.sleep.resting.push_back({key, &o});
            }
        }
    }
    for (BodyEntry* b : heldNow) {
        if (b->sleep.candidate) {
            b->sleep.candidate = false;
            SendDeep(*b);
        } else {
            b->sleep.resting.clear();
        }
        Check(*b);
    }
}

void Sleepers::SendDeep(BodyEntry& b) {
    assert(b.sleep.current == SleepState::Held);
    btRigidBody& body = *b.body;
    // Its predictive contacts, if any, point at it: they go first.
    world.DropPredictiveContacts();
    world.removeRigidBody(&body);
    b.sleep.current = SleepState::Deep;
    b.sleep.layer = LayerOf(b.participant);
    b.sleep.leaf = tree.insert(BoxOf(body), &b.participant);
    ++perLayer[static_cast<size_t>(b.sleep.layer)];
    layersInTree |= 1u << b.sleep.layer;
}

void Sleepers::LeaveTree(BodyEntry& b) {
    if (b.sleep.leaf == nullptr) {
        return;
    }
    tree.remove(b.sleep.leaf);
    b.sleep.leaf = nullptr;
    assert(perLayer[static_cast<size_t>(b.sleep.layer)] > 0);
    if (--perLayer[static_cast<size_t>(b.sleep.layer)] == 0) {
        layersInTree &= ~(1u << b.sleep.layer);
    }
}

// --- at a sync

void Sleepers::RejoinWoken() {
    // A listener added anywhere may be one that a deep body's contacts must now reach.
    if (GameObject::ContactListenerChanges() != listenersSeen) {
        listenersSeen = GameObject::ContactListenerChanges();
        for (const auto& b : bodies) {
            if (b->sleep.current != SleepState::Deep) {
                continue;
            }
            bool heard = Heard(*b->members.front()->collider);
            for (const auto& r : b->sleep.resting) {
                heard = heard || Heard(*r.other->collider);
            }
            if (heard) {
                Wake(*b);
            }
        }
    }
    if (!rejoinPending) {
        return;
    }
    rejoinPending = false;
    for (const auto& b : bodies) {
        BodySleep& s = b->sleep;
        if (s.current != SleepState::Rejoining) {
            continue;
        }
        s.current = SleepState::Awake;
        s.resting.clear();
        restingKeysStale = true;
        if (!b->body || s.leaf == nullptr) {
            continue;
        }
        // Back in the world, it finds every pair it overlaps again at the next step.
        LeaveTree(*b);
        world.addRigidBody(b->body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        SetGravityOn(*b, world);
        b->body->activate(true);
        Check(*b);
    }
    CheckTree();
}

// --- for events and queries

void Sleepers::GatherRestingKeys() {
    restingKeysStale = false;
    restingKeys.clear();
    for (const auto& b : bodies) {
        if (b->sleep.current == SleepState::Deep || b->sleep.current == SleepState::Rejoining) {
            for (const auto& r : b->sleep.resting) {
                restingKeys.push_back({r.key});
            }
        }
    }
    std::sort(restingKeys.begin(), restingKeys.end());
}

void Sleepers::CollectOnRay(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& ray,
                            std::vector<const Participant*>& out) {
    if (tree.m_root == nullptr) {
        return;
    }
    TreeCollector collector;
    collector.out = &out;
    const btVector3 none(0.0f, 0.0f, 0.0f);
    tree.rayTestInternal(tree.m_root, from, to, ray.m_rayDirectionInverse, ray.m_signs, ray.m_lambda_max, none, none,
                         stack, collector);
}

void Sleepers::CollectInBox(const btDbvtVolume& box, std::vector<const Participant*>& out) {
    if (tree.m_root == nullptr) {
        return;
    }
    TreeCollector collector;
    collector.out = &out;
    tree.collideTVNoStackAlloc(tree.m_root, box, stack, collector);
}

// --- invariants (checked where asserts are on: Debug and the sanitizer build)

void Sleepers::Check([[maybe_unused]] const BodyEntry& b) const {
#ifndef NDEBUG
    const BodySleep& s = b.sleep;
    assert(!s.candidate);
    switch (s.current) {
        case SleepState::Awake:
            assert(s.leaf == nullptr && s.resting.empty());
            break;
        case SleepState::Held:
            // In the world at mass 0.
            assert(s.leaf == nullptr && s.resting.empty() && b.body->isInWorld() && b.body->getInvMass() == 0.0f);
            break;
        case SleepState::Deep:
            // Out of the world, in the tree, at mass 0; a body of one collider, not compound.
            assert(s.leaf != nullptr && !b.body->isInWorld() && b.body->getInvMass() == 0.0f);
            assert(b.members.size() == 1 && !b.compound && !b.rb->isKinematic());
            break;
        case SleepState::Rejoining:
            // Out of the world, in the tree, waiting for the next sync.
            assert(s.leaf != nullptr && !b.body->isInWorld() && rejoinPending);
            break;
    }
#endif
}

void Sleepers::CheckTree() const {
#ifndef NDEBUG
    // Every leaf is a deep or rejoining body's, and the counts by layer add up to them.
    std::array<int, 32> counted{};
    for (const auto& b : bodies) {
        assert(b->sleep.InTree() ==
               (b->sleep.current == SleepState::Deep || b->sleep.current == SleepState::Rejoining));
        if (b->sleep.InTree()) {
            ++counted[static_cast<size_t>(b->sleep.layer)];
        }
    }
    for (size_t i = 0; i < counted.size(); ++i) {
        assert(counted[i] == perLayer[i]);
        assert(((layersInTree >> i) & 1u) == (counted[i] > 0 ? 1u : 0u));
    }
    assert((tree.m_root == nullptr) == (layersInTree == 0));
#endif
}
