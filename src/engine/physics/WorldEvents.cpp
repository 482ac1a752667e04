// Trigger and contact events: which collider pairs touch after a step, compared with the step before.

#include "engine/physics/WorldEvents.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldInternals.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HandlerGuard.h"

#include <algorithm>
#include <iterator>

namespace {
// Bullet keeps a pair's contact points while the shapes are within a small distance of each other
// (about a fiftieth of the smaller one's size, at most 0.02). A contact begins as soon as the pair
// has points, so the impact is seen in the step that stops the body, before it rests; a trigger
// needs the shapes to overlap first. Either then lasts while points remain, so a body resting on
// the ground does not flicker in and out of contact.

bool AnyListens(GameObject* const (&receivers)[2]) {
    return (receivers[0] != nullptr && receivers[0]->HasContactListeners()) ||
           (receivers[1] != nullptr && receivers[1]->HasContactListeners());
}
}  // namespace

void ContactEvents::ReceiversOf(const Collider& c, GameObject* (&receivers)[2]) {
    receivers[0] = &c.gameObject();
    receivers[1] = nullptr;
    if (const BodyEntry* own = c.entry != nullptr ? c.entry->body : nullptr;
        own != nullptr && &own->rb->gameObject() != receivers[0]) {
        receivers[1] = &own->rb->gameObject();
    }
}

bool ContactEvents::Listens(const Collider& c) {
    GameObject* receivers[2];
    ReceiversOf(c, receivers);
    return AnyListens(receivers);
}

void ContactEvents::EndPairsOf(std::uint32_t serial) {
    touching.erase(std::remove_if(touching.begin(), touching.end(),
                                  [serial](const PairState& p) { return KeyHas(p.key, serial); }),
                   touching.end());
    sleepers.EndPairsOf(serial);
}

std::uint64_t PairKeyOf(const Collider& a, const Collider& b) {
    return a.serial() < b.serial() ? PairKey(a.serial(), b.serial()) : PairKey(b.serial(), a.serial());
}

bool ContactEvents::GatherUnheard(const btPersistentManifold& m, const Participant& p0, const Participant& p1) {
    // Only a pair of single colliders has one collider pair for all its points.
    const auto single = [](const Participant& p) { return p.collider != nullptr || (p.body != nullptr && !p.body->compound); };
    if (!single(p0) || !single(p1)) {
        return false;
    }
    Collider* c0 = ColliderAt(p0, 0);
    Collider* c1 = ColliderAt(p1, 0);
    if (c0 == nullptr || c1 == nullptr || c0 == c1 || c0->entry == nullptr || c1->entry == nullptr) {
        return true;
    }
    if (Listens(*c0) || Listens(*c1)) {
        return false;
    }
    // Nobody hears of this contact, but whether the pair touches still counts: a listener added
    // later must not be told it has only begun.
    const bool trigger = c0->entry->trigger || c1->entry->trigger;
    const std::uint64_t key = PairKeyOf(*c0, *c1);
    if (trigger) {
        float nearest = m.getContactPoint(0).getDistance();
        for (int j = 1; j < m.getNumContacts(); ++j) {
            nearest = std::min(nearest, m.getContactPoint(j).getDistance());
        }
        if (nearest >= 0.0f && !WasTouching(key)) {
            return true;
        }
    }
    nextTouching.push_back({key});
    return true;
}

void ContactEvents::Gather() {
    rawPoints.clear();
    nextTouching.clear();
    GatherPoints();
    events.clear();
    MakeEvents();
    MergeResting();
}

