#pragma once

// The physics world's insides: Bullet objects and our records of them. Only the physics sources
// include this header; nothing outside src/engine/physics/ sees a Bullet type.

#include "engine/physics/Collision.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PairKey.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/physics/Sleepers.h"
#include "engine/physics/WorldEvents.h"
#include "engine/physics/WorldPose.h"
#include "engine/physics/WorldQueries.h"
#include "engine/scene/Object.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Collider;
class GameObject;
class Rigidbody;
struct BodyEntry;
struct ColliderEntry;
struct RaycastHit;

// What a Bullet object stands for; its user pointer points at one of these.
struct Participant {
    enum class Kind { StaticCollider, Trigger, KinematicBody, DynamicBody, EmptyBody };
    Kind kind = Kind::StaticCollider;
    BodyEntry* owner = nullptr;         // the body this object is, or the one its collider belongs to
    const GameObject* object = nullptr;
    ColliderEntry* collider = nullptr;  // set for a collider's own object
    BodyEntry* body = nullptr;          // set for a body

    // A collider with a Bullet object of its own (see ColliderEntry::standalone).
    bool IsStandalone() const { return collider != nullptr; }
};

// The sizes a Bullet shape was built for.
struct ShapeDims {
    ShapeKind kind = ShapeKind::Box;
    Vector3 halfExtents;
    float radius = 0.0f;
    float halfSegment = 0.0f;
    int axis = 1;
    bool operator==(const ShapeDims&) const = default;
};

// A collider in the world. It is either a member of its body's shape, or it stands alone with a
// Bullet object of its own (a static collider, or any trigger) placed from its transform at every
// sync.
struct ColliderEntry {
    Collider* collider = nullptr;
    const Transform* transform = nullptr;  // the collider's, for the life of the entry
    std::uint32_t serial = 0;
    BodyEntry* body = nullptr;  // the body it belongs to (members and triggers alike), or null
    bool member = false;
    bool dirty = true;          // which body it belongs to must be worked out again
    bool trigger = false;       // as of the last resolve
    LocalShape local;             // as of the last sync
    WorldPose pose;             // as of the last sync
    WorldPose fresh;            // read in the current sync, when freshRead
    PoseStamp freshStamp;       // read at the start of the current sync
    bool freshRead = false;
    ShapeDims dims;
    std::unique_ptr<btCollisionShape> shape;  // centred on the collider's centre, scaled
    std::unique_ptr<btCollisionObject> standalone;  // its own object, when it is not a member
    Participant participant;
    int awakeSteps = 0;  // steps a moved standalone object stays awake for narrowphase
    bool moved = false;  // a static one moved in the current sync
    // Member: placement in the body's frame at the last rebuild.
    Vector3 localPosition;
    Quaternion localRotation;
    // Member: what its placement in the body was last checked against. While the transforms
    // between it and the body, the body's scale and its own shape stay, it has not moved in there.
    bool partChecked = false;
    std::uint64_t innerStamp = 0;
    Vector3 partScale;
    std::uint64_t partChain = 0;  // the body's chain of parents
};

// A rigid body in the world.
struct BodyEntry {
    Rigidbody* rb = nullptr;
    Transform* transform = nullptr;  // the body's, for the life of the entry
    std::uint32_t serial = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<ColliderEntry*> members;  // by serial
    std::vector<ColliderEntry*> parts;    // compound child i is parts[i]
    Participant participant;
    WorldPose pose;  // the object's placement as the world last set or saw it
    bool rebuild = true;
    // Nothing below the body's transform has changed since the last sync, nor its parents or
    // scale: its parts are where they were in it, and only their shapes need looking at.
    std::uint64_t seenBelow = 0;
    bool partsStill = false;
    Vector3 preStepVelocity;
    BodySleep sleep;  // changed by the world's Sleepers only
};

// Decides which broadphase pairs go on to narrowphase: anything with a trigger, anything with a
// dynamic body; never two parts of one body, two colliders of one object, a body without shape, or
// two layers the world's matrix lets pass through each other.
struct PairFilter : btOverlapFilterCallback {
    explicit PairFilter(const LayerMatrix& m) : layers(m) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
    const LayerMatrix& layers;
};

// Bullet keeps the swept ("predictive") contacts of fast bodies in the dispatcher until the start
// of the next step, pointing at both objects but owned by no pair, so removing a body does not
// clear them. Anything that walks the manifolds after a removal would then follow a freed body:
// removals drop them first. They are only used inside the step that made them.
class GameDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void DropPredictiveContacts() { releasePredictiveContacts(); }

protected:
    // Bullet works out the next placement of every awake body here only to see which ones sweep;
    // a body without a sweep set does nothing more there than start its step whole, so only the
    // sweeping ones are handed on.
    void createPredictiveContacts(btScalar timeStep) override {
        releasePredictiveContacts();
        sweeping.resize(0);
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->getCcdSquareMotionThreshold() > 0.0f) {
                sweeping.push_back(body);
            } else {
                body->setHitFraction(1.0f);
            }
        }
        if (sweeping.size() > 0) {
            createPredictiveContactsInternal(&sweeping[0], sweeping.size(), timeStep);
        }
    }

private:
    btAlignedObjectArray<btRigidBody*> sweeping;
};

// The world itself: which collider belongs to which body, the Bullet objects that stand for them,
// and the sync of transforms (WorldStructure.cpp, WorldSync.cpp). Its other parts keep their own
// state: Sleepers, ContactEvents, WorldQueries, the LayerMatrix.
struct PhysicsWorld::Impl {
public:
    explicit Impl(PhysicsWorld& owner, Scene& scene);
    ~Impl();

