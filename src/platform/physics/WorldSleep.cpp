// Sleeping bodies: held fixed while asleep, the quiet ones out of their static pairs too, and
// woken by whatever would move them.

#include "platform/physics/Collider.h"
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

void PhysicsWorld::Impl::ParkSleepers() {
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
    parkedNow.clear();
    for (auto& b : bodies) {
        if (b->body && !b->parked && !b->rb->kinematic && !b->members.empty() && !b->body->isActive() &&
            b->body->isInWorld()) {
            b->parked = true;
            b->body->setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
            parkedNow.push_back(b.get());
        }
    }
    if (!parkedNow.empty()) {
        FreezeQuietPairs();
    }
}

void PhysicsWorld::Impl::FreezeQuietPairs() {
    const std::vector<BodyEntry*>& parked = parkedNow;
    // Only a body of one collider that nobody listens to, touching only colliders nobody listens
    // to: their contacts need no reports, asleep or not.
    for (BodyEntry* b : parked) {
        b->deep = b->members.size() == 1 && !b->compound && !b->rejoin && !Listens(*b->members.front()->collider);
        b->frozen.clear();
    }
    droppedPairs.clear();
    btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        btBroadphaseProxy* a = pairs[i].m_pProxy0;
        btBroadphaseProxy* c = pairs[i].m_pProxy1;
        const Participant* pa = ParticipantOf(static_cast<const btCollisionObject*>(a->m_clientObject));
        const Participant* pc = ParticipantOf(static_cast<const btCollisionObject*>(c->m_clientObject));
        if (pa == nullptr || pc == nullptr) {
            continue;
        }
        if (pc->body != nullptr && pc->body->deep && pc->body->parked) {
            std::swap(a, c);
            std::swap(pa, pc);
        }
        if (pa->body == nullptr || !pa->body->deep || !pa->body->parked || std::find(parked.begin(), parked.end(), pa->body) == parked.end()) {
            continue;
        }
        BodyEntry& b = *pa->body;
        if (!pc->IsGhost()) {
            continue;  // pairs with bodies stay: a body moving into it must wake it
        }
        ColliderEntry& other = *pc->collider;
        if (Listens(*other.collider)) {
            b.deep = false;
            continue;
        }
        const std::uint64_t key = PairKeyOf(*b.members.front()->collider, *other.collider);
        if (WasTouching(key)) {
            b.frozen.push_back({key, &other});
        }
        droppedPairs.emplace_back(a, c);
    }
    for (const auto& [a, c] : droppedPairs) {
        const Participant* pa = ParticipantOf(static_cast<const btCollisionObject*>(a->m_clientObject));
        if (pa != nullptr && pa->body != nullptr && pa->body->deep) {
            broadphase.getOverlappingPairCache()->removeOverlappingPair(a, c, &dispatcher);
        }
    }
    for (BodyEntry* b : parked) {
        if (!b->deep) {
            b->frozen.clear();
        }
    }
}

void PhysicsWorld::Impl::AddFrozenTouching() {
    for (auto& b : bodies) {
        if (b->deep || b->rejoin) {
            for (const auto& f : b->frozen) {
                nextTouching.push_back({f.key});
            }
        }
    }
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
        if (!b->body || !b->body->isInWorld()) {
            continue;
        }
        // Taken out and put back, it finds every pair it overlaps again.
        btRigidBody& body = *b->body;
        const btVector3 linear = body.getLinearVelocity();
        const btVector3 angular = body.getAngularVelocity();
        world.DropPredictiveContacts();
        world.removeRigidBody(&body);
        world.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        SetGravityOnBody(*b);
        body.setLinearVelocity(linear);
        body.setAngularVelocity(angular);
        body.activate(true);
    }
}
