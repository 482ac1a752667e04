// Transforms into the world before a step or a query, and bodies back into transforms after one.

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldInternals.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneHost.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <cmath>

namespace {
// A part of a body is re-placed in the body's shape only when it has really moved against the
// body (a tenth of a millimetre, a tenth of a degree), not for the rounding of a body in motion.
constexpr float PartMoveTolerance = 1e-4f;
constexpr float PartTurnTolerance = 1e-6f;  // 1 - cos^2 of half the angle

bool Near(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() <= PartMoveTolerance * PartMoveTolerance; }
bool Near(const Quaternion& a, const Quaternion& b) {
    const float d = Quaternion::Dot(a, b);
    return 1.0f - d * d <= PartTurnTolerance;
}

void Wake(btCollisionObject& o) {
    o.forceActivationState(ACTIVE_TAG);
}
}  // namespace

const WorldPose& PhysicsWorld::Impl::FreshPose(ColliderEntry& e) {
    if (e.freshStamp.Matches(e.pose)) {
        return e.pose;
    }
    if (!e.freshRead) {
        e.fresh = ReadPose(*e.transform);
        e.freshRead = true;
    }
    return e.fresh;
}

void PhysicsWorld::Impl::MarkPartChecked(ColliderEntry& e, const BodyEntry& b) {
    e.partChecked = true;
    e.innerStamp = ReadStamp(*e.transform, b.transform).inner;
    e.partScale = b.pose.scale;
    e.partChain = b.pose.chain;
}

bool PhysicsWorld::Impl::PartStill(const ColliderEntry& e) {
    const BodyEntry& b = *e.body;
    if (!b.partsStill) {
        // Only told quickly for a part on the body's own object or on a child of it, which is
        // most of them: its chain is the body's and one more, so nothing needs walking.
        const bool own = e.transform == b.transform;
        if ((!own && e.transform->parent() != b.transform) || e.partChain != b.pose.chain ||
            (own ? 0 : e.transform->version()) != e.innerStamp || b.pose.scale != e.partScale) {
            return false;
        }
    }
    return e.collider->isTrigger == e.trigger && e.collider->ShapeIs(e.local);
}

void PhysicsWorld::Impl::Sync(bool beforeStep) {
    Flush();
    sleeping.RejoinWoken();
    SyncBodies();
    const bool staticMoved = SyncColliders(beforeStep);
    Flush();
    RebuildMarkedBodies();
    if (staticMoved) {
        WakeAroundMovedStatics();
    }
    sleeping.RejoinIfWoken();  // woken by this sync: back in the world for the step or query it is for
    RememberSyncTime();
}

void PhysicsWorld::Impl::SyncBodies() {
    for (auto& b : bodies) {
        if (!b->body) {
            continue;
        }
        const bool nothingBelow = b->transform->versionBelow() == b->seenBelow;
        b->seenBelow = b->transform->versionBelow();
        if (ReadStamp(*b->transform, nullptr).Matches(b->pose)) {
            b->partsStill = nothingBelow;
            continue;
        }
        const WorldPose p = ReadPose(*b->transform);
        b->partsStill = nothingBelow && p.chain == b->pose.chain && p.scale == b->pose.scale;
        if (!p.SamePlacement(b->pose)) {
            // Moved by its transform: a teleport, for a kinematic body too (MovePosition is the
            // way to sweep one).
            btRigidBody& body = *b->body;
            const btTransform t(ToBt(p.rotation), ToBt(p.position));
            body.setWorldTransform(t);
            body.setInterpolationWorldTransform(t);
            sleeping.Wake(*b);
            sleeping.UpdateBox(*b);
        }
        b->pose = p;
    }
}

bool PhysicsWorld::Impl::SyncColliders(bool beforeStep) {
    bool staticMoved = false;
    for (auto& ep : colliders) {
        ColliderEntry& e = *ep;
        if (e.member && e.partChecked && PartStill(e)) {
            continue;
        }
        // Only the versions are read first: most colliders have not moved. A changed parent
        // anywhere above, or a trigger flag turned, may change which body a collider belongs
        // to; such a collider is placed afresh when the structure is worked out again below.
        e.freshStamp = ReadStamp(*e.transform, e.member ? e.body->transform : nullptr);
        e.freshRead = false;
        if (e.collider->isTrigger != e.trigger || e.freshStamp.chain != e.pose.chain) {
            e.dirty = true;
            structureDirty = true;
            continue;
        }
        const bool sameShape = e.collider->ShapeIs(e.local);
        const LocalShape local = sameShape ? e.local : e.collider->localShape();
        if (e.member) {
            SyncPart(e, local, sameShape);
        } else if (e.standalone && SyncStandalone(e, local, sameShape, beforeStep)) {
            staticMoved = true;
        }
    }
    return staticMoved;
}