    // --- for the components (Collider.cpp, Rigidbody.cpp)
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    // Applies pending changes of which collider belongs to which body.
    void Flush();
    // A body's Bullet object made anew from its parts, in four steps: taken out of the world
    // (keeping the motion it had), its parts placed in its frame, its shape and inertia worked
    // out, put back with its settings.
    void RebuildBody(BodyEntry& b);
    struct CarriedMotion {
        Vector3 linear;
        Vector3 angular;
    };
    CarriedMotion TakeOutForRebuild(BodyEntry& b);
    void PlaceParts(BodyEntry& b);
    btCollisionShape* BodyShape(BodyEntry& b);
    static btVector3 BodyInertia(const BodyEntry& b, const btCollisionShape& shape, float mass);
    void PutBodyBack(BodyEntry& b, btCollisionShape& shape, float mass, const btVector3& inertia,
                     const CarriedMotion& motion);
    void ApplyBodySettings(BodyEntry& b);

    // --- for PhysicsWorld and the Physics functions
    // One fixed step: sync, Bullet's step, write-back, sleeping, events (PhysicsWorld.cpp).
    void Step(float dt);
    void Sync(bool beforeStep);
    // A sync at the first query of each frame and of each physics step; else only a flush.
    void SyncForQuery();
    void SetGravity(const Vector3& value);
    int ColliderCount() const { return static_cast<int>(colliders.size()); }
    int BodyCount() const { return static_cast<int>(bodies.size()); }

    Sleepers& sleepers() { return sleeping; }
    WorldQueries& queries() { return querying; }
    LayerMatrix& layers() { return layerMatrix; }
    Ref<Collider> pressed;  // the pointer's pick (PhysicsWorld.cpp)

private:
    PhysicsWorld& owner;
    Scene& scene;
    // Bullet lays out pools of 4,096 contact manifolds and pair algorithms for every world, some
    // megabytes touched at each scene load. Our scenes keep a few hundred pairs at most, and
    // Bullet takes from the heap once a pool runs out.
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 512;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return info;
    }
    btDefaultCollisionConfiguration config{PoolSizes()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    GameDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    LayerMatrix layerMatrix;  // this world's own: a scene's setting ends with the scene
    PairFilter filter{layerMatrix};

    std::vector<std::unique_ptr<ColliderEntry>> colliders;  // in order of entry
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    Sleepers sleeping{world, dispatcher, broadphase, layerMatrix, bodies};
    ContactEvents contacts{dispatcher, sleeping};
    WorldQueries querying{broadphase, sleeping};
    std::uint32_t nextColliderSerial = 1;
    std::uint32_t nextBodySerial = 1;
    bool structureDirty = false;
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;  // freed once nothing uses them

    // Where the last query sync happened: (frame, physics step, inside a step).
    long long syncFrame = -1;
    long long syncStep = -1;
    bool syncInStep = false;

    // --- structure (WorldStructure.cpp)
    void Resolve(ColliderEntry& e);
    // Takes a member out of its body's shape; false when the body must be rebuilt instead.
    bool TakePartOut(BodyEntry& b, ColliderEntry& e);
    void PlaceStandalone(ColliderEntry& e);
    void AddStandalone(ColliderEntry& e);
    void RemoveStandalone(ColliderEntry& e);
    // Builds the entry's Bullet shape for this world shape; true when it changed.
    bool EnsureShape(ColliderEntry& e, const WorldShape& ws);
    // Wakes whatever touches a Bullet object that is leaving (a body, or a static collider).
    void WakeTouching(const btCollisionObject& object);

    // --- sync (WorldSync.cpp), in the order Sync runs them
    // Bodies moved by their transforms since the last sync are placed where the transforms say.
    void SyncBodies();
    // Colliders that moved or changed shape: true when a static (non-trigger) one moved.
    bool SyncColliders(bool beforeStep);
    // A body's part: marks its body for a rebuild when its place in the body or its shape changed.
    void SyncPart(ColliderEntry& e, const LocalShape& local, bool sameShape);
    // A collider without a body, placed and reshaped in the world; true when a static one moved.
    bool SyncStandalone(ColliderEntry& e, const LocalShape& local, bool sameShape, bool beforeStep);
    void RebuildMarkedBodies();
    // Sleeping bodies that touched or rested on a static collider that moved are woken.
    void WakeAroundMovedStatics();
    // When this sync ran, so a query in the same frame and step need not sync again.
    void RememberSyncTime();
    // The collider's placement as of this sync, read at most once.
    const WorldPose& FreshPose(ColliderEntry& e);
    void MarkPartChecked(ColliderEntry& e, const BodyEntry& b);
    // A part already checked whose placement in its body and shape are as they were, found
    // without walking its parents (at once when nothing under the body moved); false also when
    // that cannot be told so quickly.
    static bool PartStill(const ColliderEntry& e);
    void WriteBack();
};

std::uint64_t PairKeyOf(const Collider& a, const Collider& b);
// Gravity on or off for a body, as its settings say, at the world's gravity (WorldStructure.cpp).
void SetGravityOn(BodyEntry& b, const btDynamicsWorld& world);

// Small conversions between our types and Bullet's.
inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// The collider a contact point refers to on one side of a manifold.
Collider* ColliderAt(const Participant& p, int childIndex);
// Which participant a Bullet object stands for.
inline const Participant* ParticipantOf(const btCollisionObject* o) {
    return o ? static_cast<const Participant*>(o->getUserPointer()) : nullptr;
}
