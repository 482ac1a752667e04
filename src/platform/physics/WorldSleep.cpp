// Sleeping bodies: held fixed while asleep, the quiet ones out of the world altogether, and woken
// by whatever would move them.

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldInternals.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

void PhysicsWorld::Impl::WakeBody(BodyEntry& b) {
    if (!b.body) {
        return;
    }
    if (b.parked) {
        b.parked = false;
        b.body->setMassProps(b.mass, b.inertia);
        b.body->updateInertiaTensor();
    }
    if (b.deep) {
        // Its frozen pairs still count until it has found them again, at the next sync.
        b.deep = false;
        b.rejoin = true;
        rejoinPending = true;
    }
    b.body->activate(true);
}

void PhysicsWorld::Impl::WakeObject(const btCollisionObject& o) {
    const Participant* p = ParticipantOf(&o);
    if (p != nullptr && p->body != nullptr) {
        WakeBody(*p->body);
    } else {
        o.activate();
    }
}

void PhysicsWorld::Impl::ParkSleepers(float dt) {
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) {
            continue;
        }
        const Participant* p0 = ParticipantOf(m->getBody0());
        const Participant* p1 = ParticipantOf(m->getBody1());
        const auto parked = [](const Participant* p) { return p != nullptr && p->body != nullptr && p->body->parked; };
        // Bullet would have woken a sleeping body that a moving one touches; it takes a parked
        // one for fixed, so that is done here.
        const auto moving = [](const btCollisionObject* o, const Participant* p) {
            return o->isActive() && p != nullptr && p->body != nullptr && !p->body->parked &&
                   (p->kind == Participant::Kind::DynamicBody || p->kind == Participant::Kind::KinematicBody);
        };
        if (parked(p0) && moving(m->getBody1(), p1)) {
            WakeBody(*p0->body);
        } else if (parked(p1) && moving(m->getBody0(), p0)) {
            WakeBody(*p1->body);
        }
    }
    WakeDeepInReach(dt);
    parkedNow.clear();
    // Only the bodies in Bullet's world can have fallen asleep in this step: deep ones are out.
    const btAlignedObjectArray<btRigidBody*>& inWorld = world.getNonStaticRigidBodies();
    for (int i = 0; i < inWorld.size(); ++i) {
        const Participant* p = ParticipantOf(inWorld[i]);
        BodyEntry* b = p != nullptr ? p->body : nullptr;
        if (b != nullptr && !b->parked && !b->rb->kinematic && !b->members.empty() && !inWorld[i]->isActive()) {
            b->parked = true;
            b->body->setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
            parkedNow.push_back(b);
        }
    }
    if (!parkedNow.empty()) {
        FreezeQuietPairs();
    }
}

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

// How near a moving body's box (beyond its move in a step), or a placed collider's, must come to a
// deep one's to wake it.
constexpr float DeepReach = 0.05f;

}  // namespace

void PhysicsWorld::Impl::FreezeQuietPairs() {
    // Candidates: a body of one collider that nobody listens to. Its contacts need no reports,
    // asleep or not, as long as nobody listens to what it touches either.
    for (BodyEntry* b : parkedNow) {
        b->deep = b->members.size() == 1 && !b->compound && !b->rejoin && !Listens(*b->members.front()->collider);
        b->frozen.clear();
        frozenKeysStale = true;
    }
    const auto candidate = [](const Participant* p) {
        return p != nullptr && p->body != nullptr && p->body->deep && p->body->parked && p->body->deepLeaf == nullptr;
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
            if (!other->IsGhost()) {
                // Resting on a body, or under one: it holds the other up and must stay.
                if (HasContacts(pairs[i], manifolds)) {
                    b.deep = false;
                }
                continue;
            }
            ColliderEntry& o = *other->collider;
            if (Listens(*o.collider)) {
                b.deep = false;
                continue;
            }
            const std::uint64_t key = PairKeyOf(*b.members.front()->collider, *o.collider);
            if (WasTouching(key)) {
                b.frozen.push_back({key, &o});
            }
        }
    }
    for (BodyEntry* b : parkedNow) {
        if (b->deep) {
            SendDeep(*b);
        } else {
            b->frozen.clear();
        }
    }
}

void PhysicsWorld::Impl::SendDeep(BodyEntry& b) {
    btRigidBody& body = *b.body;
    // Its predictive contacts, if any, point at it: they go first.
    world.DropPredictiveContacts();
    world.removeRigidBody(&body);
    b.deepLayer = LayerOf(b.participant);
    b.deepLeaf = deepTree.insert(BoxOf(body), &b.participant);
    ++deepPerLayer[static_cast<size_t>(b.deepLayer)];
    deepLayers |= 1u << b.deepLayer;
}

