// Transforms into the world before a step or a query, and bodies back into transforms after one.

#include "platform/loop/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldInternals.h"
#include "platform/scene/GameObject.h"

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

void PhysicsWorld::Impl::Sync(bool beforeStep) {
    Flush();
    // A changed parent anywhere above, or a trigger flag turned, may change which body a
    // collider belongs to.
    for (auto& e : colliders) {
        e->fresh = ReadPose(e->collider->transform());
        if (e->collider->isTrigger != e->trigger || e->fresh.chain != e->pose.chain) {
            e->dirty = true;
            structureDirty = true;
        }
    }
    Flush();

    for (auto& b : bodies) {
        if (!b->body) {
            continue;
        }
        const WorldPose p = ReadPose(b->rb->transform());
        if (!p.SamePlacement(b->pose)) {
            // Moved by its transform: a teleport, for a kinematic body too (MovePosition is the
            // way to sweep one).
            btRigidBody& body = *b->body;
            const btTransform t(ToBt(p.rotation), ToBt(p.position));
            body.setWorldTransform(t);
            body.setInterpolationWorldTransform(t);
            body.activate(true);
            world.updateSingleAabb(&body);
        }
        b->pose = p;
    }

    bool staticMoved = false;
    for (auto& ep : colliders) {
        ColliderEntry& e = *ep;
        const LocalShape local = e.collider->localShape();
        const WorldPose& p = e.fresh;
        if (e.member) {
            BodyEntry& b = *e.body;
            bool changed = local != e.local || p.scale != e.pose.scale;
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
            }
            continue;
        }
        if (!e.ghost) {
            continue;
        }
        btCollisionObject& ghost = *e.ghost;
        if (local != e.local || p.scale != e.pose.scale) {
            e.local = local;
            e.pose = p;
            if (EnsureShape(e, MakeWorldShape(local, p.position, p.rotation, p.scale))) {
                // A new shape needs new pairs; the pairs we track carry on.
                world.DropPredictiveContacts();
                world.removeCollisionObject(&ghost);
                ghost.setCollisionShape(e.shape.get());
                PlaceGhost(e);
                world.addCollisionObject(&ghost, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
            } else {
                PlaceGhost(e);
                world.updateSingleAabb(&ghost);
            }
        } else if (!p.SamePlacement(e.pose)) {
            e.pose = p;
            PlaceGhost(e);
            world.updateSingleAabb(&ghost);
        } else {
            if (beforeStep && e.awakeSteps > 0 && --e.awakeSteps == 0) {
                // Nothing moved it: let narrowphase skip it until something does. Its contacts are
                // kept as they were.
                ghost.forceActivationState(ISLAND_SLEEPING);
            }
            continue;
        }
        Wake(ghost);
        e.awakeSteps = 2;
        if (!e.trigger) {
            e.moved = true;
            staticMoved = true;
        }
    }

    for (auto& b : bodies) {
        if (b->rebuild) {
            RebuildBody(*b);
        }
    }
    retiredShapes.clear();

    if (staticMoved) {
        // A static collider moved away from under a sleeping body must not leave it hanging.
        const int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const Participant* p0 = ParticipantOf(m->getBody0());
            const Participant* p1 = ParticipantOf(m->getBody1());
            if (p0 != nullptr && p0->collider != nullptr && p0->collider->moved) {
                const_cast<btCollisionObject*>(m->getBody1())->activate();
            }
            if (p1 != nullptr && p1->collider != nullptr && p1->collider->moved) {
                const_cast<btCollisionObject*>(m->getBody0())->activate();
            }
        }
        for (auto& e : colliders) {
            e->moved = false;
        }
    }

    if (Engine::HasCurrent()) {
        const TimeState& clock = Engine::Current().time();
        syncFrame = clock.frame;
        syncStep = clock.fixedSteps;
        syncInStep = clock.inFixedStep;
    }
}

void PhysicsWorld::Impl::SyncForQuery() {
    if (Engine::HasCurrent()) {
        const TimeState& clock = Engine::Current().time();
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
        Transform& tr = b->rb->transform();
        tr.SetPosition(FromBt(t.getOrigin()));
        tr.SetRotation(FromBt(t.getRotation()).Normalized());
        b->pose = ReadPose(tr);
    }
}