void ContactEvents::GatherPoints() {
    // Gathering changes no manifold, so the list is read once.
    const int manifolds = dispatcher.getNumManifolds();
    btPersistentManifold* const* const list = manifolds > 0 ? dispatcher.getInternalManifoldPointer() : nullptr;
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = list[i];
        const int n = m->getNumContacts();
        if (n == 0) {
            continue;
        }
        const Participant* p0 = ParticipantOf(m->getBody0());
        const Participant* p1 = ParticipantOf(m->getBody1());
        if (p0 == nullptr || p1 == nullptr) {
            continue;
        }
        if (GatherUnheard(*m, *p0, *p1)) {
            continue;
        }
        GatherManifoldPoints(*m, *p0, *p1);
    }
    std::sort(rawPoints.begin(), rawPoints.end(), [](const RawPoint& x, const RawPoint& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
}

void ContactEvents::GatherManifoldPoints(const btPersistentManifold& m, const Participant& p0, const Participant& p1) {
    const int n = m.getNumContacts();
    for (int j = 0; j < n; ++j) {
        const btManifoldPoint& pt = m.getContactPoint(j);
        const float d = pt.getDistance();
        Collider* c0 = ColliderAt(p0, pt.m_index0);
        Collider* c1 = ColliderAt(p1, pt.m_index1);
        if (c0 == nullptr || c1 == nullptr || c0 == c1 || c0->entry == nullptr || c1->entry == nullptr) {
            continue;
        }
        RawPoint r;
        r.distance = d;
        r.trigger = c0->entry->trigger || c1->entry->trigger;
        if (c0->serial() < c1->serial()) {
            r.a = c0;
            r.b = c1;
            r.onA = FromBt(pt.m_positionWorldOnA);
            r.onB = FromBt(pt.m_positionWorldOnB);
            r.normal = FromBt(pt.m_normalWorldOnB);
        } else {
            r.a = c1;
            r.b = c0;
            r.onA = FromBt(pt.m_positionWorldOnB);
            r.onB = FromBt(pt.m_positionWorldOnA);
            r.normal = -FromBt(pt.m_normalWorldOnB);
        }
        r.key = PairKey(r.a->serial(), r.b->serial());
        r.order = static_cast<int>(rawPoints.size());
        rawPoints.push_back(r);
    }
}

void ContactEvents::MakeEvents() {
    size_t i = 0;
    while (i < rawPoints.size()) {
        size_t j = i;
        float nearest = rawPoints[i].distance;
        while (j < rawPoints.size() && rawPoints[j].key == rawPoints[i].key) {
            nearest = std::min(nearest, rawPoints[j].distance);
            ++j;
        }
        const RawPoint& first = rawPoints[i];
        const bool was = WasTouching(first.key);
        if (was || !first.trigger || nearest < 0.0f) {
            nextTouching.push_back({first.key});
            if (!was || !first.trigger) {
                PendingEvent ev;
                ev.a = first.a;
                ev.b = first.b;
                ev.generationA = first.a->registrations;
                ev.generationB = first.b->registrations;
                ev.trigger = first.trigger;
                ev.enter = !was;
                ev.firstPoint = static_cast<int>(i);
                ev.pointCount = static_cast<int>(j - i);
                const BodyEntry* ba = first.a->entry->body;
                const BodyEntry* bb = first.b->entry->body;
                ev.velocityA = ba != nullptr ? ba->preStepVelocity : Vector3::zero();
                ev.velocityB = bb != nullptr ? bb->preStepVelocity : Vector3::zero();
                events.push_back(ev);
            }
        }
        i = j;
    }
}

void ContactEvents::MergeResting() {
    // Pairs ended by a removal during delivery come out of the new set, which is why it is in
    // place before any handler runs.
    // The resting pairs of deep sleepers go on touching; they are kept sorted apart and merged in.
    std::sort(nextTouching.begin(), nextTouching.end());
    const std::vector<PairState>& resting = sleepers.RestingKeys();
    touching.clear();
    std::merge(nextTouching.begin(), nextTouching.end(), resting.begin(), resting.end(), std::back_inserter(touching));
}

void ContactEvents::Deliver() {
    for (size_t i = 0; i < events.size(); ++i) {
        const PendingEvent ev = events[i];
        const auto paired = [&ev] {
            return ev.a->entry != nullptr && ev.a->registrations == ev.generationA && ev.b->entry != nullptr &&
                   ev.b->registrations == ev.generationB;
        };
        for (int side = 0; side < 2; ++side) {
            if (!paired()) {
                break;
            }
            Collider* self = side == 0 ? ev.a : ev.b;
            Collider* other = side == 0 ? ev.b : ev.a;
            GameObject* receivers[2];
            ReceiversOf(*self, receivers);
            if (!AnyListens(receivers)) {
                continue;
            }
            Collision collision;
            if (!ev.trigger) {
                contactScratch.clear();
                for (int k = 0; k < ev.pointCount; ++k) {
                    const RawPoint& r = rawPoints[static_cast<size_t>(ev.firstPoint + k)];
                    ContactPoint cp;
                    cp.point = (r.onA + r.onB) * 0.5f;
                    cp.normal = side == 0 ? r.normal : -r.normal;
                    cp.separation = r.distance;
                    cp.thisCollider = self;
                    cp.otherCollider = other;
                    contactScratch.push_back(cp);
                }
                collision.collider = other;
                collision.gameObject = &other->gameObject();
                collision.transform = &other->transform();
                collision.rigidbody = other->entry->body != nullptr ? other->entry->body->rb : nullptr;
                collision.relativeVelocity = side == 0 ? ev.velocityB - ev.velocityA : ev.velocityA - ev.velocityB;
                collision.contacts = std::span<const ContactPoint>(contactScratch.data(), contactScratch.size());
            }
            for (GameObject* g : receivers) {
                if (g == nullptr) {
                    continue;
                }
                const auto& list = g->components();
                for (size_t k = 0; k < list.size() && paired(); ++k) {
                    Component* c = list[k].get();
                    if (!c->isActiveAndEnabled()) {
                        continue;
                    }
                    if (ev.trigger) {
                        GuardHandler(*c, "OnTriggerEnter", [c, other] { c->OnTriggerEnter(*other); });
                    } else if (ev.enter) {
                        GuardHandler(*c, "OnCollisionEnter", [c, &collision] { c->OnCollisionEnter(collision); });
                    } else {
                        GuardHandler(*c, "OnCollisionStay", [c, &collision] { c->OnCollisionStay(collision); });
                    }
                }
            }
        }
    }
}
