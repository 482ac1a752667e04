/*
 * Lets game code read and drive a body whether or not it is in the physics world. Settings are
 * stored in the component and, when Live finds a simulated body, passed on to it. Velocities set
 * outside the world are kept in the resting fields, while forces are dropped. Kinematic bodies
 * ignore velocities, forces and torques and are moved through their transforms. Position and
 * rotation setters change the transform first, then Place copies it to the body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/WorldInternals.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace {
constexpr float FixedStep = static_cast<float>(FixedStepSeconds);

// A true flag zeroes its axis: freezing x turns (1, 2, 3) into (0, 2, 3).
Vector3 Masked(const Vector3& v, bool fx, bool fy, bool fz) {
    return {fx ? 0.0f : v.x, fy ? 0.0f : v.y, fz ? 0.0f : v.z};
}
Vector3 MaskLinear(const Vector3& v, RigidbodyConstraints c) {
    return Masked(v, HasAny(c, RigidbodyConstraints::FreezePositionX), HasAny(c, RigidbodyConstraints::FreezePositionY),
                  HasAny(c, RigidbodyConstraints::FreezePositionZ));
}
Vector3 MaskAngular(const Vector3& v, RigidbodyConstraints c) {
    return Masked(v, HasAny(c, RigidbodyConstraints::FreezeRotationX), HasAny(c, RigidbodyConstraints::FreezeRotationY),
                  HasAny(c, RigidbodyConstraints::FreezeRotationZ));
}
}  // namespace

Rigidbody::~Rigidbody() {
    if (world != nullptr) {
        world->impl().RemoveBody(*this);
    }
}

void Rigidbody::OnEnable() { scene().physics().impl().AddBody(*this); }

void Rigidbody::OnDisable() {
    if (world != nullptr) {
        world->impl().RemoveBody(*this);
    }
}

// The entry to act on, or null when there is no simulated body. Flush runs before entry is read,
// so the result reflects the state it leaves. Callers rely on a non-null result meaning that both
// world and body are set.
BodyEntry* Rigidbody::Live() const {
    if (world == nullptr) {
        return nullptr;
    }
    world->impl().Flush();
    return entry != nullptr && entry->body ? entry : nullptr;
}

void Rigidbody::SetMass(float value) {
    // The field is set first because RebuildBody is handed only the entry.
    massValue = value;
    if (BodyEntry* b = Live()) {
        world->impl().RebuildBody(*b);
    }
}

void Rigidbody::SetDrag(float value) {
    dragValue = value;
    if (BodyEntry* b = Live()) {
        world->impl().ApplyBodySettings(*b);
    }
}

void Rigidbody::SetAngularDrag(float value) {
    angularDragValue = value;
    if (BodyEntry* b = Live()) {
        world->impl().ApplyBodySettings(*b);
    }
}

void Rigidbody::SetUseGravity(bool value) {
    gravityOn = value;
    if (BodyEntry* b = Live()) {
        world->impl().ApplyBodySettings(*b);
        // Bullet does not move a sleeping body, so without this it would hang still after gravity
        // is switched on.
        world->impl().sleepers().Wake(*b);
    }
}

void Rigidbody::SetIsKinematic(bool value) {
    // Setting the same value again must not wipe the velocities below.
    if (kinematic == value) {
        return;
    }
    kinematic = value;
    restingVelocity = Vector3::zero();
    restingAngularVelocity = Vector3::zero();
    if (BodyEntry* b = Live()) {
        b->body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        b->body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
        world->impl().RebuildBody(*b);
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    frozen = value;
    // Velocities kept for a body outside the world obey the new constraints too.
    restingVelocity = MaskLinear(restingVelocity, frozen);
    restingAngularVelocity = MaskAngular(restingAngularVelocity, frozen);
    if (BodyEntry* b = Live()) {
        world->impl().ApplyBodySettings(*b);
    }
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode value) {
    detection = value;
    if (BodyEntry* b = Live()) {
        world->impl().ApplyBodySettings(*b);
    }
}

Vector3 Rigidbody::velocity() const {
    if (const BodyEntry* b = Live()) {
        return FromBt(b->body->getLinearVelocity());
    }
    return restingVelocity;
}

void Rigidbody::SetVelocity(const Vector3& value) {
    if (kinematic) {
        return;
    }
    const Vector3 v = MaskLinear(value, frozen);
    if (BodyEntry* b = Live()) {
        // Setting zero does not wake a sleeping body, which is already at rest.
        if (v != Vector3::zero()) {
            world->impl().sleepers().Wake(*b);
        }
        b->body->setLinearVelocity(ToBt(v));
    } else {
        restingVelocity = v;
    }
}

Vector3 Rigidbody::angularVelocity() const {
    if (const BodyEntry* b = Live()) {
        return FromBt(b->body->getAngularVelocity());
    }
    return restingAngularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    if (kinematic) {
        return;
    }
    const Vector3 v = MaskAngular(value, frozen);
    if (BodyEntry* b = Live()) {
        if (v != Vector3::zero()) {
            world->impl().sleepers().Wake(*b);
        }
        b->body->setAngularVelocity(ToBt(v));
    } else {
        restingAngularVelocity = v;
    }
}

Vector3 Rigidbody::position() const {
    if (const BodyEntry* b = Live()) {
        // While the body is live, the simulated pose is the answer, not the transform.
        return FromBt(b->body->getWorldTransform().getOrigin());
    }
    return transform().position();
}

Quaternion Rigidbody::rotation() const {
    if (const BodyEntry* b = Live()) {
        return FromBt(b->body->getWorldTransform().getRotation()).Normalized();
    }
    return transform().rotation();
}

namespace {
// Puts the body where its transform now is. A sweep leaves a kinematic body's start of the step
// where it was, so the step gives it the velocity of the move.
void Place(BodyEntry& b, PhysicsWorld::Impl& w, bool sweep) {
    b.pose = ReadPose(b.rb->transform());
    const btTransform t(ToBt(b.pose.rotation), ToBt(b.pose.position));
    b.body->setWorldTransform(t);
    // With both transforms equal, Bullet sees no movement to turn into velocity. In a sweep, a
    // kinematic body moved 0.1 units over a 0.02 second step gets 5 units per second.
    if (!sweep) {
        b.body->setInterpolationWorldTransform(t);
    }
    w.sleepers().Wake(b);
    w.sleepers().UpdateBox(b);
}
}  // namespace

void Rigidbody::SetPosition(const Vector3& value) {
    // Place reads the pose from the transform, so this has to come first.
    transform().SetPosition(value);
    if (BodyEntry* b = Live()) {
        Place(*b, world->impl(), false);
    }
}

void Rigidbody::SetRotation(const Quaternion& value) {
    transform().SetRotation(value);
    if (BodyEntry* b = Live()) {
        Place(*b, world->impl(), false);
    }
}

void Rigidbody::MovePosition(const Vector3& value) {
    transform().SetPosition(value);
    if (BodyEntry* b = Live()) {
        // Only a kinematic body is swept; a dynamic one jumps, as with SetPosition.
        Place(*b, world->impl(), kinematic);
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    BodyEntry* b = Live();
    if (b == nullptr || kinematic) {
        return;
    }
    world->impl().sleepers().Wake(*b);
    btRigidBody& body = *b->body;
    // Bullet keeps the inverse mass, where zero means immovable; the check avoids dividing by it.
    const float m = body.getInvMass() > 0.0f ? 1.0f / body.getInvMass() : 0.0f;
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Multiplying by mass cancels Bullet's division: 3 on a mass of 4 becomes a force of
            // 12, and 12 / 4 = 3.
            body.applyCentralForce(ToBt(force * m));
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            // Changing the velocity directly leaves mass out of it; the linear factor still holds
            // back locked axes.
            body.setLinearVelocity(body.getLinearVelocity() + ToBt(force) * body.getLinearFactor());
            break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    BodyEntry* b = Live();
    if (b == nullptr || kinematic) {
        return;
    }
    world->impl().sleepers().Wake(*b);
    btRigidBody& body = *b->body;
    const float m = body.getInvMass() > 0.0f ? 1.0f / body.getInvMass() : 0.0f;
    // Bullet expects the point as an offset from the centre of mass in world axes, not as a world
    // position.
    const btVector3 arm = ToBt(worldPoint) - body.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            body.applyForce(ToBt(force), arm);
            break;
        case ForceMode::Acceleration:
            body.applyForce(ToBt(force * m), arm);
            break;
        case ForceMode::Impulse:
            body.applyImpulse(ToBt(force), arm);
            break;
        case ForceMode::VelocityChange:
            // The mass factor makes the centre's velocity change equal the given value; the spin
            // still depends on inertia.
            body.applyImpulse(ToBt(force * m), arm);
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    BodyEntry* b = Live();
    if (b == nullptr || kinematic) {
        return;
    }
    world->impl().sleepers().Wake(*b);
    btRigidBody& body = *b->body;
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(ToBt(torque));
            break;
        case ForceMode::Acceleration:
            // The step's worth of spin at once: the same turn rate after the step, and no
            // inverse of an inertia that frozen axes make singular.
            body.setAngularVelocity(body.getAngularVelocity() + ToBt(torque * FixedStep) * body.getAngularFactor());
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            // Adds spin directly, regardless of inertia, whereas Force and Impulse go through the
            // body's inverse inertia.
            body.setAngularVelocity(body.getAngularVelocity() + ToBt(torque) * body.getAngularFactor());
            break;
    }
}

// Pushes the body away from centre with a strength that falls linearly to zero at the radius. A
// radius of zero or less means full strength at any distance. Range is measured to the body's
// position, not to the surface of its colliders.
void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (Live() == nullptr || kinematic) {
        return;
    }
    const Vector3 at = position();
    float strength = explosionForce;
    if (radius > 0.0f) {
        const float d = Vector3::Distance(at, centre);
        if (d > radius) {
            return;
        }
        // A force of 100 at distance 4 with radius 10 gives 100 * 0.6 = 60.
        strength *= 1.0f - d / radius;
    }
    // The modifier lowers the centre for the direction only, not for the falloff. With centre at
    // the origin, a modifier of 4 and the body at (3, 0, 0), the push starts from (0, -4, 0) and
    // points along (0.6, 0.8, 0).
    Vector3 dir = (at - (centre - Vector3::up() * upwardsModifier)).Normalized();
    // A body exactly at the lowered centre has no direction of its own, so it goes straight up.
    if (dir == Vector3::zero()) {
        dir = Vector3::up();
    }
    AddForce(dir * strength, mode);
}

bool Rigidbody::IsSleeping() const {
    const BodyEntry* b = Live();
    // A body outside the world does not count as sleeping.
    return b != nullptr && !b->body->isActive();
}

void Rigidbody::WakeUp() {
    if (BodyEntry* b = Live()) {
        world->impl().sleepers().Wake(*b);
    }
}

void Rigidbody::Sleep() {
    BodyEntry* b = Live();
    if (b == nullptr || kinematic) {
        return;
    }
    b->body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    b->body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    // Unlike setActivationState, this takes effect even on a body whose deactivation is disabled.
    // The velocities are zeroed first so that no old motion resumes on waking.
    b->body->forceActivationState(ISLAND_SLEEPING);
}
