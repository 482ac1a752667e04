#include "game/growit/VegetableController.h"

#include "engine/log/Debug.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

void VegetableController::Awake() { rigidbody = GetComponent<Rigidbody>(); }

void VegetableController::OnMouseDrag() { StopMoving(); }

// Pointer events come before the frame's physics steps, so the step after the last drag has
// already given the body a little fall speed: let go from rest, as the drag promised.
void VegetableController::OnMouseUp() { StopMoving(); }

void VegetableController::StopMoving() {
    if (Rigidbody* body = rigidbody.Get()) {
        body->SetVelocity(Vector3::zero());
    }
}

void VegetableController::OnCollisionEnter(const Collision& collision) { TeleportFromWall(collision); }

// A vegetable that came to rest against a wall never begins a new contact, so the stay counts too.
void VegetableController::OnCollisionStay(const Collision& collision) { TeleportFromWall(collision); }

void VegetableController::TeleportFromWall(const Collision& collision) {
    if (collision.gameObject == nullptr || collision.gameObject->name != WallName) {
        return;
    }
    Debug::Log("<color=red>Teleport object</color>");
    transform().SetPosition(ReturnPoint);
}