void PhysicsWorld::Impl::LeaveDeepTree(BodyEntry& b) {
    if (b.deepLeaf == nullptr) {
        return;
    }
    deepTree.remove(b.deepLeaf);
    b.deepLeaf = nullptr;
    if (--deepPerLayer[static_cast<size_t>(b.deepLayer)] == 0) {
        deepLayers &= ~(1u << b.deepLayer);
    }
}

void PhysicsWorld::Impl::UpdateBodyBox(BodyEntry& b) {
    if (b.body->isInWorld()) {
        world.updateSingleAabb(b.body.get());
    } else if (b.deepLeaf != nullptr) {
        btDbvtVolume box = BoxOf(*b.body);
        deepTree.update(b.deepLeaf, box);
    }
}

void PhysicsWorld::Impl::WakeDeepInReach(float dt) {
    if (deepTree.m_root == nullptr) {
        return;
    }
    const btAlignedObjectArray<btRigidBody*>& inWorld = world.getNonStaticRigidBodies();
    for (int i = 0; i < inWorld.size(); ++i) {
        const Participant* p = ParticipantOf(inWorld[i]);
        BodyEntry* b = p != nullptr ? p->body : nullptr;
        if (b == nullptr || b->parked || b->members.empty()) {
            continue;
        }
        const btRigidBody& body = *inWorld[i];
        const btVector3 v = body.getLinearVelocity();
        const btVector3 w = body.getAngularVelocity();
        // A dynamic body slower than it may sleep at is settling, not pushing anything; a kinematic
        // one pushes with whatever speed its sweep gives it.
        const bool kinematic = b->rb->kinematic;
        const float lin = kinematic ? 0.0f : body.getLinearSleepingThreshold();
        const float ang = kinematic ? 0.0f : body.getAngularSleepingThreshold();
        if (v.length2() <= lin * lin && w.length2() <= ang * ang) {
            continue;
        }
        const int layer = LayerOf(b->participant);
        if ((deepLayers & ~Physics::IgnoredLayersOf(layer)) == 0) {
            continue;  // every deep body is on a layer it passes through
        }
        btDbvtVolume box = BoxOf(body);
        box.SignedExpand(v * dt);
        WakeDeepWithin(box, layer);
    }
}

void PhysicsWorld::Impl::WakeDeepWithin(btDbvtVolume box, int layer) {
    box.Expand(btVector3(DeepReach, DeepReach, DeepReach));
    DeepCollector collector;
    collector.out = &deepFound;
    deepFound.clear();
    deepTree.collideTVNoStackAlloc(deepTree.m_root, box, deepStack, collector);
    for (const Participant* found : deepFound) {
        if (!Physics::GetIgnoreLayerCollision(layer, found->body->deepLayer)) {
            WakeBody(*found->body);
        }
    }
}

void PhysicsWorld::Impl::WakeDeepAround(const ColliderEntry& e) {
    if (deepTree.m_root == nullptr || !e.ghost) {
        return;
    }
    const int layer = LayerOf(e.participant);
    if ((deepLayers & ~Physics::IgnoredLayersOf(layer)) == 0) {
        return;
    }
    WakeDeepWithin(BoxOf(*e.ghost), layer);
}

void PhysicsWorld::Impl::RefreshFrozenKeys() {
    if (!frozenKeysStale) {
        return;
    }
    frozenKeysStale = false;
    frozenKeys.clear();
    for (auto& b : bodies) {
        if (b->deep || b->rejoin) {
            for (const auto& f : b->frozen) {
                frozenKeys.push_back({f.key});
            }
        }
    }
    std::sort(frozenKeys.begin(), frozenKeys.end());
}

void PhysicsWorld::Impl::WakeFrozenWith(std::uint32_t serial) {
    for (auto& b : bodies) {
        if (!b->deep) {
            continue;
        }
        for (const auto& f : b->frozen) {
            if (KeyHas(f.key, serial)) {
                WakeBody(*b);
                break;
            }
        }
    }
}

void PhysicsWorld::Impl::RejoinWoken() {
    // A listener added anywhere may be one that a deep body's contacts must now reach.
    if (GameObject::ContactListenerChanges() != listenersSeen) {
        listenersSeen = GameObject::ContactListenerChanges();
        for (auto& b : bodies) {
            if (!b->deep) {
                continue;
            }
            bool heard = Listens(*b->members.front()->collider);
            for (const auto& f : b->frozen) {
                heard = heard || Listens(*f.other->collider);
            }
            if (heard) {
                WakeBody(*b);
            }
        }
    }
    if (!rejoinPending) {
        return;
    }
    rejoinPending = false;
    for (auto& b : bodies) {
        if (!b->rejoin) {
            continue;
        }
        b->rejoin = false;
        b->frozen.clear();
        frozenKeysStale = true;
        if (!b->body || b->deepLeaf == nullptr) {
            continue;
        }
        // Back in the world, it finds every pair it overlaps again at the next step.
        LeaveDeepTree(*b);
        world.addRigidBody(b->body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        SetGravityOnBody(*b);
        b->body->activate(true);
    }
}