void PhysicsWorld::Impl::SyncPart(ColliderEntry& e, const LocalShape& local, bool sameShape) {
    BodyEntry& b = *e.body;
    if (e.partChecked && sameShape && e.freshStamp.inner == e.innerStamp && b.pose.scale == e.partScale) {
        return;  // nothing between it and its body has changed
    }
    const WorldPose& p = FreshPose(e);
    bool changed = !sameShape || p.scale != e.pose.scale;
    if (!changed && &e.collider->gameObject() != &b.rb->gameObject()) {
        const WorldShape ws = MakeWorldShape(local, p.position, p.rotation, p.scale);
        const Quaternion toBody = b.pose.rotation.Inverse();
        changed = !Near(toBody * (ws.center - b.pose.position), e.localPosition) ||
                  !Near(toBody * ws.rotation, e.localRotation);
    }
    e.local = local;
    e.pose = p;
    if (changed) {
        b.rebuild = true;
    } else {
        MarkPartChecked(e, b);
    }
}

bool PhysicsWorld::Impl::SyncStandalone(ColliderEntry& e, const LocalShape& local, bool sameShape, bool beforeStep) {
    btCollisionObject& object = *e.standalone;
    const bool maybeMoved = !e.freshStamp.Matches(e.pose);
    const WorldPose& p = FreshPose(e);
    if (!sameShape || p.scale != e.pose.scale) {
        e.local = local;
        e.pose = p;
        if (EnsureShape(e, MakeWorldShape(local, p.position, p.rotation, p.scale))) {
            // A new shape needs new pairs; the pairs we track carry on.
            world.DropPredictiveContacts();
            world.removeCollisionObject(&object);
            object.setCollisionShape(e.shape.get());
            PlaceStandalone(e);
            world.addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        } else {
            PlaceStandalone(e);
            world.updateSingleAabb(&object);
        }
    } else if (maybeMoved && !p.SamePlacement(e.pose)) {
        e.pose = p;
        PlaceStandalone(e);
        world.updateSingleAabb(&object);
    } else {
        if (maybeMoved) {
            e.pose = p;  // set again to where it was
        }
        if (beforeStep && e.awakeSteps > 0 && --e.awakeSteps == 0) {
            // Nothing moved it: let narrowphase skip it until something does. Its contacts are
            // kept as they were.
            object.forceActivationState(ISLAND_SLEEPING);
        }
        return false;
    }
    Wake(object);
    e.awakeSteps = 2;
    sleeping.WakeAround(e);
    if (e.trigger) {
        return false;
    }
    e.moved = true;
    return true;
}

void PhysicsWorld::Impl::RebuildMarkedBodies() {
    for (auto& b : bodies) {
        if (b->rebuild) {
            RebuildBody(*b);
        }
    }
    retiredShapes.clear();
}

void PhysicsWorld::Impl::WakeAroundMovedStatics() {
    // A static collider moved away from under a sleeping body must not leave it hanging.
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const Participant* p0 = ParticipantOf(m->getBody0());
        const Participant* p1 = ParticipantOf(m->getBody1());
        if (p0 != nullptr && p0->collider != nullptr && p0->collider->moved) {
            sleeping.WakeObject(*m->getBody1());
        }
        if (p1 != nullptr && p1->collider != nullptr && p1->collider->moved) {
            sleeping.WakeObject(*m->getBody0());
        }
    }
    for (auto& e : colliders) {
        if (e->moved) {
            sleeping.WakeRestingOn(e->serial);
        }
        e->moved = false;
    }
}

void PhysicsWorld::Impl::RememberSyncTime() {
    if (SceneHost::HasCurrent()) {
        const TimeState& clock = SceneHost::Current().time();
        syncFrame = clock.frame;
        syncStep = clock.fixedSteps;
        syncInStep = clock.inFixedStep;
    }
}

void PhysicsWorld::Impl::SyncForQuery() {
    if (SceneHost::HasCurrent()) {
        const TimeState& clock = SceneHost::Current().time();
        if (clock.frame != syncFrame || clock.fixedSteps != syncStep || clock.inFixedStep != syncInStep) {
            Sync(false);
            return;
        }
    }
    Flush();
}

void PhysicsWorld::Impl::WriteBack() {
    for (auto& b : bodies) {
        if (!b->body || b->rb->kinematic || !b->body->isActive()) {
            continue;
        }
        const btTransform& t = b->body->getWorldTransform();
        Transform& tr = *b->transform;
        tr.SetPosition(FromBt(t.getOrigin()));
        tr.SetRotation(FromBt(t.getRotation()).Normalized());
        b->pose = ReadPose(tr);
    }
}
