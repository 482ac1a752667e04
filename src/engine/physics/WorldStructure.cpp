// Which collider belongs to which body, and the Bullet objects that stand for them.

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldInternals.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace {
// Objects all go in with the same group and a full mask, so these decide nothing; which pairs may
// meet is settled by PairFilter.
constexpr int GroupAll = btBroadphaseProxy::DefaultFilter;
constexpr int MaskAll = btBroadphaseProxy::AllFilter;
constexpr float Friction = 0.6f;
constexpr float FixedStep = static_cast<float>(FixedStepSeconds);

// Copies only the sizes the kind uses, so a leftover value in an unused field cannot make
// EnsureShape see a change. Position and rotation are left out: moving a collider needs no new
// Bullet shape.
ShapeDims DimsOf(const WorldShape& ws) {
    ShapeDims d;
    d.kind = ws.kind;
    switch (ws.kind) {
        case ShapeKind::Box:
            d.halfExtents = ws.halfExtents;
            break;
        case ShapeKind::Sphere:
            d.radius = ws.radius;
            break;
        case ShapeKind::Capsule:
            d.radius = ws.radius;
            d.halfSegment = ws.halfSegment;
            d.axis = ws.axis;
            break;
    }
    return d;
}

std::unique_ptr<btCollisionShape> BuildShape(const ShapeDims& d) {
    switch (d.kind) {
        case ShapeKind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBt(d.halfExtents));
            // Bullet keeps the margin inside the box; a small box needs a smaller one.
            const float smallest = std::min({d.halfExtents.x, d.halfExtents.y, d.halfExtents.z});
            // Half extents of 0.1 give a margin of 0.02; from 0.2 upwards the limit of 0.04
            // applies.
            box->setMargin(std::min(0.04f, smallest * 0.2f));
            return box;
        }
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(d.radius);
        case ShapeKind::Capsule:
            // Bullet has one capsule class per axis: 0 is X, 2 is Z, and other values take the Y
            // capsule below. Its height is the distance between the cap centres, which is twice
            // halfSegment, without the caps.
            if (d.axis == 0) {
                return std::make_unique<btCapsuleShapeX>(d.radius, d.halfSegment * 2.0f);
            }
            if (d.axis == 2) {
                return std::make_unique<btCapsuleShapeZ>(d.radius, d.halfSegment * 2.0f);
            }
            return std::make_unique<btCapsuleShape>(d.radius, d.halfSegment * 2.0f);
    }
    return std::make_unique<btSphereShape>(d.radius);
}

// Serves as the weight for sharing a body's mass among its parts. A capsule is its cylinder plus
// two half balls, which make one whole sphere; a box with half extents of 0.5 gives 8 * 0.125 = 1.
float Volume(const ShapeDims& d) {
    constexpr float Pi = 3.14159265f;
    switch (d.kind) {
        case ShapeKind::Box:
            return 8.0f * d.halfExtents.x * d.halfExtents.y * d.halfExtents.z;
        case ShapeKind::Sphere:
            return 4.0f / 3.0f * Pi * d.radius * d.radius * d.radius;
        case ShapeKind::Capsule:
            return Pi * d.radius * d.radius * (2.0f * d.halfSegment) + 4.0f / 3.0f * Pi * d.radius * d.radius * d.radius;
    }
    return 0.0f;
}

// Our drag takes 1 / (1 + drag x step) off per step; Bullet's damping multiplies by
// (1 - damping)^step. This is the damping that does the same at our fixed step.
float DampingFor(float drag) {
    if (drag <= 0.0f) {
        return 0.0f;
    }
    // Solves (1 - damping)^step = 1 / (1 + drag * step) for the damping. If the step were 0.02 s,
    // a drag of 1 would give 1 - 1.02^-50, about 0.63. For positive drag the result stays between
    // 0 and 1, the range Bullet accepts.
    return 1.0f - std::pow(1.0f + drag * FixedStep, -1.0f / FixedStep);
}

