#include "game/growit/DragController.h"

#include "engine/audio/Audio.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/scene/Transform.h"

namespace {
// A ray flatter than this (its downward share) meets the carrying plane too far off to follow.
constexpr float MinDescent = 0.05f;
}  // namespace

void DragController::OnMouseDown() {
    Debug::Log("<color=red>MouseDown</color>");
    Camera* camera = Camera::main();
    if (camera == nullptr) {
        return;
    }
    zPosition = camera->WorldToScreenPoint(transform().position()).z;
    Audio::Play("pick-up");
    mOffset = transform().position() - GetMouseWorldPos();
}

void DragController::OnMouseDrag() {
    const Vector3 p = GetMouseWorldPos() + mOffset;
    movePosition = {p.x, yPosition, p.z};
    transform().SetPosition(movePosition);
}

void DragController::OnMouseUp() { Audio::Play("drop"); }

Vector3 DragController::GetMouseWorldPos() const {
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        // Without a camera the pointer has no world point: keep the object where it is.
        return transform().position() - mOffset;
    }
    const Vector3 pointer = Input::mousePosition();
    // A depth on screen is a slanted plane in the garden: held on it and then set to the carrying
    // height, the vegetable would trail behind the finger (by a hand's width at the front rows).
    const Ray ray = camera->ScreenPointToRay(pointer);
    if (ray.direction.y < -MinDescent) {
        const float distance = (yPosition - ray.origin.y) / ray.direction.y;
        if (distance > 0.0f) {
            return ray.GetPoint(distance);
        }
    }
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, zPosition});
}
