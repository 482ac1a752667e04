/*
 * Runs the fixed physics step and turns pointer input into mouse messages on colliders. A step
 * syncs transforms in, simulates, writes poses back and only then delivers events. The pointer
 * path remembers the pressed collider between calls, so drag and release go to it wherever the
 * pointer has moved.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldInternals.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HandlerGuard.h"

namespace {
enum class MouseEvent { Down, Drag, Up };

// Each component is checked just before its own call, so one that an earlier handler disabled is
// skipped. Indexing instead of iterators lets a handler add components while the loop runs.
void SendMouse(Collider& c, MouseEvent kind) {
    const auto& list = c.gameObject().components();
    for (size_t i = 0; i < list.size(); ++i) {
        Component* comp = list[i].get();
        if (!comp->isActiveAndEnabled()) {
            continue;
        }
        switch (kind) {
            case MouseEvent::Down:
                GuardHandler(*comp, "OnMouseDown", [comp] { comp->OnMouseDown(); });
                break;
            case MouseEvent::Drag:
                GuardHandler(*comp, "OnMouseDrag", [comp] { comp->OnMouseDrag(); });
                break;
            case MouseEvent::Up:
                GuardHandler(*comp, "OnMouseUp", [comp] { comp->OnMouseUp(); });
                break;
        }
    }
}
}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : pimpl(std::make_unique<Impl>(*this, scene)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float dt) { pimpl->Step(dt); }

void PhysicsWorld::Impl::Step(float dt) {
    Sync(true);
    // Recorded before the simulation because the solver changes velocities, and collision events
    // report those from before the step.
    for (auto& b : bodies) {
        b->preStepVelocity = b->body ? FromBt(b->body->getLinearVelocity()) : Vector3::zero();
    }
    // Zero substeps makes Bullet advance by exactly dt in one step instead of accumulating time.
    world.stepSimulation(dt, 0, dt);
    WriteBack();
    sleeping.AfterStep(dt, contacts.Touching());
    // Transforms are already written back, so handlers see objects where the step left them.
    contacts.Gather();
    contacts.Deliver();
}

void PhysicsWorld::ProcessPointer(const InputState& input) {
    Impl& w = *pimpl;
    if (Collider* held = w.pressed.Get()) {
        if (!input.pointerHeld) {
            // Cleared before the handler runs, so the press is over whatever OnMouseUp does.
            // Release is sent even while game input is blocked; only drags and new presses are
            // held back.
            w.pressed.Reset();
            SendMouse(*held, MouseEvent::Up);
        } else if (!input.gameInputBlocked) {
            SendMouse(*held, MouseEvent::Drag);
        }
    } else {
        w.pressed.Reset();
    }
    if (!input.pointerDown || input.gameInputBlocked) {
        return;
    }
    const Camera* cam = Camera::main();
    if (cam == nullptr) {
        return;
    }
    w.Sync(false);
    const Ray ray = cam->ScreenPointToRay(input.pointerPosition);
    RaycastHit hit;
    // The literal true lets triggers be pressed whatever the global trigger setting says.
    if (w.queries().RaycastNearest(ray.origin, ray.direction, cam->farClipPlane, Physics::DefaultRaycastLayers, true,
                                   hit)) {
        w.pressed = Ref<Collider>(hit.collider);
        SendMouse(*hit.collider, MouseEvent::Down);
    }
}

void PhysicsWorld::SyncTransforms() { pimpl->Sync(false); }

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    pimpl->layers().Ignore(layer1, layer2, ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return pimpl->layers().Ignores(layer1, layer2);
}

int PhysicsWorld::ColliderCount() const { return pimpl->ColliderCount(); }

int PhysicsWorld::BodyCount() const { return pimpl->BodyCount(); }