// The limit is on the squared length, so it means a length below 1e-6.
bool NearZero(const Vector3& v) { return v.SqrMagnitude() < 1e-12f; }
// The absolute value of w is compared because q and -q are the same rotation.
bool NearIdentity(const Quaternion& q) { return std::fabs(std::fabs(q.w) - 1.0f) < 1e-6f; }

// Bullet multiplies impulses by these factors: 1 leaves an axis free, 0 freezes it.
btVector3 FreeLinearAxes(RigidbodyConstraints c) {
    return {HasAny(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            HasAny(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
            HasAny(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}
btVector3 FreeAngularAxes(RigidbodyConstraints c) {
    return {HasAny(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
            HasAny(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
            HasAny(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}
}  // namespace

// Decides whether two objects may form a pair at all. The order matters: the exclusions come
// first, then triggers are let through, and only then is a dynamic body asked for.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const Participant* a = ParticipantOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const Participant* b = ParticipantOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if (a == nullptr || b == nullptr) {
        return false;
    }
    using K = Participant::Kind;
    if (a->kind == K::EmptyBody || b->kind == K::EmptyBody) {
        return false;
    }
    // A trigger carried by a body has that body as its owner, so the two do not report each other.
    // The null check is needed because colliders under no body share a null owner and would
    // otherwise all be excluded from one another.
    if (a->owner != nullptr && a->owner == b->owner) {
        return false;
    }
    if (a->object != nullptr && b->object != nullptr && layers.Ignores(a->object->layer, b->object->layer)) {
        return false;
    }
    if (a->IsStandalone() && b->IsStandalone() && a->object == b->object) {
        return false;
    }
    // Has to come before the last test, or a trigger could not notice a static collider or a
    // kinematic body.
    if (a->kind == K::Trigger || b->kind == K::Trigger) {
        return true;
    }
    // Two objects that contacts cannot move, such as a kinematic body and a static collider, need
    // no pair.
    return a->kind == K::DynamicBody || b->kind == K::DynamicBody;
}

// Turns the child index of a Bullet contact into the collider it stands for. For a body without a
// compound the index says nothing, so the first member is returned; an index outside the parts
// also ends there. A body with no members gives null.
Collider* ColliderAt(const Participant& p, int childIndex) {
    if (p.collider != nullptr) {
        return p.collider->collider;
    }
    if (p.body == nullptr || p.body->members.empty()) {
        return nullptr;
    }
    const auto& parts = p.body->parts;
    if (p.body->compound && childIndex >= 0 && childIndex < static_cast<int>(parts.size())) {
        return parts[static_cast<size_t>(childIndex)]->collider;
    }
    return p.body->members.front()->collider;
}

PhysicsWorld::Impl::Impl(PhysicsWorld& owner_, Scene& scene_) : owner(owner_), scene(scene_) {
    world.setGravity(ToBt(Physics::gravity()));
    // Set before anything is added, since pairs are filtered as objects enter the broadphase.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Resting statics would otherwise have their bounds recomputed every step; we move them by hand.
    world.setForceUpdateAllAabbs(false);
    // The solver stops iterating once its corrections are too small to see (1e-7, as pybullet
    // sets it), instead of always running all ten rounds: a body resting on the ground settles in
    // one or two.
    world.getSolverInfo().m_leastSquaresResidualThreshold = 1e-7f;
    // A body at rest sleeps after 0.4 s instead of Bullet's 2 s: a pile of settled pieces then
    // costs next to nothing. The setting is Bullet's own, shared by every world.
    gDeactivationTime = 0.4f;
}

// Takes the objects out of the Bullet world while their entries still own them, and clears the
// components' pointers so that none is left aiming at a destroyed entry. The registered components
// must still be alive here.
PhysicsWorld::Impl::~Impl() {
    for (auto& b : bodies) {
        // A body can exist without being in the Bullet world, for instance while it is held in the
        // sleepers' tree.
        if (b->body && b->body->isInWorld()) {
            world.removeRigidBody(b->body.get());
        }
        b->rb->entry = nullptr;
        b->rb->world = nullptr;
    }
    for (auto& e : colliders) {
        if (e->standalone) {
            world.removeCollisionObject(e->standalone.get());
        }
        e->collider->entry = nullptr;
        e->collider->world = nullptr;
    }
    // Bodies go first because they hold plain pointers to shapes owned by the collider entries and
    // the retired list.
    bodies.clear();
    colliders.clear();
    retiredShapes.clear();
}

// Registers the collider and marks the structure dirty; choosing its body and making its Bullet
// objects is left to Resolve at the next Flush. Adding it twice does nothing.
void PhysicsWorld::Impl::AddCollider(Collider& c) {
    if (c.entry != nullptr) {
        return;
    }
    auto e = std::make_unique<ColliderEntry>();
    e->collider = &c;
    e->transform = &c.transform();
    // The serial is given once and survives removal, so a collider that is added again keeps its
    // place in sorted results and among its body's members.
    if (c.serialNumber == 0) {
        c.serialNumber = nextColliderSerial++;
    }
    e->serial = c.serialNumber;
    c.entry = e.get();
    c.world = &owner;
    c.registrations += 1;
    colliders.push_back(std::move(e));
    structureDirty = true;
}

// Undoes both forms a collider can take, an object of its own or a part of a body. The entry is
// destroyed last, because the steps before it still need its serial, body and shape.
void PhysicsWorld::Impl::RemoveCollider(Collider& c) {
    ColliderEntry* e = c.entry;
    if (e == nullptr) {
        return;
    }
    contacts.EndPairsOf(e->serial);
    if (e->standalone) {
        RemoveStandalone(*e);
    }
    if (e->member && e->body != nullptr) {
        BodyEntry& b = *e->body;
        b.members.erase(std::remove(b.members.begin(), b.members.end(), e), b.members.end());
        e->member = false;
        e->body = nullptr;
        // When the part comes out in place, nothing in the compound refers to the shape any more
        // and it can be destroyed together with the entry.
        if (!TakePartOut(b, *e)) {
            // Built again at the next flush, which every step, query and body read starts with;
            // until then the body's shape still points at this collider's, so that is kept. A body
            // losing its last collider is mostly being destroyed with it and needs no rebuild.
            b.rebuild = true;
            b.parts.clear();
            structureDirty = true;
            retiredShapes.push_back(std::move(e->shape));
        }
    }
    c.entry = nullptr;
    c.world = nullptr;
    colliders.erase(std::find_if(colliders.begin(), colliders.end(),
                                 [e](const std::unique_ptr<ColliderEntry>& p) { return p.get() == e; }));
}

// Registers the body and leaves building it to Flush. Colliders below it may now have a nearer
// body than before, so the registered ones are marked to be resolved again.
void PhysicsWorld::Impl::AddBody(Rigidbody& rb) {
    if (rb.entry != nullptr) {
        return;
    }
    auto b = std::make_unique<BodyEntry>();
    b->rb = &rb;
    b->transform = &rb.transform();
    if (rb.serialNumber == 0) {
        rb.serialNumber = nextBodySerial++;
    }
    b->serial = rb.serialNumber;
    rb.entry = b.get();
    rb.world = &owner;
    bodies.push_back(std::move(b));
    for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>(false)) {
        if (c->entry != nullptr) {
            c->entry->dirty = true;
        }
    }
    structureDirty = true;
}

// Detaches the colliders, wakes what touched the body and destroys the entry. The colliders'
// shapes belong to their own entries and survive; the next Flush gives each detached collider
// another body or an object of its own.
void PhysicsWorld::Impl::RemoveBody(Rigidbody& rb) {
    BodyEntry* b = rb.entry;
    if (b == nullptr) {
        return;
    }
    // Searches all colliders and not just `members`, because a trigger points at its body without
    // being a member.
    for (auto& e : colliders) {
        if (e->body == b) {
            contacts.EndPairsOf(e->serial);
            // Both fields must be cleared now: Resolve follows `body` when `member` is set, and
            // would reach into the destroyed entry.
            e->body = nullptr;
            e->member = false;
            e->participant.owner = nullptr;
            e->dirty = true;
            structureDirty = true;
        }
    }
    b->members.clear();
    b->parts.clear();
    sleeping.Forget(*b);
    if (b->body && b->body->isInWorld()) {
        // Must come before the removal, which also removes the contact manifolds that WakeTouching
        // reads to find the neighbours.
        WakeTouching(*b->body);
        world.removeRigidBody(b->body.get());
    }
    rb.entry = nullptr;
    rb.world = nullptr;
    // Otherwise TakeOutForRebuild would give the old velocity back to a body that is added again.
    rb.restingVelocity = Vector3::zero();
    rb.restingAngularVelocity = Vector3::zero();
    bodies.erase(std::find_if(bodies.begin(), bodies.end(),
                              [b](const std::unique_ptr<BodyEntry>& p) { return p.get() == b; }));
}

// Brings the Bullet objects in line with the registered components. Colliders are resolved first
// because that changes the member lists and rebuild flags; each body is then built at most once,
// so ten new colliders on one body cost one rebuild.
void PhysicsWorld::Impl::Flush() {
    if (!structureDirty) {
        return;
    }
    // Cleared before the work, so a change marked while it runs is kept for the next flush.
    structureDirty = false;
    for (auto& e : colliders) {
        if (e->dirty) {
            Resolve(*e);
        }
    }
    for (auto& b : bodies) {
        if (b->rebuild) {
            RebuildBody(*b);
        }
    }
    // Last, because until the rebuilds are done a body may still point at a replaced shape.
    retiredShapes.clear();
}

// Decides afresh where a collider belongs: a part of the nearest registered body, or an object of
// its own. It changes lists and flags for bodies and leaves the building to the second half of
// Flush, but standalone objects are replaced at once.
void PhysicsWorld::Impl::Resolve(ColliderEntry& e) {
    Collider& c = *e.collider;
    e.dirty = false;
    BodyEntry* nb = nullptr;
    // Starts at the collider's own object, so a body there wins over one on a parent. A Rigidbody
    // without an entry is passed over and the walk goes on upwards.
    for (const Transform* t = &c.transform(); t != nullptr; t = t->parent()) {
        if (Rigidbody* r = t->gameObject().GetComponent<Rigidbody>(); r != nullptr && r->entry != nullptr) {
            nb = r->entry;
            break;
        }
    }
    e.trigger = c.isTrigger;
    e.partChecked = false;
    e.local = c.localShape();
    e.pose = ReadPose(c.transform());
    EnsureShape(e, MakeWorldShape(e.local, e.pose.position, e.pose.rotation, e.pose.scale));
    // Bullet's no-response flag applies to a whole collision object, so a trigger cannot be one
    // part of a solid compound. It stays standalone and only remembers its body as owner.
    const bool wantMember = nb != nullptr && !e.trigger;
    if (e.member && (e.body != nb || !wantMember)) {
        auto& old = e.body->members;
        old.erase(std::remove(old.begin(), old.end(), &e), old.end());
        // A part that cannot be taken out in place leaves the old body's shape out of date, so
        // that body is rebuilt in the same flush.
        if (!TakePartOut(*e.body, e)) {
            e.body->rebuild = true;
        }
        e.member = false;
    }
    if (e.standalone) {
        RemoveStandalone(e);
    }
    e.body = nb;
    if (wantMember) {
        if (!e.member) {
            auto& list = nb->members;
            // Members stay sorted by serial, so the order of a compound's children does not depend
            // on the order of resolving: serial 7 goes between 5 and 9.
            list.insert(std::upper_bound(list.begin(), list.end(), &e,
                                         [](const ColliderEntry* a, const ColliderEntry* b) { return a->serial < b->serial; }),
                        &e);
            e.member = true;
        }
        // Set for a collider that was already a member too, since its size or place may be what
        // changed.
        nb->rebuild = true;
    } else {
        AddStandalone(e);
    }
}

// Returns true when a new shape was made, in which case whatever uses the old one must be given
// the new one. The old shape is retired and not destroyed, because a body or standalone object may
// still point at it.
bool PhysicsWorld::Impl::EnsureShape(ColliderEntry& e, const WorldShape& ws) {
    const ShapeDims dims = DimsOf(ws);
    if (e.shape && dims == e.dims) {
        return false;
    }
    if (e.shape) {
        retiredShapes.push_back(std::move(e.shape));
    }
    e.dims = dims;
    e.shape = BuildShape(dims);
    return true;
}

// Works from the pose stored in the entry, so the caller has to refresh that first. The broadphase
// bounds are not updated here; AddStandalone places the object before adding it, and adding works
// out the bounds.
void PhysicsWorld::Impl::PlaceStandalone(ColliderEntry& e) {
    const WorldShape ws = MakeWorldShape(e.local, e.pose.position, e.pose.rotation, e.pose.scale);
    const btTransform t(ToBt(ws.rotation), ToBt(ws.center));
    e.standalone->setWorldTransform(t);
    e.standalone->setInterpolationWorldTransform(t);
}

void PhysicsWorld::Impl::AddStandalone(ColliderEntry& e) {
    e.standalone = std::make_unique<btCollisionObject>();
    e.standalone->setCollisionShape(e.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // Bullet still finds contacts for an object with this flag, but the solver does not push
    // anything apart over them.
    if (e.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    e.standalone->setCollisionFlags(flags);
    e.standalone->setFriction(Friction);
    e.standalone->setRestitution(0.0f);
    e.participant = Participant{};
    e.participant.kind = e.trigger ? Participant::Kind::Trigger : Participant::Kind::StaticCollider;
    e.participant.owner = e.body;
    e.participant.object = &e.collider->gameObject();
    e.participant.collider = &e;
    // The filter reads the participant as soon as the object enters the broadphase, so it must be
    // complete before the object is added. It lives in the entry, which is allocated on its own
    // and keeps its address when the list grows.
    e.standalone->setUserPointer(&e.participant);
    PlaceStandalone(e);
    world.addCollisionObject(e.standalone.get(), GroupAll, MaskAll);
    e.standalone->forceActivationState(ACTIVE_TAG);
    e.awakeSteps = 2;
    sleeping.WakeAround(e);
}

void PhysicsWorld::Impl::RemoveStandalone(ColliderEntry& e) {
    // Nothing rests on a trigger, so only solid colliders wake their neighbours, and they do so
    // before the removal takes the contacts away.
    if (!e.trigger) {
        WakeTouching(*e.standalone);
    }
    world.removeCollisionObject(e.standalone.get());
    e.standalone.reset();
}

// Finds the neighbours of an object through Bullet's contact manifolds and wakes the other side of
// each. It has to run while the object is still in the world, and it looks through all manifolds,
// so its cost grows with the whole scene's contacts.
void PhysicsWorld::Impl::WakeTouching(const btCollisionObject& object) {
    if (const Participant* p = ParticipantOf(&object); p != nullptr && p->IsStandalone()) {
        sleeping.WakeRestingOn(p->collider->serial);
    }
    world.DropPredictiveContacts();
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getBody0() == &object) {
            sleeping.WakeObject(*m->getBody1());
        } else if (m->getBody1() == &object) {
            sleeping.WakeObject(*m->getBody0());
        }
    }
}

// The flag is needed besides the zero vector: Bullet hands the world's gravity to bodies without
// it when they are added or when the world's gravity changes, which would undo the zero.
void SetGravityOn(BodyEntry& b, const btDynamicsWorld& world) {
    btRigidBody& body = *b.body;
    if (b.rb->useGravity() && !b.rb->isKinematic()) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(world.getGravity());
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }
}

void PhysicsWorld::Impl::SetGravity(const Vector3& value) {
    world.setGravity(ToBt(value));
    // Bullet passes a new gravity on only to active bodies in its world, so the loop reaches the
    // sleeping ones and those held outside it. A body not built yet picks the value up in
    // PutBodyBack.
    for (auto& b : bodies) {
        if (b->body) {
            SetGravityOn(*b, world);
        }
    }
}

// Copies the component's settings onto an existing Bullet body, which must already have its shape.
// PutBodyBack calls it after restoring the velocities, so the trimming below covers those too.
void PhysicsWorld::Impl::ApplyBodySettings(BodyEntry& b) {
    const Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    if (!rb.kinematic && !b.members.empty() && rb.detection == CollisionDetectionMode::Continuous) {
        // Continuous collision for fast small bodies: sweep a sphere a little inside the shape.
        btVector3 lo;
        btVector3 hi;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 half = (hi - lo) * 0.5f;
        // The thinnest side decides: half extents of 0.1, 0.2 and 0.5 give r = 0.1, and so a
        // threshold and sphere radius of 0.05. The lower limit keeps the threshold above zero for
        // a flat shape, since zero switches the sweep off.
        const float r = std::max(std::min({half.x(), half.y(), half.z()}), 0.001f);
        body.setCcdMotionThreshold(r * 0.5f);
        body.setCcdSweptSphereRadius(r * 0.5f);
    } else {
        body.setCcdMotionThreshold(0.0f);
    }
    body.setDamping(DampingFor(rb.dragValue), DampingFor(rb.angularDragValue));
    body.setLinearFactor(FreeLinearAxes(rb.frozen));
    body.setAngularFactor(FreeAngularAxes(rb.frozen));
    // The factors act on impulses, not on motion already there, so a body frozen while moving
    // would drift on. With Y frozen, a velocity of (3, -2, 1) becomes (3, 0, 1).
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    SetGravityOn(b, world);
}

// Returns true when the part was removed in place. On false the compound is unchanged, and the
// caller has to mark the body for a rebuild.
bool PhysicsWorld::Impl::TakePartOut(BodyEntry& b, ColliderEntry& e) {
    // A dynamic body's mass and balance follow its parts, so it is built again. A kinematic one
    // only loses the part: a fleece sheds tufts one at a time, and rebuilding it for each would
    // cost more than the rest of the frame.
    if (b.rebuild || !b.compound || !b.body || !b.rb->kinematic || b.parts.size() <= 2) {
        return false;
    }
    const auto at = std::find(b.parts.begin(), b.parts.end(), &e);
    if (at == b.parts.end()) {
        return false;
    }
    // Taking B out of A, B, C, D leaves A, D, C in both lists. They must stay in step, because
    // ColliderAt and the queries use a child index to look up `parts`.
    const int index = static_cast<int>(at - b.parts.begin());
    // Bullet moves its last child into the freed place; the list of parts does the same.
    b.compound->removeChildShapeByIndex(index);
    *at = b.parts.back();
    b.parts.pop_back();
    world.updateSingleAabb(b.body.get());
    return true;
}

// The steps depend on each other: the motion is saved before the body leaves the world, the parts
// are placed before the shape and inertia that use their local placement, and the body goes back
// in last.
void PhysicsWorld::Impl::RebuildBody(BodyEntry& b) {
    b.rebuild = false;
    const CarriedMotion motion = TakeOutForRebuild(b);
    PlaceParts(b);
    btCollisionShape* shape = BodyShape(b);
    const Rigidbody& rb = *b.rb;
    // Bullet treats a mass of zero as immovable, which suits a kinematic body; the lower limit
    // keeps a dynamic body with a mass of zero or less from turning into one.
    const float mass = rb.kinematic ? 0.0f : std::max(rb.massValue, 1e-4f);
    const btVector3 inertia = rb.kinematic || b.members.empty() ? btVector3(0.0f, 0.0f, 0.0f) : BodyInertia(b, *shape, mass);
    PutBodyBack(b, *shape, mass, inertia, motion);
}

// Returns the velocities the rebuilt body should start with and takes the old one out of the
// world. A body that is in the world or the sleepers' tree supplies its own; otherwise the resting
// values kept on the component are used.
PhysicsWorld::Impl::CarriedMotion PhysicsWorld::Impl::TakeOutForRebuild(BodyEntry& b) {
    Rigidbody& rb = *b.rb;
    Vector3 linear = rb.restingVelocity;
    Vector3 angular = rb.restingAngularVelocity;
    if (b.body && (b.body->isInWorld() || b.sleep.InTree())) {
        linear = FromBt(b.body->getLinearVelocity());
        angular = FromBt(b.body->getAngularVelocity());
    }
    sleeping.Reset(b);
    if (b.body && b.body->isInWorld()) {
        world.DropPredictiveContacts();
        world.removeRigidBody(b.body.get());
    }
    if (rb.kinematic) {
        linear = Vector3::zero();
        angular = Vector3::zero();
    }
    // The resting values have been handed over in the result, so they are cleared and cannot be
    // applied a second time.
    rb.restingVelocity = Vector3::zero();
    rb.restingAngularVelocity = Vector3::zero();
    return CarriedMotion{linear, angular};
}

// Reads the poses again, as transforms may have moved since Resolve, and expresses each part
// relative to its body. Scale is already in the shape's sizes, so only rotation and offset are
// undone: with an unturned body at x = 10, a part centred at x = 12 gets a local x of 2.
void PhysicsWorld::Impl::PlaceParts(BodyEntry& b) {
    b.pose = ReadPose(b.rb->transform());
    const Quaternion toBody = b.pose.rotation.Inverse();
    for (ColliderEntry* m : b.members) {
        m->pose = ReadPose(*m->transform);
        const WorldShape ws = MakeWorldShape(m->local, m->pose.position, m->pose.rotation, m->pose.scale);
        EnsureShape(*m, ws);
        m->localPosition = toBody * (ws.center - b.pose.position);
        m->localRotation = (toBody * ws.rotation).Normalized();
        MarkPartChecked(*m, b);
    }
}

// Picks the cheapest shape that fits and returns a plain pointer to it; the entries keep
// ownership. The old compound is destroyed here while the body still points at it, so PutBodyBack
// must set the new shape before the body is used again.
btCollisionShape* PhysicsWorld::Impl::BodyShape(BodyEntry& b) {
    btCollisionShape* shape = nullptr;
    b.compound.reset();
    b.parts.clear();
    if (b.members.empty()) {
        if (!b.empty) {
            b.empty = std::make_unique<btEmptyShape>();
        }
        shape = b.empty.get();
    } else if (b.members.size() == 1 && NearZero(b.members[0]->localPosition) &&
               NearIdentity(b.members[0]->localRotation)) {
        // A rigid body has no offset for its shape, so the bare shape will do only for a single
        // part at the body's origin and without a turn.
        shape = b.members[0]->shape.get();
    } else {
        // The first argument asks Bullet for a tree of part boxes, which the queries use to narrow
        // a compound down.
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.members.size()));
        b.parts = b.members;
        for (ColliderEntry* m : b.parts) {
            b.compound->addChildShape(btTransform(ToBt(m->localRotation), ToBt(m->localPosition)), m->shape.get());
        }
        shape = b.compound.get();
    }
    return shape;
}

btVector3 PhysicsWorld::Impl::BodyInertia(const BodyEntry& b, const btCollisionShape& shape, float mass) {
    if (!b.compound) {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        shape.calculateLocalInertia(mass, inertia);
        return inertia;
    }
    // Mass shared by volume; each part's own inertia turned into the body frame plus its
    // offset from the body's origin. Bullet keeps the diagonal only.
    float total = 0.0f;
    for (const ColliderEntry* m : b.members) {
        total += Volume(m->dims);
    }
    btMatrix3x3 sum(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (const ColliderEntry* m : b.members) {
        // Volumes of 1 and 3 split a mass of 8 into 2 and 6. If the volumes add up to zero, the
        // parts share equally instead of dividing by zero.
        const float share = total > 0.0f ? Volume(m->dims) / total
                                         : 1.0f / static_cast<float>(b.members.size());
        const float mi = mass * share;
        btVector3 li;
        m->shape->calculateLocalInertia(mi, li);
        const btMatrix3x3 r(ToBt(m->localRotation));
        // R * diag(li) * R^T; `scaled` multiplies the columns, which is the first product.
        const btMatrix3x3 local = r.scaled(li) * r.transpose();
        const btVector3 d = ToBt(m->localPosition);
        // The parallel axis term, m * (|d|^2 * I - d * d^T). A mass of 2 at x = 3 adds nothing
        // about X and 18 about Y and Z.
        const btMatrix3x3 offset(mi * (d.dot(d) - d.x() * d.x()), -mi * d.x() * d.y(), -mi * d.x() * d.z(),
                                 -mi * d.y() * d.x(), mi * (d.dot(d) - d.y() * d.y()), -mi * d.y() * d.z(),
                                 -mi * d.z() * d.x(), -mi * d.z() * d.y(), mi * (d.dot(d) - d.z() * d.z()));
        sum = sum + local + offset;
    }
    return btVector3(sum[0][0], sum[1][1], sum[2][2]);
}

// Creates the Bullet body the first time and reuses it afterwards, then restores its flags, place,
// participant and motion. The caller must have taken it out of the world.
void PhysicsWorld::Impl::PutBodyBack(BodyEntry& b, btCollisionShape& shape, float mass, const btVector3& inertia,
                                     const CarriedMotion& motion) {
    Rigidbody& rb = *b.rb;
    sleeping.KeepMass(b, mass, inertia);
    if (!b.body) {
        b.body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, &shape, inertia));
    } else {
        b.body->setCollisionShape(&shape);
        b.body->setMassProps(mass, inertia);
    }
    btRigidBody& body = *b.body;
    // Setting a mass of zero makes Bullet flag the body as static, so this comes after the mass.
    // Clearing both flags also lets a body change between kinematic and dynamic.
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (rb.kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    body.setCollisionFlags(flags);
    const btTransform t(ToBt(b.pose.rotation), ToBt(b.pose.position));
    body.setWorldTransform(t);
    // Bullet works out a kinematic body's velocity from the difference between these two
    // transforms, so a stale one would turn the new placement into a sudden jump.
    body.setInterpolationWorldTransform(t);
    body.setInterpolationLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body.setInterpolationAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    // The world-space inertia depends on both mass and rotation, so it is refreshed after the two
    // are set.
    body.updateInertiaTensor();
    body.setFriction(Friction);
    body.setRestitution(0.0f);
    body.setSleepingThresholds(0.1f, 0.1f);
    // No gyroscopic term, as in the engines players know: a spinning body keeps its axis, and a
    // ball or tuft (where it is zero anyway) does not pay for working it out every step.
    body.setFlags(body.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);

    b.participant = Participant{};
    // Having no members outranks being kinematic: PairFilter keeps an empty body out of all pairs.
    b.participant.kind = b.members.empty() ? Participant::Kind::EmptyBody
                         : rb.kinematic    ? Participant::Kind::KinematicBody
                                           : Participant::Kind::DynamicBody;
    b.participant.owner = &b;
    b.participant.object = &rb.gameObject();
    b.participant.body = &b;
    body.setUserPointer(&b.participant);

    world.addRigidBody(&body, GroupAll, MaskAll);
    body.setLinearVelocity(ToBt(motion.linear));
    body.setAngularVelocity(ToBt(motion.angular));
    ApplyBodySettings(b);
    if (rb.kinematic) {
        // Forced, because the ordinary setter does not leave DISABLE_DEACTIVATION, and a body that
        // was kinematic before would never sleep again.
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0.0f);
    }
    world.updateSingleAabb(&body);
}
